/*
 * Places and fits interface objects, destroys them after a delay, chooses text keys and splits
 * tags and identifiers. The centring functions that work on the object's own parent call parentOf
 * first, because fitAndPlace and scaleToParent dereference that parent unchecked. A new size is
 * settled before the position, which is computed from it, while scaling comes last and leaves the
 * position alone. Delayed destruction keeps an ObjectRef instead of the object, and tag and
 * identifier parsing share splitAt.
 */
#include "game/foundation/objects/centring_and_tags.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/strings.h"
#include "platform/error.h"

namespace {

// Asked anew at each text lookup, so a key resolves against the chapter current at that moment.
std::string chapter() {
    return game::platform().scenes.currentChapter();
}

// Empty parts are kept: "a__b" split at '_' gives "a", "" and "b", and an empty text gives one
// empty part. The result therefore has at least one element, which getObjectTagValues relies on
// when it reads parts[0].
std::vector<std::string> splitAt(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(sep, start);
        // After the last separator `at` is npos, so the count is huge and substr cuts it to the
        // rest of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Resize and place as the first two steps of centerObject.
void fitAndPlace(platform::Object& o, bool resize, double ox, double oy) {
    const platform::Object& p = *o.parent();
    double w = o.w(), h = o.h();
    // Fits the width first, then shrinks both sides if the height is now too large, so the
    // proportions hold. A 200x100 object in a 300x100 parent becomes 300x150, then 200x100. A
    // width of 0 would divide by zero, so such an object is only placed.
    if (resize && w != 0) {
        h *= p.w() / w;
        w = p.w();
        if (p.h() < h && h != 0) {
            w *= p.h() / h;
            h = p.h();
        }
        o.setSize(w, h);
        // The pivot has to follow the new size to stay in the object's middle.
        o.set("pivot_x", w / 2);
        o.set("pivot_y", h / 2);
    }
    o.setPosition((p.w() - w) / 2 + ox, (p.h() - h) / 2 + oy);
}

// The smaller of the two ratios keeps the whole object inside the parent: 100x50 in 300x100 gives
// min(3, 2) = 2, so small objects are enlarged too. An object with a zero side keeps its scale.
void scaleToParent(platform::Object& o) {
    const platform::Object& p = *o.parent();
    if (o.w() == 0 || o.h() == 0) return;
    double s = std::min(p.w() / o.w(), p.h() / o.h());
    o.setScale(s, s);
}

platform::Object& parentOf(platform::Object& o) {
    if (!o.parent()) throw platform::ScriptError("centerObject: the object has no parent");
    return *o.parent();
}

}  // namespace

void delayedDestroy(platform::Object& object, double delay) {
    // The object may be destroyed by other code before the delay is over; the reference then
    // yields null and the call does nothing.
    platform::ObjectRef ref = object.ref();
    game::platform().scenes.delayedCall(
        delay,
        [ref] {
            if (platform::Object* o = ref.get()) o->destroy();
        },
        platform::SceneManager::CallKind::Program);
}

void delayedAnimatorDestroy(platform::Object& animator, double delay) {
    platform::ObjectRef ref = animator.ref();
    event::EventPtr e = event::genDelayedEvent({.f =
                                                    [ref](event::Params&) {
                                                        if (platform::Object* o = ref.get())
                                                            o->destroy();
                                                    },
                                                .delay = delay});
    // Type and pausable are set before the event is added, so it never runs with the defaults.
    e->type = event::EventType::system;
    e->pausable = false;
    event::addUpdateEvent(e);
}

std::string getSimpleCompoundLocalizedText(const std::string& base_key,
                                           const std::string& placeholder,
                                           const std::string& addition_key) {
    std::string text = game::platform().texts.get(base_key, chapter());
    // With no placeholder there is nothing to replace, and the addition key is not looked up.
    if (placeholder.empty()) return text;
    return replaceAll(std::move(text), placeholder,
                      game::platform().texts.get(addition_key, chapter()));
}

std::string getInputSpecificTextKey(const std::string& base_key) {
    if (game::platform().device.idiom() == "pc") return base_key;
    std::string touch = base_key + "_TOUCH";
    return game::platform().texts.exists(touch, chapter()) ? touch : base_key;
}

namespace util {

void centerObject(platform::Object& object, bool resizeToFit, bool scaleToFit, double offsetX,
                  double offsetY) {
    // Called only for its exception: an object without a parent raises before anything is changed.
    parentOf(object);
    // The two modes exclude each other: with both flags true the object is neither resized nor
    // scaled, only placed.
    fitAndPlace(object, resizeToFit && !scaleToFit, offsetX, offsetY);
    if (scaleToFit && !resizeToFit) scaleToParent(object);
}

void centerObject_new(platform::Object& object, bool resizeToFit, bool scaleToFit, double offsetX,
                      double offsetY, bool scaleToFitInByPercent,
                      std::optional<double> edgePercentage) {
    platform::Object& p = parentOf(object);
    // Percent mode counts only when it is the sole mode asked for. Together with either other flag
    // it switches all fitting off, and the object is just placed.
    bool percent = scaleToFitInByPercent && !resizeToFit && !scaleToFit;
    if (!percent) {
        bool other = !scaleToFitInByPercent;
        fitAndPlace(object, other && resizeToFit && !scaleToFit, offsetX, offsetY);
        if (other && scaleToFit && !resizeToFit) scaleToParent(object);
        return;
    }
    if (!edgePercentage)
        throw platform::ScriptError("centerObject_new: percent mode needs an edge percentage");
    // The sign is dropped and the cap keeps the factor within 0 to 1: 20 and -20 both give 0.8,
    // 150 gives 0. In a 200x100 parent 0.8 makes the object 160x80 at (20, 10), plus the offsets.
    // Its own proportions are not kept.
    double keep = 1 - std::min(std::abs(*edgePercentage), 100.0) / 100;
    double w = p.w() * keep, h = p.h() * keep;
    object.setSize(w, h);
    // An earlier scale would multiply the new size, so it is reset.
    object.setScale(1, 1);
    object.set("pivot_x", w / 2);
    object.set("pivot_y", h / 2);
    object.setPosition((p.w() - w) / 2 + offsetX, (p.h() - h) / 2 + offsetY);
}

void centerObjectInParent(platform::Object& object) {
    platform::Object& p = parentOf(object);
    std::string image = object.text("image");
    if (!image.empty() && game::platform().images.exists(image)) {
        platform::ImageSize size = game::platform().images.size(image);
        double iw = size.w, ih = size.h;
        double longer = std::max(iw, ih);
        // The image's longer side is measured against the parent's shorter side: 400x200 in a
        // 300x100 parent gives 100 / 400 = 0.25, so 100x50. A factor of 1 or more means the
        // image's natural size, never an enlargement. An image of size 0 takes factor 1, which
        // avoids the division.
        double scale = longer > 0 ? std::min(p.w(), p.h()) / longer : 1;
        if (scale < 1)
            object.setSize(iw * scale, ih * scale);
        else
            object.setSize(iw, ih);
    }
    // Reads the size back from the object, so this also serves an object without a known image,
    // which keeps the size it had.
    object.setPosition((p.w() - object.w()) / 2, (p.h() - object.h()) / 2);
}

void centerObjectHorizontal(platform::Object& object, const platform::Object& parent) {
    object.setPosition(parent.w() / 2 - object.w() / 2, object.y());
}

void centerObjectVertical(platform::Object& object, const platform::Object& parent) {
    object.setPosition(object.x(), parent.h() / 2 - object.h() / 2);
}

void triggerLayoutAnimators(platform::Object& object, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (platform::Object* child = object.child(name)) child->set("enabled", true);
}

std::string strToCamel(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // std::tolower and std::toupper are undefined for negative values, which a plain char
        // above 127 can have.
        unsigned char c = static_cast<unsigned char>(out[i]);
        out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

std::string strUnderscoreToPascalCase(const std::string& text) {
    std::string out;
    // Each part is capitalised and the rest of it lowered, and empty parts add nothing:
    // "MY_big__word" becomes "MyBigWord".
    for (const std::string& part : splitAt(text, '_')) out += strToCamel(part);
    return out;
}

bool tableHasValue(const platform::Table& table, const platform::Value& value) {
    for (const auto& [key, v] : table.entries())
        if (v == value) return true;
    return false;
}

bool tableContainsValue(const platform::Table& table, const platform::Value& value) {
    return tableHasValue(table, value);
}

std::optional<platform::Table> getObjectTagValues(const platform::Object& object) {
    if (object.tag().empty()) return std::nullopt;
    platform::Table result;
    for (const std::string& entry : splitAt(object.tag(), ';')) {
        std::vector<std::string> parts = splitAt(entry, ':');
        // Only the first two pieces of an entry count: "a:b:c" sets a to "b". Values stay texts,
        // and a later entry with the same key is set over the earlier one.
        if (parts.size() > 1)
            result.set(parts[0], parts[1]);
        else
            result.set(parts[0], true);
    }
    return result;
}

}  // namespace util
