/*
 * Copies tables and interface objects, walks ancestor chains, writes developer log lines, fades
 * sound volumes and offers small scene helpers. An object copy reads the properties into a table,
 * strips those that must not carry over, applies the caller's changes and hands the result to
 * createObject. The three log functions share devLine, which does nothing outside debug mode.
 * Sound fades run as one named update event per category, so a new fade replaces the one under
 * way.
 */
#include "game/foundation/objects/copies_and_logging.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

namespace {

// Recurses through getCopyOfTableRecursive, so nested tables become new ones at every depth while
// other values are returned as they are. The tables must not contain themselves, or the recursion
// would not end.
platform::Value copyValue(const platform::Value& v) {
    if (!v.isTable()) return v;
    return platform::Value(
        std::make_shared<platform::Table>(getCopyOfTableRecursive(*v.asTable())));
}

std::string origin(const std::source_location& where) {
    std::string file = where.file_name();
    // From the project's own top folder on: the line reads the same in every checkout.
    std::size_t at = std::string::npos;
    // npos is the largest value, so min ignores folders that are not found and keeps the earliest
    // match: "/x/src/a/tests/b.cpp" is cut to "src/a/tests/b.cpp". A path with no match stays
    // whole.
    for (const char* top : {"/src/", "/tests/", "/bench/"}) at = std::min(at, file.find(top));
    if (at != std::string::npos) file = file.substr(at + 1);
    if (file.empty()) return "?";
    return "\"" + file + "\" line " + std::to_string(where.line());
}

void devLine(platform::Log::Level level, const char* who, const std::string& text, bool throwError,
             const std::source_location& where) {
    platform::Log& log = game::platform().log;
    // Outside debug mode throwError has no effect either, so callers cannot rely on the exception
    // to stop them.
    if (!log.debug()) return;
    std::string line = text + " | (" + who + " from " + origin(where) + ")";
    // Written before the throw, so the line is in the log even if the exception is caught
    // elsewhere.
    log.write(level, line);
    if (throwError) throw platform::ScriptError(line);
}

void soundFader(event::Params& p) {
    const std::string category = p.user.get("category").asText();
    double target = p.user.get("volume").asNumber();
    double speed = p.user.get("speed").asNumber();
    double now = game::platform().sounds.categoryVolume(category);
    double step = p.k * speed;
    // min and max return the target itself once a step would pass it: from 0.4 towards 0.5 with a
    // step of 0.2 the result is exactly 0.5. The equality test below needs that exact value.
    double next = now < target ? std::min(now + step, target) : std::max(now - step, target);
    game::platform().sounds.setCategoryVolume(category, next);
    // The store clamps to 0..1: a target outside it ends where the clamp holds it.
    if (game::platform().sounds.categoryVolume(category) == std::clamp(target, 0.0, 1.0))
        p.last_call = true;
}

// The setting is a percentage and the sound store takes 0 to 1: 70 gives 0.7, and an unset value
// counts as 100.
double musicSetting() {
    return game::platform().settings.get("music_volume").asNumber(100) / 100;
}

}  // namespace

platform::Table getCopyOfTable(const platform::Table& src) {
    return src;
}

platform::Table getCopyOfTableRecursive(const platform::Table& src) {
    platform::Table out;
    for (const auto& [k, v] : src.entries()) out.set(k, copyValue(v));
    return out;
}

platform::Table getModifiedCopyOfTable(const platform::Table& src, const platform::Table& diff) {
    platform::Table out = src;
    for (const auto& [k, v] : diff.entries()) out.set(k, v);
    return out;
}

platform::Table getModifiedCopyOfTableRecursive(const platform::Table& src,
                                                const platform::Table& diff) {
    platform::Table out = getCopyOfTableRecursive(src);
    // Copied as well, so the result shares no nested table with either source. A nested table in
    // diff replaces the one in src and is not merged: {a = {x = 1, y = 2}} with {a = {x = 5}}
    // gives {a = {x = 5}}.
    for (const auto& [k, v] : diff.entries()) out.set(k, copyValue(v));
    return out;
}

platform::Value getTableDeepCopy(const platform::Value& orig) {
    return copyValue(orig);
}

