// `expect hint`: a press of the bar's hint button and where the hint points. The hint system
// keeps what each press pointed at (hint::Pointed); a pointer aimed at a point rather than a
// colour is matched against the action maps painted under that point, or, by `point`,
// against the point itself.
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/script_runner.h"
#include "game/core/game.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"
#include "platform/object.h"
#include "platform/platform.h"

namespace app {

namespace {

using hint::Pointed;
using platform::Object;

constexpr const char* kHintButton = "ui.hintbar_frame";

// The visible action maps of a subtree.
void collectMaps(Object& object, std::vector<const platform::ActionMap*>& maps) {
    if (!object.visible()) return;
    if (auto* map = dynamic_cast<const platform::ActionMap*>(&object)) maps.push_back(map);
    for (Object* child : object.childrenInDrawOrder()) collectMaps(*child, maps);
}

// Where the pointer aims on the screen; nothing when it aims at no point or its frame went.
std::optional<platform::Point> aimOnTop(const Pointed& pointed) {
    const Object* parent = pointed.point.parent.get();
    if (!parent) return std::nullopt;
    return parent->toTop({pointed.point.x, pointed.point.y});
}

// The maps a pointer's colour belongs to: the open zoom's for a pointer in a zoom, else the
// scene's.
std::vector<const platform::ActionMap*> mapsOf(const Pointed& pointed) {
    std::vector<const platform::ActionMap*> maps;
    platform::ObjectRef zoom = zoom_scene::getActiveZoomContainer();
    if (!pointed.zoom.empty() && zoom)
        collectMaps(*zoom, maps);
    else
        collectMaps(game::platform().tree.sceneRoot(), maps);
    return maps;
}

bool aimsAt(const Pointed& pointed, const std::string& colour) {
    if (!pointed.colour.empty()) return pointed.colour == colour;
    const std::optional<platform::Point> top = aimOnTop(pointed);
    if (!top) return false;
    for (const platform::ActionMap* map : mapsOf(pointed)) {
        const platform::Point local = map->fromTop(*top);
        for (const platform::ActionRegion& region : map->regions())
            if (region.color == colour && region.contains(local)) return true;
    }
    return false;
}

// Where a shot at a point aims, in the frame it was aimed in: the background of the zoom it
// lies in, else the scene's layout (a tall scene's layout container moved by its pan).
std::optional<platform::Point> aimInFrame(const Pointed& pointed) {
    if (!pointed.colour.empty() || !pointed.point.parent) return std::nullopt;
    platform::Point at{pointed.point.x, pointed.point.y};
    if (!pointed.zoom.empty()) {
        if (platform::ObjectRef background = zoom_scene::getActiveZoomBackground()) {
            at.x -= background->x();
            at.y -= background->y();
        }
    } else {
        at.y -= hint::detail::layoutContainerY();
    }
    return at;
}

bool aimsAtPoint(const Pointed& pointed, double x, double y) {
    const std::optional<platform::Point> at = aimInFrame(pointed);
    return at && std::abs(at->x - x) <= 1 && std::abs(at->y - y) <= 1;
}

// The colour a pointer aims at, for a failure: its own, else the topmost painted there.
std::string aimText(const Pointed& pointed) {
    if (!pointed.colour.empty()) return pointed.colour;
    if (pointed.back) return "back";
    const std::optional<platform::Point> top = aimOnTop(pointed);
    if (!top) return "no point";
    std::string found = "an unpainted point";
    for (const platform::ActionMap* map : mapsOf(pointed))
        if (const std::string& at = map->colorAt(map->fromTop(*top)); at != "000000") found = at;
    return found;
}

std::string describe(const Pointed& pointed) {
    std::string text;
    switch (pointed.kind) {
        case Pointed::Kind::none:
            return pointed.no_hint ? "the hint says there is none" : "the hint shows nothing";
        case Pointed::Kind::hidden_object:
            return "the hint points at the hidden object " +
                   (pointed.object ? pointed.object->fullName() : std::string("(gone)"));
        case Pointed::Kind::sparkles:
            if (pointed.colour.empty() && !pointed.point.parent)
                return "the sparkles fly to the slot of " + pointed.item;
            text = "the sparkles fly to " + aimText(pointed);
            if (const std::optional<platform::Point> at = aimInFrame(pointed))
                text += " (the point " + platform::Value(at->x).toString() + " " +
                        platform::Value(at->y).toString() + ")";
            if (!pointed.item.empty()) text += " from " + pointed.item;
            break;
        case Pointed::Kind::walk_arrow:
            text = "the walk arrow is at " + aimText(pointed) + " pointing " + pointed.direction;
            break;
        case Pointed::Kind::item_arrow:
            text = "the item-use arrow of " + (pointed.item.empty() ? "an icon" : pointed.item) +
                   " is at " + aimText(pointed) + " pointing " + pointed.direction;
            break;
    }
    return text + (pointed.zoom.empty() ? " on the scene" : " in the zoom " + pointed.zoom);
}

bool matches(const Pointed& pointed, const ScriptCommand& command) {
    const std::string kind = command.text(0);
    if (kind == "none") return pointed.kind == Pointed::Kind::none && pointed.no_hint;
    if (kind == "any") return pointed.kind != Pointed::Kind::none;
    if (kind == "object")
        return pointed.kind == Pointed::Kind::hidden_object &&
               (!command.has(1) ||
                (pointed.object && pointed.object->fullName() == command.text(1)));
    if (kind == "arrow") {
        if (pointed.kind != Pointed::Kind::walk_arrow || !pointed.zoom.empty()) return false;
        if (command.text(1) == "back") return pointed.back;
        return !pointed.back && pointed.direction == command.text(2) &&
               aimsAt(pointed, command.text(1));
    }
    if (pointed.kind != Pointed::Kind::sparkles) return false;
    if (kind == "color")
        return pointed.item.empty() && pointed.zoom.empty() && aimsAt(pointed, command.text(1));
    if (kind == "point")
        return pointed.item == command.text(3) &&
               aimsAtPoint(pointed, command.number(1), command.number(2));
    if (kind == "zoom")
        return pointed.item.empty() && pointed.zoom == command.text(1) &&
               aimsAt(pointed, command.text(2));
    // item ITEM [RRGGBB [ZOOM]]: with no colour the sparkles end at the slot.
    if (pointed.item != command.text(1)) return false;
    if (!command.has(2)) return pointed.colour.empty() && !pointed.point.parent;
    return pointed.zoom == command.text(3) && aimsAt(pointed, command.text(2));
}

// Why the button does not take a press yet; "" when it does.
std::string notReady() {
    platform::Platform& p = game::platform();
    Object* button = p.tree.find(kHintButton);
    if (!button || !button->derivedVisible() || button->derivedAlpha() == 0)
        return "no hint button shows";
    if (!button->enabled()) return "the hint button is disabled";
    if (!ui::hopaUI::isHintCharged()) return "its charge is not full";
    if (dlg::isActive()) return "a dialogue runs";
    if (ui::isMessageBoxActive()) return "a message box is up";
    if (p.scenes.isLocked()) return "the scene is locked";
    if (p.scenes.inTransition()) return "a transition runs";
    if (!ui::gameUI::isSceneInteractable()) return "the scene takes no input";
    platform::Scene* scene = p.scenes.current();
    if (scene && scene->ns().get("hint_activated").truthy()) return "a press is too recent";
    // What a click at the button's middle reaches.
    const Object* hit = p.tree.top().hitTestAt(button->toTop({button->w() / 2, button->h() / 2}));
    for (const Object* o = hit; o; o = o->parent())
        if (o == button) return "";
    return "the hint button is covered by " + (hit ? hit->fullName() : std::string("nothing"));
}

}  // namespace

std::string ScriptRunner::pressHintButton() {
    std::string waiting = notReady();
    for (double t = 0; !waiting.empty() && t < kMaxHintWaitSeconds; t += kFrameSeconds) {
        advance(kFrameSeconds);
        waiting = notReady();
    }
    if (!waiting.empty())
        return "the hint button took no press in " +
               platform::Value(kMaxHintWaitSeconds).toString() + " s: " + waiting;
    const int before = hint::state().pointed.serial;
    clickObject(kHintButton);
    for (double t = 0; hint::state().pointed.serial == before && t < kMaxHintAnswerSeconds;
         t += kFrameSeconds)
        advance(kFrameSeconds);
    if (hint::state().pointed.serial == before)
        return "the hint showed nothing in " + platform::Value(kMaxHintAnswerSeconds).toString() +
               " s";
    // A shot from an item's slot holds the scene while it flies, as a player sees it do.
    platform::Platform& p = platform_;
    for (double t = 0; p.scenes.isLocked() && t < kMaxHintShowSeconds; t += kFrameSeconds)
        advance(kFrameSeconds);
    return "";
}

std::string ScriptRunner::expectHint(const ScriptCommand& command) {
    if (std::string failed = pressHintButton(); !failed.empty()) return failed;
    const Pointed& pointed = hint::state().pointed;
    return matches(pointed, command) ? "" : describe(pointed);
}

}  // namespace app
