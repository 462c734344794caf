/*
 * Builds the click records of scene regions and binds them to action-map colours on the current
 * scene. Options pass through `_preProcessExtra` once, then `multipleFrom` wraps a list of records
 * into a single record whose handler runs them through `runList`. A handler's boolean travels up
 * unchanged: true keeps the item selection, false lets it go. `genExecute` is such a list of two,
 * an optional sound and a callback, and `useAction` is built on it in turn.
 */
#include "game/foundation/objects/scene_action.h"

#include <cctype>

#include "game/core/game.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

using platform::Table;
using platform::TablePtr;
using platform::Value;

namespace {

// Strict on purpose of the selection rule: nil, a number or a text returned by a callback counts
// as false, so only a real boolean true keeps the selection.
bool isTrue(const Value& v) {
    return v.isBool() && v.asBool();
}

// Absent means 0. The `isNumber` test refuses other types whatever `asNumber` makes of them, and
// 1.5 is refused by the comparisons, so the cast below is exact.
int allowItemsOf(const Table& options) {
    Value v = options.get("allow_items");
    if (v.isNil()) return ALLOW_ITEMS_FALSE;
    double n = v.asNumber(-1);
    if (!v.isNumber() || (n != 0 && n != 1 && n != 2))
        throw platform::ScriptError("allow_items must be 0, 1 or 2, not " + v.toString());
    return static_cast<int>(n);
}

bool isHexColor(const std::string& color) {
    if (color.size() != 6) return false;
    for (char c : color)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

namespace scene_actions {

// A text such as "click" becomes a new table with `sound` = "click"; nil gives a table without a
// sound. "none" wins from either side: as the default cursor it also removes a cursor that the
// table brought along. Otherwise the default only fills a gap.
TablePtr _preProcessExtra(const Value& extra, const std::string& cursor) {
    TablePtr options = extra.asTable();
    if (!options) {
        options = Table::make();
        if (!extra.isNil()) options->set("sound", extra);
    }
    if (options->get("cursor").asText() == "none" || cursor == "none")
        options->set("cursor", Value());
    else if (!options->has("cursor"))
        options->set("cursor", cursor);
    // Filled in only when missing, so values set by the caller or by an earlier pass stay.
    if (!options->has("fade_time")) options->set("fade_time", DEFAULT_SWITCH_SCENE_FADE_TIME);
    if (!options->has("rollover")) options->set("rollover", "");
    return options;
}

// Runs each element's handler in order; whether any returned true.
bool runList(const ActionList& list) {
    bool any = false;
    for (const auto& element : list) {
        // Lets callers put the result of `soundPart` into a list unchecked, as it is null when
        // there is no sound.
        if (!element || !element->handler) continue;
        // A copy: the handler may rebind its own colour while it runs.
        std::function<bool()> handler = element->handler;
        // The handler is called before its result is looked at, and there is no early exit:
        // elements after one that returned true still run.
        if (handler()) any = true;
    }
    return any;
}

// The sound part of a list: null without a sound option.
std::shared_ptr<platform::Hotspot> soundPart(const Table& options) {
    return genPlaySound(options.get("sound"));
}

SceneActionPtr plainAction(std::function<bool()> handler, const std::string& cursor) {
    auto action = std::make_shared<SceneAction>();
    action->handler = std::move(handler);
    action->cursor = cursor;
    return action;
}

SceneActionPtr runAction(std::function<void()> run, const std::string& cursor) {
    return plainAction(
        [run = std::move(run)] {
            run();
            return false;
        },
        cursor);
}

SceneActionPtr useAction(std::function<void()> run) {
    // The nil returned here is not a boolean true, so `genExecute` reports false and the selection
    // goes.
    return genExecute(
        [run = std::move(run)](const Value&) {
            run();
            return Value();
        },
        {}, platform::tbl({{"cursor", "use"}}));
}

// The record of a list from options normalised already: a second normalisation would
// turn a cursor "none" (removed by the first) into genMultiple's default.
SceneActionPtr multipleFrom(ActionList callbacks_as_table, const TablePtr& options) {
    if (!options->has("allow_items")) options->set("allow_items", ALLOW_ITEMS_FALSE);
    bool keep = false;
    // Value 2 is split in two: `keep` remembers the preserving part and the table goes on with 1.
    // With `allow_items` 2 and a list whose handlers all return false, the record still returns
    // true.
    if (allowItemsOf(*options) == ALLOW_ITEMS_PRESERVE_SELECTION) {
        keep = true;
        options->set("allow_items", ALLOW_ITEMS_TRUE);
    }
    // `runList` stands left of the `||`, so the list runs even when `keep` already settles the
    // result.
    auto action =
        plainAction([list = std::move(callbacks_as_table), keep] { return runList(list) || keep; },
                    std::string(options->get("cursor").asText()));
    // Read again after the split above, so the record holds only 0 or 1 here.
    action->allow_items = allowItemsOf(*options);
    action->is_itemaction = action->allow_items != 0;
    action->scene_name = options->get("scene_name").asText();
    return action;
}

}  // namespace scene_actions

using scene_actions::multipleFrom;
using scene_actions::plainAction;
using scene_actions::soundPart;

// The colour is checked before the scene, so a bad colour raises the same error with or without a
// current scene. A null action is passed on as it is.
void bindColorHotspot(const std::string& color, std::shared_ptr<platform::Hotspot> action) {
    if (!isHexColor(color) || color == "000000")
        throw platform::ScriptError("not a colour of an action map: \"" + color + "\"");
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) throw platform::ScriptError("bindColorHotspot: no current scene");
    scene->bindHotspot(color, std::move(action));
}

SceneActionPtr sceneActionOf(const std::string& color) {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return nullptr;
    return std::dynamic_pointer_cast<SceneAction>(scene->hotspot(color));
}

SceneActionPtr genMultiple(ActionList callbacks_as_table, const Value& extra) {
    return multipleFrom(std::move(callbacks_as_table),
                        scene_actions::_preProcessExtra(extra, "look"));
}

SceneActionPtr genExecute(std::function<Value(const Value&)> callback, const Value& parameter,
                          const Value& extra) {
    TablePtr options = scene_actions::_preProcessExtra(extra, "use");
    // The inner record's cursor stays "" because the region takes its cursor from the outer
    // record, which `multipleFrom` fills from the options. An empty callback gives false instead
    // of being called.
    auto run = plainAction([callback = std::move(callback),
                            parameter] { return callback && isTrue(callback(parameter)); },
                           "");
    return multipleFrom({soundPart(*options), run}, options);
}

SceneActionPtr genPlaySound(const Value& soundname) {
    if (soundname.isNil()) return nullptr;
    // The sound value is captured and played at click time; false means that a sound alone never
    // keeps the selection.
    return plainAction(
        [soundname] {
            playSounds(soundname);
            return false;
        },
        "");
}
