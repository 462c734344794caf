/*
 * Builds scene waits, watchers and small effects on top of per-frame and pointer-release events. A
 * waiting or watching function fills an event record and returns at once; the record's function
 * runs later, so it captures its arguments by value and looks up the live state it needs through
 * game::platform() on each run. The focus wait and the tap watcher end themselves by setting
 * last_call, while the item detector's event ends through its kill condition. The zoom-out and
 * comment variants only supply arguments to the general functions.
 */
#include "game/scenekit/detectors.h"

#include <cmath>
#include <cstdio>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/const.h"
#include "game/foundation/util/numbers.h"
#include "game/runtime/say.h"
#include "platform/action_map.h"
#include "platform/error.h"

using platform::Table;
using platform::Value;

namespace {

// The object whose place and scale the scene view moves: the parent root, else the root.
platform::Object* watchedRoot() {
    // Gives a plain pointer, which the focus wait asks for again on each run instead of keeping.
    // It is null when no scene is current or when neither name holds an object.
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return nullptr;
    platform::ObjectRef parent = scene->ns().get("parent_root_object").asObject();
    if (parent) return parent.get();
    return scene->ns().get("root_object").asObject().get();
}

// Decimals that the tolerance is written with, plus one.
int toleranceDecimals(double tolerance) {
    // The printed text shows how many decimals the number has: 0.1 has one digit after the dot,
    // which gives 2, and 0.25 gives 3. Fourteen significant digits hide the binary noise of a
    // double, which would otherwise count as many extra decimals.
    char text[64];
    std::snprintf(text, sizeof text, "%.14g", tolerance);
    std::string written = text;
    std::size_t dot = written.find('.');
    std::size_t digits = dot == std::string::npos ? written.size() : written.size() - dot - 1;
    return static_cast<int>(digits) + 1;
}

// A miss and an object that is no action map both end as a null map, since dynamic_cast of a null
// pointer gives null. An exception colour of "000000" therefore also matches a tap on such places.
std::string colorUnderPointer() {
    platform::Platform& p = game::platform();
    platform::Point at = p.pointer.position();
    platform::Object* hit = p.tree.sceneRoot().hitTestAt(at);
    auto* map = dynamic_cast<platform::ActionMap*>(hit);
    return map ? map->colorAt(map->fromTop(at)) : "000000";
}

// The quotes tell text from other values: the text 5 comes out as "5", the number 5 as 5.
std::string entryText(const Value& v) {
    if (!v.isText()) return v.toString();
    std::string quoted = "\"";
    quoted.append(v.asText()).push_back('"');
    return quoted;
}

}  // namespace

// State that the rebuilt scene reads has to be written before this call, because the reset is
// requested right here and only the unlock is put off.
void unlockAndResetScene() {
    platform::Platform& p = game::platform();
    p.scenes.delayedCall(const_::DELAYED_CALL_SKIP_FRAME, [] { game::platform().scenes.unlock(); });
    p.scenes.reset();
}

// Polls by event: each run lowers the remaining time by params.k, reads the view and ends on
// arrival or timeout, whichever comes first. Both endings run the same callback, so only the
// logged warning tells them apart.
void triggerCallbackAfterFocusPointFinishes(const Value& focus_point_target,
                                            std::function<void()> callback,
                                            std::optional<FocusRoot> root_override,
                                            double timeout) {
    if (!focus_point_target.isTable())
        throw platform::ScriptError(
            "triggerCallbackAfterFocusPointFinishes: please pass focus_point_target as table "
            "like: {x, y, scale}");
    const Table& target = *focus_point_target.asTable();
    // Read out now, because the event function runs after this call, when the caller's table may
    // be gone.
    double tx = target.get(1).asNumber(), ty = target.get(2).asNumber(),
           ts = target.get(3).asNumber();
    event::EventRecord record;
    record.params.time_remaining = timeout;
    record.f = [=](event::Params& params) {
        params.time_remaining -= params.k;
        platform::Object* root = watchedRoot();
        // Fields given in the override are fixed numbers captured with the event; absent ones are
        // read from the live root on each run. With no root the fallbacks 0, 0 and 1 equal the
        // zoom-out target, so that wait ends on its first run.
        FocusRoot over = root_override.value_or(FocusRoot{});
        double x = over.x.value_or(root ? root->x() : 0);
        double y = over.y.value_or(root ? root->y() : 0);
        double s = over.scale_x.value_or(root ? root->scaleX() : 1);
        bool timed_out = params.time_remaining <= 0;
        bool arrived = areFloatsWithinTolerance(x, tx, 0.1) &&
                       areFloatsWithinTolerance(y, ty, 0.1) && areFloatsWithinTolerance(s, ts, 0.1);
        if (!timed_out && !arrived) return;
        if (timed_out)
            game::platform().log.warning(
                "WARNING: triggerCallbackAfterFocusPointFinishes triggered by fallback timeout.");
        params.last_call = true;  // before the callback, which may switch the scene
        if (callback) callback();
    };
    event::EventPtr added = event::addUpdateEvent(std::move(record));
    added->type = event::EventType::scene;
    added->pausable = true;
}

