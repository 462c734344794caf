#pragma once
// The scene zoom limit: what start-up asks of it so far. Its scene hooks come with the
// component.

namespace zoomManager {

// Registers the module "zoomManager" with the module manager; no hooks yet.
void init();

}  // namespace zoomManager
