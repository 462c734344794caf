/*
 * Places an object in the middle of a parent's width and height, after fitting it by size, by
 * scale or by a share of the parent where asked. centerObject and centerObject_new share the two
 * helper steps, size and position first, scale last. The single-axis functions take the parent as
 * an argument; the others read it from the object and throw when it has none.
 */
#include "game/foundation/objects/centring.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/game.h"
#include "platform/error.h"

namespace {

// Resize and place as the first two steps of centerObject.
void fitAndPlace(platform::Object& o, bool resize, double ox, double oy) {
    // Callers must have passed parentOf first, as the parent is used unchecked.
    const platform::Object& p = *o.parent();
    double w = o.w(), h = o.h();
    // Fits the width, then shrinks again if the height is too large: 200 x 100 in a 100 x 40
    // parent becomes 100 x 50, then 80 x 40.
    if (resize && w != 0) {
        h *= p.w() / w;
        w = p.w();
        if (p.h() < h && h != 0) {
            w *= p.h() / h;
            h = p.h();
        }
        o.setSize(w, h);
        o.set("pivot_x", w / 2);
        o.set("pivot_y", h / 2);
    }
    o.setPosition((p.w() - w) / 2 + ox, (p.h() - h) / 2 + oy);
}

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

namespace util {

void centerObject(platform::Object& object, bool resizeToFit, bool scaleToFit, double offsetX,
                  double offsetY) {
    parentOf(object);
    // Asking for both fits cancels both: the object is only placed.
    fitAndPlace(object, resizeToFit && !scaleToFit, offsetX, offsetY);
    if (scaleToFit && !resizeToFit) scaleToParent(object);
}

void centerObject_new(platform::Object& object, bool resizeToFit, bool scaleToFit, double offsetX,
                      double offsetY, bool scaleToFitInByPercent,
                      std::optional<double> edgePercentage) {
    platform::Object& p = parentOf(object);
    bool percent = scaleToFitInByPercent && !resizeToFit && !scaleToFit;
    if (!percent) {
        bool other = !scaleToFitInByPercent;
        fitAndPlace(object, other && resizeToFit && !scaleToFit, offsetX, offsetY);
        if (other && scaleToFit && !resizeToFit) scaleToParent(object);
        return;
    }
    if (!edgePercentage)
        throw platform::ScriptError("centerObject_new: percent mode needs an edge percentage");
    // The percentage is what is cut off, sign ignored: 20 or -20 in a parent 500 wide gives 400,
    // and 100 or more gives 0.
    double keep = 1 - std::min(std::abs(*edgePercentage), 100.0) / 100;
    double w = p.w() * keep, h = p.h() * keep;
    object.setSize(w, h);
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
        // Measures the image's longer side against the parent's shorter one: 400 x 200 in 300 x
        // 100 gives 0.25, so 100 x 50. Smaller images keep their own size.
        double scale = longer > 0 ? std::min(p.w(), p.h()) / longer : 1;
        if (scale < 1)
            object.setSize(iw * scale, ih * scale);
        else
            object.setSize(iw, ih);
    }
    object.setPosition((p.w() - object.w()) / 2, (p.h() - object.h()) / 2);
}

void centerObjectHorizontal(platform::Object& object, const platform::Object& parent) {
    object.setPosition(parent.w() / 2 - object.w() / 2, object.y());
}

void centerObjectVertical(platform::Object& object, const platform::Object& parent) {
    object.setPosition(object.x(), parent.h() / 2 - object.h() / 2);
}

}  // namespace util
