#pragma once
// Sparkles over the look spots: what start-up asks of it so far. Its scene hooks come
// with the component.

namespace sparkles {

// Registers the module "sparkles_modul" with the module manager; no hooks yet.
void init();

}  // namespace sparkles