platform::Table getObjectParams(const platform::Object& object) {
    platform::Table params;
    for (const std::string& name : object.propertyNames()) {
        platform::Value v = object.get(name);
        if (!v.isNil()) params.set(name, v);
    }
    return params;
}

// Changes the table it is given and returns that same table.
platform::Table& setupParamsForCopy(platform::Table& params, const std::string& object_type) {
    for (const char* key : {"name", "rect", "duration", "full_name"}) params.take(key);
    // The fallback "x" makes a missing key look filled, so only a text_key that is present and
    // empty is removed.
    if (params.get("text_key").asText("x").empty()) params.take("text_key");
    if (object_type == "VideoObject")
        for (const char* key : {"image", "videoHeight", "videoWidth"}) params.take(key);
    return params;
}

platform::ObjectRef getObjectCopyRecursive(const platform::Object& object,
                                           const platform::Table& diff, platform::Object* parent) {
    platform::Table params = getObjectParams(object);
    setupParamsForCopy(params);
    // Applied after the stripping, so a caller can give the copy its own name or rect.
    for (const auto& [k, v] : diff.entries()) params.set(k, v);
    // Set last, so a "parent" entry in diff has no effect; the function's argument decides.
    params.set("parent", parent ? parent : object.parent());
    platform::ObjectRef copy = createObject(object.kind(), params);
    for (const auto& child : object.children()) {
        if (child->kind() == "ActionMap" || child->destroyed()) continue;
        // The diff is for the top object only. Children are copied with none, under the new object
        // instead of their old parent.
        getObjectCopyRecursive(*child, {}, copy.get());
    }
    return copy;
}

platform::ObjectRef getObjectCopy(const platform::Object& object, const platform::Table& diff,
                                  const std::string& object_type) {
    // The chosen type decides both which properties are stripped and what is created.
    std::string type = object_type.empty() ? object.kind() : object_type;
    platform::Table params = getObjectParams(object);
    setupParamsForCopy(params, type);
    for (const auto& [k, v] : diff.entries()) params.set(k, v);
    params.set("parent", object.parent());
    return createObject(type, params);
}

std::vector<platform::Object*> getParentTable(platform::Object& start_object,
                                              const platform::Object* end_object) {
    std::vector<platform::Object*> chain;
    for (platform::Object* o = &start_object; o; o = o->parent()) {
        chain.push_back(o);
        // The end is tested only beyond the start, so a start that is itself end_object does not
        // stop the walk. A null end_object never matches and gives the chain to the topmost
        // ancestor.
        if (o != &start_object && o == end_object) break;
    }
    return chain;
}

platform::Object* findCommonParent(platform::Object& left, platform::Object& right) {
    const platform::Object& ui_root = game::platform().tree.root();
    std::vector<platform::Object*> l = getParentTable(left, &ui_root);
    std::vector<platform::Object*> r = getParentTable(right, &ui_root);
    // The left chain runs from the nearest object upwards, so the first hit is the closest common
    // one. Both chains include their start: if left is an ancestor of right, left itself is
    // returned.
    for (platform::Object* o : l)
        if (std::find(r.begin(), r.end(), o) != r.end()) return o;
    return nullptr;
}

bool isChildOfParent(const platform::Object& child, const platform::Object& parent) {
    // Starts at the parent, so an object does not count as its own child.
    for (const platform::Object* o = child.parent(); o; o = o->parent())
        if (o == &parent) return true;
    return false;
}

void devLog(const std::string& text, bool throwError, std::source_location where) {
    devLine(platform::Log::Level::Info, "devLog", text, throwError, where);
}

void devWarn(const std::string& text, bool throwError, std::source_location where) {
    devLine(platform::Log::Level::Warning, "devWarn", text, throwError, where);
}

void devError(const std::string& text, bool throwError, std::source_location where) {
    devLine(platform::Log::Level::Error, "devError", text, throwError, where);
}

void fadeSound(const std::string& category, double volume, double speed) {
    std::string name = category + "_fader";
    // Two faders on one category would pull its volume in different directions, so the older one
    // goes first. Other categories have their own event names and fade on undisturbed.
    if (event::exists(std::string_view(name))) event::destroy(std::string_view(name));
    event::EventRecord record;
    record.name = name;
    record.f = soundFader;
    record.params.user =
        platform::Table{{"category", category}, {"volume", volume}, {"speed", speed}};
    event::addUpdateEvent(std::move(record));
}

