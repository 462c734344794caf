#pragma once
// The sea floor's parts shared by its files: the close-ups' bodies and the chain that
// their statue's hook hangs from on the scene itself.

#include "game/chapters/chapter2/chapter2.h"
#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter2::underwater {

void zoomSeaWeed(scenekit::ZoomBody& zoom);
void zoomStatueBottom(scenekit::ZoomBody& zoom);

// The chain from the statue up to the chamber's pulley eases into its place as it is
// hooked in the close-up.
void smoothConnectMainSceneChain(const platform::ObjectRef& chain);

}  // namespace chapter2::underwater