void triggerCallbackAfterSceneZoomOut(std::function<void()> callback,
                                      std::optional<FocusRoot> root_override) {
    triggerCallbackAfterFocusPointFinishes(
        platform::tbl({const_::POSITION_ZERO, const_::POSITION_ZERO, const_::SCALE_ORIGINAL_SIZE}),
        std::move(callback), root_override, const_::TEN_SECONDS);
}

bool areFloatsWithinTolerance(double num1, double num2, double tolerance) {
    if (tolerance < 0) throw platform::ScriptError("tolerance must be positive");
    return util::round(std::fabs(num1 - num2), toleranceDecimals(tolerance)) <= tolerance;
}

// Both movers share the caller's settings but differ in length and timer, so the object does not
// merely swing along one diagonal: periods 2 gives 2 periods across and 3 up and down.
void shakeObject(const Table& params) {
    Value periods = params.get("periods");
    if (!periods.isNumber()) throw platform::ScriptError("shakeObject: periods must be given");
    auto field = [&params](const char* name, double fallback) {
        return params.get(name).asNumber(fallback);
    };
    auto mover = [&](double mover_periods, double timer) {
        Table p{{"periods", mover_periods},
                {"amplitude", field("amplitude", 3)},
                {"speed", field("speed", 6)},
                {"delay", field("delay", 0)}};
        if (!params.get("obj").isNil()) p.set(1, params.get("obj"));
        if (timer != 0) p.set("timer", timer);
        // Judged by the caller's periods, not the mover's own: with periods 0.5 the vertical mover
        // runs 1.5 periods and still gets no multiplier.
        if (periods.asNumber() >= 1) p.set("multiplier", field("multiplier", -0.05));
        return p;
    };
    Table x = mover(periods.asNumber(), 0);
    attachMoverX(x);
    Table y = mover(periods.asNumber() + 1, field("timer", 0.2));
    attachMoverY(y);
}

platform::ObjectRef createFullSceneItemUseDetector(platform::Object& wnd, const std::string& item,
                                                   const std::string& desired_amp_color) {
    platform::Platform& p = game::platform();
    // Checked before anything is made, because the event below ends once the item is not held.
    if (!p.inventory.has(item))
        throw platform::ScriptError("Item \"" + item + "\" not in inventory.");
    platform::Scene* scene = p.scenes.current();
    platform::ObjectRef root = scene ? scene->ns().get("root_object").asObject() : nullptr;
    // The larger of the scene's root and the window it is made in; a side neither sets
    // (a layout container without a size under an unsized root) is the interface's, so
    // that the map is never one without an area.
    const platform::Object& ui_root = p.tree.root();
    // Each side is settled by itself: a root 0 wide and 768 high with a 1024 by 600 window gives
    // 1024 by 768. A missing root counts as 0.
    double w = std::max(root ? root->w() : 0, wnd.w());
    double h = std::max(root ? root->h() : 0, wnd.h());
    if (w <= 0) w = ui_root.w();
    if (h <= 0) h = ui_root.h();
    Table map{{"parent", Value(wnd.ref())},
              {"w", w},
              {"h", h},
              {"shape", "rect"},
              {"color", desired_amp_color},
              {"visible", false},
              {"z_order", const_::ZORDER_INFRONT_ALL_UI}};
    platform::ObjectRef detector = ActionMap(map);
    event::EventRecord record;
    record.name = item + "_item_use_detector";
    record.type = event::EventType::scene;
    record.kill_condition = [item](event::Params&) {
        return !game::platform().inventory.has(item);
    };
    // The map is created hidden, so an item that is already selected shows it only from the first
    // run of this function. The check covers a map destroyed before the event ends.
    record.f = [item, detector](event::Params&) {
        if (detector) detector->set("visible", game::platform().inventory.selected() == item);
    };
    event::addUpdateEvent(std::move(record));
    return detector;
}

