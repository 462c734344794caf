#pragma once
// What a scene is written with: one include for a chapter's scene files. The kit's own words
// first, then the foundation words the scenes use that no kit header offers. A word that a
// single file uses stays a direct include there; the chapter's names come with its chapter
// header (chapter1.h, prologue.h, ...).

// The kit: the ChapterScene base, story state, effects, actions, layer tables, sequences,
// the puzzle steps' detectors, the diary pages and the scene helpers.
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/detectors.h"
#include "game/scenekit/diary_pages.h"
#include "game/scenekit/effects.h"
#include "game/scenekit/layer_states.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/scene_helpers.h"
#include "game/scenekit/sequence.h"
#include "game/scenekit/story.h"

// Raw animators (attachRotator, attachMover, attachScaler, ...): the motions a layout's
// objects make beyond the presets.
#include "game/foundation/objects/animator_constructors.h"
// The animation presets (sinFader, sinMoveY, ...): one property taken to a value.
#include "game/foundation/objects/animation_presets.h"
// Objects a scene makes at run time (pictures, texts, containers).
#include "game/foundation/objects/object_constructors.h"
// Child lookups (getChildObjectByNameRecursive, ...) and moving an object to a new parent.
#include "game/foundation/objects/object_tree_helpers.h"
// The view's focus (forcedFocusPoint) and the scene's panned root (sceneParentRoot).
#include "game/foundation/objects/scene_focus.h"
// A scene switch with a chosen fade and sound (switchSceneEx).
#include "game/foundation/objects/scene_switch.h"
// Sounds later or looping (delayedSound, LoopSound).
#include "game/foundation/objects/sound_helpers.h"
// A comment in the comment bar (say), the words of most clicks.
#include "game/runtime/say.h"
