/*
 * Turns the layout table of one action-map region into a name and a RegionVerb, and stops at the
 * first fault. readRegionVerb picks the verb and hands its record to readZoom or readWalk, while a
 * say is read in place. The helpers below them share one convention: an empty Fault means success,
 * and a filled one is passed straight up to the caller. Each fault carries the pointer of the
 * value it concerns, built up from the region.
 */
#include "platform/region_verb.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

using Fault = std::optional<RegionVerbError>;

Fault fault(std::string pointer, std::string what) {
    return RegionVerbError{std::move(pointer), std::move(what)};
}

// A text field of the verb's record; absent leaves `out` as it is unless required.
Fault text(const Table& record, const std::string& at, const char* key, bool required,
           std::string& out) {
    // Optional means the key may be absent, not that it may be empty: a cursor of "" is a fault,
    // while a missing cursor leaves the field as it was.
    const Value v = record.get(Value(key));
    if (v.isNil()) return required ? fault(at, std::string("missing \"") + key + "\"") : Fault();
    if (!v.isText() || v.asText().empty())
        return fault(at + "/" + key, "expected a text that is not empty");
    out = std::string(v.asText());
    return {};
}

// An absent number is no fault and leaves `out` alone, so x and y keep the 0 that the reset verb
// gave them.
Fault number(const Table& record, const std::string& at, const char* key, double& out) {
    const Value v = record.get(Value(key));
    if (v.isNil()) return {};
    if (!v.isNumber()) return fault(at + "/" + key, "expected a number");
    out = v.asNumber();
    return {};
}

// The record's keys must be among `known`.
template <std::size_t N>
Fault onlyKeys(const Table& record, const std::string& at,
               const std::array<std::string_view, N>& known) {
    for (const auto& [key, value] : record.entries()) {
        const std::string name = key.isText() ? std::string(key.asText()) : key.toString();
        bool ok = false;
        for (std::string_view k : known) ok = ok || name == k;
        if (!ok) return fault(at + "/" + name, "unknown key of the verb");
    }
    return {};
}

// The result points into `v`, so it is good only while that Value lives. Callers must also test
// the TablePtr itself for null.
const TablePtr* recordOf(const Value& v) {
    return v.isTable() ? &v.asTable() : nullptr;
}

Fault readZoom(const Value& v, RegionVerb& verb) {
    const TablePtr* record = recordOf(v);
    if (!record || !*record)
        return fault("/zoom", "expected a record of body, image, x, y, close_delay");
    const Table& r = **record;
    if (Fault f = onlyKeys<5>(r, "/zoom", {"body", "image", "x", "y", "close_delay"})) return f;
    if (Fault f = text(r, "/zoom", "body", true, verb.body)) return f;
    if (Fault f = text(r, "/zoom", "image", true, verb.image)) return f;
    if (Fault f = number(r, "/zoom", "x", verb.x)) return f;
    if (Fault f = number(r, "/zoom", "y", verb.y)) return f;
    // Absence is tested before reading because number() would leave the delay at 0, and 0 is a
    // valid setting of its own. An absent key keeps close_delay empty.
    if (r.get(Value("close_delay")).isNil()) return {};
    double delay = 0;
    if (Fault f = number(r, "/zoom", "close_delay", delay)) return f;
    if (delay < 0) return fault("/zoom/close_delay", "expected seconds, 0 or more");
    verb.close_delay = delay;
    return {};
}

Fault readWalk(const Value& v, RegionVerb& verb) {
    const TablePtr* record = recordOf(v);
    if (!record || !*record) return fault("/walk", "expected a record of scene, cursor, sound");
    const Table& r = **record;
    if (Fault f = onlyKeys<3>(r, "/walk", {"scene", "cursor", "sound"})) return f;
    if (Fault f = text(r, "/walk", "scene", true, verb.scene)) return f;
    if (Fault f = text(r, "/walk", "cursor", false, verb.cursor)) return f;
    // Read here and not through text(), which refuses the empty text that means "no sound".
    const Value sound = r.get(Value("sound"));
    if (sound.isNil()) return {};
    if (!sound.isText()) return fault("/walk/sound", "expected a text (\"\" for none)");
    verb.sound = std::string(sound.asText());
    return {};
}

}  // namespace

std::optional<RegionVerbError> readRegionVerb(const Table& region, std::string& name,
                                              RegionVerb& verb) {
    // Both outputs are reset first, so a caller may reuse them from region to region. After a
    // fault they can be partly filled: a zoom with a bad y has already set kind, body, image and
    // x.
    verb = {};
    name.clear();
    const Value given_name = region.get(Value("name"));
    if (!given_name.isNil()) {
        if (!given_name.isText()) return fault("/name", "expected a text");
        name = std::string(given_name.asText());
    }
    const Value zoom = region.get(Value("zoom")), walk = region.get(Value("walk")),
                say = region.get(Value("say"));
    // Each key that is present adds 1, so zoom together with say gives 2 and is refused. The empty
    // pointer of that fault stands for the region itself. A count of 0 is valid and leaves the
    // kind at none.
    const int verbs = !zoom.isNil() + !walk.isNil() + !say.isNil();
    if (verbs > 1) return fault("", "a region carries at most one of zoom, walk and say");
    if (!zoom.isNil()) {
        verb.kind = RegionVerb::Kind::zoom;
        return readZoom(zoom, verb);
    }
    if (!walk.isNil()) {
        verb.kind = RegionVerb::Kind::walk;
        return readWalk(walk, verb);
    }
    if (!say.isNil()) {
        verb.kind = RegionVerb::Kind::say;
        if (!say.isText() || say.asText().empty())
            return fault("/say", "expected a text key that is not empty");
        verb.text = std::string(say.asText());
    }
    return {};
}

}  // namespace platform
