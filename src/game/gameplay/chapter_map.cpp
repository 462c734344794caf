// The chapter map's window: opening and closing with their animations, the pause it holds
// while open, and the developer's unlock-all.
#include "game/gameplay/chapter_map.h"

#include <algorithm>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/objects/window_builders.h"
#include "game/foundation/util/const.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/msgbox_util.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/tooltips.h"
#include "platform/animator.h"
#include "platform/error.h"
#include "platform/object.h"

namespace ui::map {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// Gives an empty reference when no map stands open, so a caller must test the result before using
// it.
ObjectRef baseObject(const char* name) {
    const State& s = state();
    if (!s.root || !s.getter) return {};
    return s.getter(name, true);
}

// The animated object travels under key 1 of the table. The table is taken by value, so this write
// does not reach the caller's copy and scaleBoth can pass one table twice.
void animate(ObjectRef (*attach)(Table&), Object& object, Table params) {
    params.set(1, Value(object.ref()));
    attach(params);
}

void scaleBoth(Object& object, const Table& params) {
    animate(attachScalerX, object, params);
    animate(attachScalerY, object, params);
}

bool refuse() {
    game::platform().sounds.play("ui.unavailable");
    return false;
}

// The shared gate of open and close: a request during either animation is refused instead of
// starting a second one.
bool mayChange() {
    return gameUI::isSceneInteractable() && !isMapInTransition();
}

// Forgets the map without destroying it, so a caller that wants the root gone must destroy it
// first. The counters, the shown chapter's name and holds_pause stay; unlockAllScenes relies on
// holds_pause surviving.
void clearMap() {
    State& s = state();
    s.opened = false;
    s.root = {};
    s.getter = {};
    s.chapterMap = {};
    s.buttons.clear();
}

// A map that goes with its parent without a close gives back the pause it took; the watch
// runs while the game is paused.
void watchForLoss(const ObjectRef& root) {
    if (!root) return;
    event::addUpdateEvent(event::EventRecord{.f = [](event::Params&) {},
                                             .kill_condition =
                                                 [root](event::Params&) {
                                                     // The work sits in the kill condition: it answers
                                                     // false while this root exists, and the first run
                                                     // after the root is gone settles the pause and ends
                                                     // the event.
                                                     if (root.exists()) return false;
                                                     // Both tests matter. An accepted close has cleared
                                                     // holds_pause already, so nothing is given back
                                                     // twice; after unlockAllScenes has reopened the map,
                                                     // the state holds a new root that exists, so the old
                                                     // root's watch ends without touching the pause.
                                                     if (state().holds_pause &&
                                                         !state().root.exists()) {
                                                         state().holds_pause = false;
                                                         game::platform().scenes.unpause();
                                                     }
                                                     return true;
                                                 },
                                             .type = event::EventType::system,
                                             .pausable = false});
}

void bindClick(const char* name, std::function<void()> click) {
    if (ObjectRef button = baseObject(name))
        button->bind("Click",
                     [click = std::move(click)](Object&, const platform::Args&) { click(); });
}

// Marks just the main scenes, "chapter1.BackAlley" and so on, which is the set
// areAllMapScenesUnlocked tests. The map is then destroyed without a close and opened again, so
// that its spots are built from the new visits.
void unlockAllScenes() {
    platform::Platform& p = game::platform();
    p.sounds.play("ui.click");
    for (const MapChapter& chapter : getColocationsTable())
        for (const MainMapScene& main : chapter.scenes)
            game::markChapterSceneVisited(chapter.chapter + "." + main.scene);
    // On the reopening showDeveloperButtons finds the scenes unlocked and takes its second branch,
    // which shows the chapter arrows only while this variable is 1.
    p.variables.set("debug_map_areas_unlocked", 1);
    if (ObjectRef root = state().root) root->destroy();
    clearMap();
    open(p.tree.root());  // the pause stays: the new map takes it over
}

// Finds the shown chapter in the list and moves by the step, 1 or -1. There is no wrapping: a step
// forward from the last chapter returns with no sound and no change.
void showChapterStep(int step) {
    const std::vector<std::string> chapters = getChapters();
    const std::string& shown = state().current_map_chapter_name;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i] != shown) continue;
        // The index is unsigned, so it is made signed before the addition: 0 with step -1 gives
        // -1, which the next test catches.
        const long to = static_cast<long>(i) + step;
        if (to < 0 || to >= static_cast<long>(chapters.size())) return;
        game::platform().sounds.play("ui.click");
        return _showChapterMap(chapters[to], step);
    }
}

void showDeveloperButtons() {
    if (game::platform().settings.get("developer_mode").asNumber(0) != 1) return;
    if (!areAllMapScenesUnlocked()) {
        ObjectRef unlock = baseObject("mapBase_debug_btn_unlockAll");
        if (!unlock) return;
        unlock->set("visible", true);
        tooltips::attachTooltip(*unlock,
                                {.text = "Sets all map scenes as visited and reopens the map.\n"
                                         "*** Visible only in developer mode ***"});
        unlock->bind("Click", [](Object&, const platform::Args&) { unlockAllScenes(); });
    } else if (game::platform().variables.getNumber("debug_map_areas_unlocked") == 1) {
        for (const char* name : {"mapBase_btn_chapter_previous", "mapBase_btn_chapter_next"})
            if (ObjectRef button = baseObject(name)) button->set("visible", true);
    }
}

}  // namespace

