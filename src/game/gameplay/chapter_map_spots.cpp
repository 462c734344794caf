// The chapter map's spots: a chapter map's layout made into MapSceneButtons, the player's
// and the objective's markers, the clicks on spots and the change of the shown chapter.
#include <algorithm>
#include <cctype>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/foundation/util/strings.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/hint_content.h"
#include "game/gameplay/minigame_ui.h"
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

constexpr double kChapterChangeSpeed = 8;
constexpr double kChapterSlide = 50;

Object* childTagged(const Object& parent, const std::string& tag) {
    for (const auto& child : parent.children())
        if (child->tag() == tag) return child.get();
    return nullptr;
}

Object* firstChildOfKind(const Object& parent, const std::string& kind) {
    for (const auto& child : parent.children())
        if (child->kind() == kind) return child.get();
    return nullptr;
}

// Turns a missing layout part into a ScriptError with the given text, so makeButton can fill its
// references without testing each one.
ObjectRef need(Object* object, const char* fault) {
    if (!object) throw platform::ScriptError(fault);
    return object->ref();
}

// The locked state is read once, here, so a scene visited later changes its spot at the next
// showing. Only the look that applies is required, with its parts; the other may be missing and is
// hidden when present.
MapSceneButton makeButton(Object& spot) {
    MapSceneButton b;
    b.target_chapter_scene = spot.tag();
    if (b.target_chapter_scene.find('.') == std::string::npos)
        throw platform::ScriptError("tag must contain chapter.scene, but got only: " +
                                    b.target_chapter_scene);
    b.is_locked = !game::wasChapterSceneVisited(b.target_chapter_scene);
    Object* locked = childTagged(spot, "locked");
    Object* unlocked = childTagged(spot, "unlocked");
    if (b.is_locked) {
        Object& look = *need(locked, "locked look not found.");
        b.stateLocked = {
            look.ref(), need(firstChildOfKind(look, "ImageButton"), "ImageButton not found."),
            need(childTagged(look, "indicator_objective"), "indicator_objective not found.")};
        if (unlocked) unlocked->set("visible", false);
    } else {
        Object& look = *need(unlocked, "unlocked look not found.");
        Object& plate = *need(childTagged(look, "label_container"), "label_container not found.");
        b.stateUnlocked = {
            look.ref(), plate.ref(),
            need(firstChildOfKind(plate, "Label"), "label object not found."),
            need(childTagged(look, "indicator_objective"), "indicator_objective not found."),
            need(childTagged(look, "indicator_here"), "indicator_here not found.")};
        if (locked) locked->set("visible", false);
    }
    return b;
}

ObjectRef animate(ObjectRef (*attach)(Table&), Object& object, Table params) {
    params.set(1, Value(object.ref()));
    return attach(params);
}

std::string text(const std::string& key) {
    platform::Platform& p = game::platform();
    return p.texts.get(key, p.scenes.currentChapter());
}

void onClick(Object& object, std::function<void()> click) {
    object.bind("Click", [click = std::move(click)](Object&, const platform::Args&) { click(); });
}

// The buttons live in the module state, which a later showing replaces: a click finds its
// spot again by its full name.
MapSceneButton* buttonOf(const std::string& chapter_scene) {
    for (MapSceneButton& b : state().buttons)
        if (b.target_chapter_scene == chapter_scene) return &b;
    return nullptr;
}

// Reads current_map_scene from the state, so _showChapterMap must set it before. The cases are
// tried in order: the player's own spot, a banned spot, a spot to teleport to. The first match
// wins, so the player's own spot keeps its tooltip even under a ban.
void wireUnlocked(MapSceneButton& b, const std::string& chapter) {
    Object& plate = *b.stateUnlocked.labelParent;
    // "chapter1.Riverside" gives "ui.SCENE_NAME_RIVERSIDE"; the same key names the scene in the
    // teleport tooltip further down.
    const std::string name_key = "ui.SCENE_NAME_" + upperCase(b.scene());
    b.stateUnlocked.label->set("text_key", name_key);
    if (b.target_chapter_scene == chapter + "." + state().current_map_scene) {
        // The plate keeps its normal picture when hovered or pushed and gets no click, since the
        // player is there already.
        const std::string image = plate.text("image");
        plate.set("hover_image", image);
        plate.set("pushed_image", image);
        tooltips::attachTooltip(plate, {.text_key = "ui.MAP_TOOLTIP_YOU_ARE_HERE"});
    } else if (isGlobalTeleportationDisabled() ||
               isSceneTeleportationDisabled(b.target_chapter_scene)) {
        plate.set("hit_test", "disabled");
    } else {
        onClick(plate, [target = b.target_chapter_scene] {
            if (MapSceneButton* clicked = buttonOf(target)) _onMapUnlockedSceneClicked(*clicked);
        });
        tooltips::attachTooltip(plate, {.text = replaceAll(text("ui.MAP_TOOLTIP_TELEPORT_TO_SCENE"),
                                                           "%scene%", text(name_key))});
    }
}