void fadeMusic(double target_volume, double fade_speed) {
    fadeSound("music", target_volume, fade_speed);
}

void playSoundFocused(const std::string& sound_name) {
    game::platform().sounds.play(sound_name);
    fadeMusic(musicSetting() * MUSIC_DUCK_FACTOR, 2);
    const char* restore = "music_volume_restore_event";
    // When a second sound starts during the first, the restore still pending from the first would
    // raise the music too early.
    if (event::exists(restore)) event::destroy(restore);
    // A sound of unknown duration counts as 0 seconds, so its restore is scheduled without a wait.
    double duration = game::platform().media.soundDuration(sound_name).value_or(0);
    // The setting is read when the event fires, so a music volume changed during the sound is
    // respected. The return runs at 0.25 per second, an eighth of the ducking speed.
    event::namedDelayedEvent([] { fadeMusic(musicSetting(), 0.25); }, duration, restore);
}

std::size_t getTotalTableCount(const platform::Table& tbl) {
    return tbl.size();
}

std::size_t getTableItemCount(const platform::Table& tbl, const platform::Value& item) {
    return static_cast<std::size_t>(std::count_if(tbl.entries().begin(), tbl.entries().end(),
                                                  [&](const auto& e) { return e.second == item; }));
}

std::string multistr(const platform::Args& args) {
    std::string out;
    // The first nil ends the list, even if values follow it: 1, nil, 3 gives "1".
    for (std::size_t i = 0; i < args.size() && !args[i].isNil(); ++i)
        out += (i ? ", " : "") + args[i].toString();
    return out;
}

std::string formatTimeString(double seconds) {
    std::string out = seconds < 0 ? "-" : "";
    // Rounds towards zero because the sign is taken off first: -5.5 becomes "-00:05".
    auto total = static_cast<long long>(std::floor(std::abs(seconds)));
    // 3725.9 seconds give h = 1, m = 62 % 60 = 2 and s = 5, printed as "1:02:05". Hours are
    // unpadded and left out when 0.
    long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char buf[32];
    if (h > 0) out += std::to_string(h) + ":";
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    return out + buf;
}

void aspectFriendlyResize(platform::Object& obj, double size) {
    double longer = obj.w() > obj.h() ? obj.w() : obj.h();
    // An object without extent has no ratio to compute and keeps its scale.
    if (longer == 0) return;
    // One factor for both axes keeps the proportions: 200x100 with size 50 gets 0.25.
    obj.setScale(size / longer, size / longer);
}

void reload(double fade_time) {
    platform::SceneManager& scenes = game::platform().scenes;
    scenes.switchTo(scenes.currentName(), "fade", fade_time);
}

void vidFadeOut(const platform::ObjectRef& obj, double minus_duration, double fade_speed) {
    platform::Object* video = obj.get();
    if (!video) throw platform::ScriptError("vidFadeOut() - Target object does not exist.");
    if (!video->has("duration"))
        throw platform::ScriptError("vidFadeOut() - Target object is not a video object.");
    if (minus_duration == 0) throw platform::ScriptError("vidFadeOut() - Fade time cannot be 0.");
    double duration = video->number("duration");
    // A fade as long as the whole video is allowed and starts at once.
    if (std::abs(minus_duration) > duration)
        throw platform::ScriptError(
            "vidFadeOut() - Fade time parameter must be shorter than the video object duration.");
    // Only the amount of minus_duration counts, not its sign: 2 or -2 on a 10 second video gives a
    // start delay of 8.
    sinFader(*video, 0, fade_speed, duration - std::abs(minus_duration));
}

std::function<bool()> genVarGetter(const std::string& var_name) {
    // The name is captured by value, so the function may outlive the argument. The variable is
    // read at each call, not when the getter is made.
    return [var_name] { return !(getVarValue(var_name) == platform::Value(0)); };
}

std::function<void(bool)> genVarSetter(const std::string& var_name) {
    return [var_name](bool on) { setVarValueSilent(var_name, on ? 1 : 0); };
}
