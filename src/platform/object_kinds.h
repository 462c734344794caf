#pragma once
// The kinds of object the game's constructors make, by the type name that `type` and
// kind() report. registerObjectKinds() registers them all with the tree, so that
// ObjectTree::hasKind() knows them; ObjectTree::create() makes a plain object of any
// other name as before.
//
// With behaviour of their own:
//   ImageBox, ImageButton, TextImageButton, ToggleButton   image_box.h
//   PausableObject                                          pausable_object.h
//   EditBox                                                 edit_box.h
//   Slider                                                  slider.h
//   PolygonObject                                           polygon_object.h
//   HiddenObject, ActionMap        hidden_object.h, action_map.h (registered by the platform)
//   PreloadContainer       raises "LoadingStarted", "ResourcesReady" and "ResourcesLoaded",
//                          in that order, at the first frame after it was made (headless,
//                          resources are ready at once; handlers bound right after the
//                          creation see them). A handler that destroys it ends the row.
//   SceneSwitchDestructor  destroys its parent at the next scene change (a destructor
//                          under the tree's own roots only destroys itself).
//   Particle, ParticleSystem, ParticleSpace, ParticleEmitter
//                          effects on the simulated clock (particles.h; the platform
//                          registers them again with its particle files)
//   InventoryPane          the inventory's items in pages (registered by the platform,
//                          inventory_pane.h)
// Plain objects that keep their properties as given (behaviour comes with later work):
//   Container, DraggableContainer (`draggable`), ColoredQuad, FilledRect (`color`), Label
//   (`text`, `text_key`, `font`, colour markup kept in the text), ScrollArea, ScrollBarV,
//   ScrollBarH, LineObject, ProgressBar, ProgressCircle (`progress`), VideoObject
//   (`video_clip_name`, `looping`), LoopSound (`sound`, `fadeInTime`, `fadeOutTime`,
//   `pausable`, `loopDelay`).

#include <string_view>
#include <vector>

namespace platform {

class ObjectTree;

// Every type name above, in that order.
const std::vector<std::string_view>& objectKindNames();
// Registers every kind above but HiddenObject, ActionMap and InventoryPane, which need the
// platform.
void registerObjectKinds(ObjectTree& tree);

}  // namespace platform