void open(Object& parent) {
    State& s = state();
    ++s.opens;
    platform::Platform& p = game::platform();
    if (!mayChange() || isOpened()) return (void)refuse();
    const std::string chapter = p.scenes.currentChapter();
    const std::string name = chapterMapName(chapter);
    if (!p.data.exists("ui/layout/map/" + name + ".layout")) {
        debugNotification(name + ".layout not found!");
        return (void)refuse();
    }
    const std::vector<std::string> chapters = getChapters();
    // A layout file alone is not enough: the title and the arrows are worked out from the
    // chapter's position in this list. Raising here, before the lock and the attaching, leaves
    // nothing to undo.
    if (std::find(chapters.begin(), chapters.end(), chapter) == chapters.end())
        throw platform::ScriptError("Unknown chapter: " + chapter);
    game::LayoutFile base = msgboxUtil::attachLayoutFile(&parent, kBaseLayout);
    if (!base.container) return (void)refuse();
    // Taken after the last refusal. It is released by _onMapAppearanceAnimationDone, or by the
    // catch block below when building the chapter map fails.
    p.scenes.lock();
    p.sounds.play(MAP_SOUND_OPEN);
    clearMap();
    s.opened = true;
    s.root = base.container;
    s.getter = base.get;
    util::centerObject(*s.root, false, false);
    s.root->set("z_order", const_::ZORDER_INFRONT_ALL);
    createBackgroundFader(*s.root);
    showDeveloperButtons();
    try {
        _showChapterMap(chapter, std::nullopt);
    } catch (...) {
        // A faulty chapter map leaves no half-built window and no locked scene behind.
        s.root->destroy();
        clearMap();
        p.scenes.unlock();
        throw;
    }
    bindClick("mapBase_btn_close", [] { close(); });
    bindClick("mapBase_btn_chapter_previous", [] { showChapterStep(ANIM_DIRECTION::BACKWARD); });
    bindClick("mapBase_btn_chapter_next", [] { showChapterStep(ANIM_DIRECTION::FORWARD); });
    // Comes last because it may not wait: with the container or the background missing it calls
    // the end handler directly, which pauses and unlocks the scene.
    _animateMapAppearance();
}

void close() {
    State& s = state();
    if (!mayChange() || !isOpened()) return (void)refuse();
    // _onMapUnlockedSceneClicked compares this count before and after its call to learn whether
    // the close was accepted, so it must rise only past the refusal.
    ++s.closes;
    platform::Platform& p = game::platform();
    // Locking before unpausing keeps the scene from being both running and unlocked while the map
    // fades out. Clearing holds_pause below tells watchForLoss that the pause has been given back.
    p.scenes.lock();
    p.sounds.play(MAP_SOUND_CLOSE);
    p.scenes.unpause();
    s.holds_pause = false;
    _animateMapDisappearance();
}

bool isOpened() {
    State& s = state();
    // The flag outlives a map that was destroyed with its parent, so the root is asked as well
    // once there is a getter.
    return s.opened && (!s.getter || s.root.exists());
}

bool isMapInTransition() {
    if (!isOpened() || !state().root) return false;
    for (const ObjectRef& object :
         {state().root, baseObject("mapBase_container"), baseObject("mapBase_background")})
        if (object && platform::isAnimating(*object)) return true;
    return false;
}

game::LayoutGetter getObjGetter() {
    return state().getter;
}

void _animateMapAppearance() {
    ObjectRef container = baseObject("mapBase_container");
    ObjectRef background = baseObject("mapBase_background");
    if (!container || !background) return _onMapAppearanceAnimationDone();
    container->setAlpha(0);
    // A quarter period of a sine runs from 0 to 1, so alpha goes from 0 to 255, and the scale
    // below from 1.1 to 1.1 - 0.1 = 1.
    animate(
        attachAlphaChanger, *container,
        Table{
            {"func", "sine"}, {"periods", 0.25}, {"offset", 0}, {"amplitude", 255}, {"speed", 1}});
    background->setScale(1 + MAP_TRANSITION_SCALE, 1 + MAP_TRANSITION_SCALE);
    scaleBoth(*background, Table{{"func", "sine"},
                                 {"periods", 0.25},
                                 {"offset", 1 + MAP_TRANSITION_SCALE},
                                 {"amplitude", -MAP_TRANSITION_SCALE},
                                 {"speed", 1}});
    event::animationCallback(background, [] { _onMapAppearanceAnimationDone(); });
}

void _onMapAppearanceAnimationDone() {
    platform::Platform& p = game::platform();
    // Pausing before unlocking leaves no moment in which the scene is both unlocked and running.
    p.scenes.pause();
    p.scenes.unlock();
    state().holds_pause = true;
    watchForLoss(state().root);
}

void _animateMapDisappearance() {
    ObjectRef container = baseObject("mapBase_container");
    ObjectRef background = baseObject("mapBase_background");
    if (!container || !background) return _onMapDisappearanceAnimationDone();
    // Starts at the current alpha and takes the same amount away, so it ends at 0 from whatever
    // value it starts.
    animate(attachAlphaChanger, *container,
            Table{{"func", "sine"},
                  {"periods", 0.25},
                  {"offset", container->alpha()},
                  {"amplitude", -container->alpha()},
                  {"speed", 1}});
    scaleBoth(*background, Table{{"func", "linear"},
                                 {"offset", background->scaleX()},
                                 {"amplitude", MAP_TRANSITION_SCALE},
                                 {"speed", 4}});
    event::animationCallback(background, [] { _onMapDisappearanceAnimationDone(); });
}

void _onMapDisappearanceAnimationDone() {
    // The root is destroyed before clearMap drops the reference, and the unlock comes last, once
    // the map is gone. An empty root is passed over.
    if (ObjectRef root = state().root) root->destroy();
    clearMap();
    game::platform().scenes.unlock();
}

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::map