void slideIn(const ObjectRef& old_map, Object& new_map, int direction) {
    game::platform().sounds.play(MAP_SOUND_CHANGE_CHAPTER);
    animate(attachAlphaChanger, *old_map,
            Table{{"func", "linear"},
                  {"offset", old_map->alpha()},
                  {"amplitude", -old_map->alpha()},
                  {"speed", kChapterChangeSpeed}});
    // The old map is handed over after its fade has been attached; destroying it here directly
    // would take it away before it could fade.
    event::animationDestructor(old_map);
    // Forward, a is 50: with the old map at x 100 the new one starts at 150 and moves by -50 to
    // 100. Backward, a is -50 and the new one comes from 50. Either way it ends where the old map
    // stood.
    const double a = direction == ANIM_DIRECTION::FORWARD ? kChapterSlide : -kChapterSlide;
    animate(
        attachAlphaChanger, new_map,
        Table{
            {"func", "linear"}, {"offset", 0}, {"amplitude", 255}, {"speed", kChapterChangeSpeed}});
    animate(attachMoverX, new_map,
            Table{{"func", "linear"},
                  {"offset", old_map->x() + a},
                  {"amplitude", -a},
                  {"speed", kChapterChangeSpeed}});
}

void updateTitleAndArrows(const std::string& chapter) {
    const std::vector<std::string> chapters = getChapters();
    auto at = std::find(chapters.begin(), chapters.end(), chapter);
    if (at == chapters.end()) throw platform::ScriptError("Unknown chapter: " + chapter);
    // Positions count from 1, so "chapter2" at index 1 gives "ui.SCENE_NAME_CHAPTER2". With three
    // chapters the previous arrow is off at 1 and the next arrow at 3; an added fourth chapter
    // turns the next arrow on at 3.
    const int position = static_cast<int>(at - chapters.begin()) + 1;
    const game::LayoutGetter get = getObjGetter();
    get("mapBase_label_chapter_title", false)
        ->set("text_key", "ui.SCENE_NAME_CHAPTER" + std::to_string(position));
    get("mapBase_btn_chapter_previous", false)->set("enabled", position > 1);
    get("mapBase_btn_chapter_next", false)
        ->set("enabled", position < static_cast<int>(chapters.size()));
}

void markPlayer(const std::string& current_scene) {
    for (MapSceneButton& b : state().buttons) {
        if (b.scene() != current_scene) continue;
        // A locked spot has no stateUnlocked references to use, so it is left unmarked.
        if (!b.is_locked) b.stateUnlocked.here->set("visible", true);
        return;
    }
}

void markObjective(const std::string& chapter) {
    if (!hint::chapterHintContent(chapter))
        return debugNotification("map.markObjective: chapter.getGuidedHintDestination is nil");
    const std::optional<hint::GuidedAnswer> answer = hint::getGuidedHintDestination();
    if (!answer)
        return debugNotification(
            "map.markObjective: chapter.getGuidedHintDestination() returned nil");
    // The answer can be something other than a scene name; then nothing is marked and, unlike in
    // the cases above, no debug note is given.
    const std::string* scene = std::get_if<std::string>(&*answer);
    if (!scene) return;
    // The spots stand for main scenes, so "StageDlgHenry" in chapter1 becomes "Stage"; a name
    // without a parent is used as it is.
    const std::string objective = getColocationParent(chapter + "." + *scene).value_or(*scene);
    for (MapSceneButton& b : state().buttons) {
        if (b.scene() != objective) continue;
        (b.is_locked ? b.stateLocked.objective : b.stateUnlocked.objective)->set("visible", true);
        return;
    }
}

}  // namespace

