#pragma once
// The cursor: what start-up asks of it so far. Its hooks (the click counting on a
// pointer release) come with the cursor component.

namespace cursor {

// Registers the module "cursor" with the module manager; it has no hooks yet.
void init();

}  // namespace cursor