void destroyObjectIfExists(const std::string& objname) {
    if (platform::Object* object = game::platform().tree.find(objname)) object->destroy();
}

void autoSize(platform::Object& obj, double max_w_or_h) {
    double w = obj.w(), h = obj.h();
    if (w <= 0 || h <= 0) return;  // no aspect ratio to keep
    // A 200 by 100 object with a limit of 50 becomes 50 by 25, and a 100 by 200 one becomes 25 by
    // 50. Smaller objects are enlarged in the same way.
    if (w > h)
        obj.setSize(max_w_or_h, h * max_w_or_h / w);
    else
        obj.setSize(w * max_w_or_h / h, max_w_or_h);
}

void callbackOnTapAnywhereUntilException(const std::string& exception_color,
                                         std::function<void()> callback, TapOptions extra) {
    // The old watcher goes first, so that one tap is not answered by two.
    if (event::exists("tapAnywhereEvent")) event::destroy("tapAnywhereEvent");
    event::EventRecord record;
    record.name = "tapAnywhereEvent";
    record.type = event::EventType::scene;
    record.retain = false;
    record.f = [exception_color, callback = std::move(callback),
                extra = std::move(extra)](event::Params& params) {
        // Tested before the colour, so a release during a lock does not end the watcher either.
        if (game::platform().scenes.isLocked()) return;
        if (colorUnderPointer() == exception_color) {
            // With permanent set, a release over the exception colour is merely ignored and the
            // watcher stays. The filter is not asked in either case.
            if (!extra.permanent) params.last_call = true;
            return;
        }
        if (extra.clickFilterFunction && !extra.clickFilterFunction()) return;
        if (callback) callback();
    };
    event::add(event::List::pointerReleasedEvents, std::move(record));
}

void commentOnTapAnywhereUntilException(const std::string& exception_color,
                                        const std::string& comment_text_key, TapOptions extra) {
    callbackOnTapAnywhereUntilException(
        exception_color, [comment_text_key] { ui::say(comment_text_key); }, std::move(extra));
}

std::string getDecodedTable(const Value& tbl) {
    if (!tbl.isTable()) return tbl.typeName();
    std::string text = "{";
    bool first = true;
    // Nested tables are not walked here; they are written as their toString gives them. A table
    // without entries yields "{}".
    for (const auto& [key, value] : tbl.asTable()->entries()) {
        text += (first ? "" : ", ") + key.toString() + " = " + entryText(value);
        first = false;
    }
    return text + "}";
}

SpacedParticle createSpacedParticle(platform::Object& system_parent,
                                    platform::Object& emmiter_parent,
                                    const std::string& particle_filename,
                                    const std::string& space_name,
                                    const std::string& emmiter_name) {
    // The order of creation matters: the space is bound by the system's name and the emitter by
    // the space's name, so each must exist before the next is described.
    Table system{{"parent", Value(system_parent.ref())},
                 {"filename", particle_filename},
                 {"x", 0},
                 {"y", 0},
                 {"hit_test", "disabled_recursive"}};
    SpacedParticle made;
    made.pSystem = ParticleSystem(system);
    Table space{{"parent", Value(system_parent.ref())},
                {"system", made.pSystem->name()},
                {"space", space_name},
                {"x", 0},
                {"y", 0},
                {"hit_test", "disabled_recursive"}};
    made.pSpace = ParticleSpace(space);
    Table emitter{{"parent", Value(emmiter_parent.ref())},
                  {"space", made.pSpace->name()},
                  {"emitter", emmiter_name},
                  {"x", 0},
                  {"y", 0},
                  {"w", 1},
                  {"h", 1},
                  {"hit_test", "disabled_recursive"}};
    made.pEmmiter = ParticleEmitter(emitter);
    return made;
}

platform::SceneManager& getVantrelSceneNamespace() {
    return game::platform().scenes;
}

void esc() {
    platform::Platform& p = game::platform();
    platform::Object* selected = p.inspected.get();
    if (!selected) return;
    const auto& children = selected->children();
    for (const auto& child : children) child->set("hit_test", "enabled");
    p.log.info(selected->name() + ": " + std::to_string(children.size()) +
               " children hit_test enabled.");
    std::string names;
    // Each name gets its own braces, so children a, b, c are logged as {c}, {b}, {a}.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        names += (names.empty() ? "{" : ", {") + (*it)->name() + "}";
    p.log.info("Children name list: " + names);
}
