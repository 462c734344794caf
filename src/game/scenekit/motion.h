#pragma once
// The motions a scene's story plays, reached through one kit header: the eased presets of
// single values (sinFader, sinMoveY, linMoveX, sinScaleX, ...), the animators made from a
// parameter table (attachRotator, attachAlphaChanger, attachScalerY, ...), an object tossed
// out of or placed onto a scene, and the scene view's focus and zoom (forcedFocusPoint,
// zoomSceneViewOut, sceneParentRoot). The words themselves live on the foundation floor;
// the kit's own eases and fades of a record are in effects.h.

#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/scene_focus.h"