std::string MapSceneButton::scene() const {
    const std::size_t dot = target_chapter_scene.find('.');
    return dot == std::string::npos ? target_chapter_scene : target_chapter_scene.substr(dot + 1);
}

// Makes a spot of each child, so a child whose tag has no dot raises. The module state is not
// written here; the caller stores the result.
std::pair<ObjectRef, std::vector<MapSceneButton>> attachChapterMap(Object& parent,
                                                                   const std::string& name) {
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, "map/" + name + ".layout");
    if (!layout.container)
        throw platform::ScriptError("map/" + name + ".layout could not be attached");
    ObjectRef scenes = layout.get("scenes_container", true);
    if (!scenes) throw platform::ScriptError("scenes_container not found.");
    std::vector<MapSceneButton> buttons;
    for (const auto& spot : scenes->children()) buttons.push_back(makeButton(*spot));
    return {layout.container, std::move(buttons)};
}

void _showChapterMap(const std::string& chapter, std::optional<int> direction) {
    State& s = state();
    platform::Platform& p = game::platform();
    // Copied before s.chapterMap is overwritten, as the old map must stay reachable for the slide
    // or the destroy below.
    const ObjectRef old_map = s.chapterMap;
    s.current_map_chapter_name = chapter;
    const std::string current = p.scenes.currentName();
    // Without a dot find gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string bare = current.substr(current.find('.') + 1);
    // getColocationParent raises on a name without a dot, hence the test first. In
    // "chapter1.StageDlgHenry" the player counts as being at "Stage".
    s.current_map_scene = current.find('.') == std::string::npos
                              ? current
                              : getColocationParent(current).value_or(bare);
    ObjectRef holder = getObjGetter()("mapBase_chapter_container", false);
    auto [container, buttons] = attachChapterMap(*holder, chapterMapName(chapter));
    s.chapterMap = container;
    // Stored before the clicks are wired: the handlers keep just the spot's name and look it up in
    // this list through buttonOf.
    s.buttons = std::move(buttons);
    for (MapSceneButton& b : s.buttons) {
        if (b.is_locked)
            onClick(*b.stateLocked.button, [target = b.target_chapter_scene] {
                if (MapSceneButton* clicked = buttonOf(target)) _onMapLockedSceneClicked(*clicked);
            });
        else
            wireUnlocked(b, chapter);
    }
    // A slide needs both an old map and a direction. A freshly opened window has no old map and
    // shows the new one as it is; an old map without a direction is destroyed at once.
    if (old_map && direction)
        slideIn(old_map, *container, *direction);
    else if (old_map)
        old_map->destroy();
    updateTitleAndArrows(chapter);
    markPlayer(bare);
    if (p.variables.getNumber("map_objectives_enabled", 1) == 1)
        markObjective(p.scenes.currentChapter());
}

void _onMapLockedSceneClicked(MapSceneButton& button) {
    Object& locked = *button.stateLocked.button;
    // A click during a running wobble is dropped, so rotators do not pile up on the button.
    if (platform::isAnimating(locked)) return;
    // Two full sine periods bring the rotation back to its offset, so the button ends at 0.
    animate(attachRotator, locked,
            Table{{"func", "sine"},
                  {"periods", 2},
                  {"offset", 0},
                  {"amplitude", 4},
                  {"speed", 6},
                  {"multiplier", -0.5}});
}

void _onMapUnlockedSceneClicked(MapSceneButton& button) {
    // Only a close that was accepted leads on: a refused one leaves the map standing.
    auto teleport = [target = button.target_chapter_scene] {
        // close returns nothing, so the counter tells the outcome: 3 before and 4 after means
        // accepted. The scene switch is then called at once, without waiting for the closing
        // animation.
        const int closes = state().closes;
        close();
        if (state().closes != closes) switchSceneEx(target, 1);
    };
    // With a minigame active the same lambda waits behind a confirmation. It holds its own copy of
    // the target because the spot lives in state().buttons, which another showing may replace in
    // the meantime.
    if (!minigameUI::isActive()) return teleport();
    messageBox({.text_key = "ui.HOPA_MINIGAME_BACK_CONFIRMATION",
                .yes_button = buttonAction(teleport),
                .no_button = true});
}

}  // namespace ui::map
