/*
 * Puts a clickable picture with a hit region into a scene and turns the first click on either into
 * a stored take, followed by a flash, particles and an event. The persisted list under kVariable
 * is what decides whether an item is taken: queries and changes read it anew, and a change writes
 * the whole list back. A click records the take before it animates, so the take stands even if the
 * animation is cut short. Later builds then find the id in the list and place nothing.
 */
#include "game/gameplay/collectibles.h"

#include <stdexcept>
#include <utility>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/foundation/state/input_mode.h"
#include "game/gameplay/persisted_records.h"
#include "platform/error.h"
#include "platform/object.h"

namespace collectibles {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr double kFlashSpeed = 3;
constexpr double kParticleLife = 3;

// Cuts at the first slash only: "stage/collectible_stage" gives "collectible_stage", "a/b/c" gives
// "b/c", and a name without a slash comes back whole.
std::string slotName(const std::string& image) {
    const std::size_t slash = image.find('/');
    return slash == std::string::npos ? image : image.substr(slash + 1);
}

bool fingerInput() {
    return ui::inputState().INPUT_DEVICE == "touch" || game::platform().device.idiom() != "pc";
}

// The changer takes a start and a signed distance instead of an end value: going from alpha 255 to
// 0 passes offset 255 and amplitude -255.
void fade(Object& object, double to) {
    Table params{{1, Value(object.ref())},
                 {"func", "linear"},
                 {"offset", object.alpha()},
                 {"amplitude", to - object.alpha()},
                 {"speed", kFlashSpeed}};
    attachAlphaChanger(params);
}

// Two numbers of a "a,b" text; anything else is a scene's fault, named.
std::pair<double, double> pairOf(const std::string& text, const char* what) {
    const std::size_t comma = text.find(',');
    // stod's invalid_argument and out_of_range both derive from logic_error, so a missing comma, a
    // non-number and an oversized number all end in the one ScriptError below.
    try {
        std::size_t end_a = 0, end_b = 0;
        if (comma == std::string::npos) throw std::invalid_argument(what);
        const double a = std::stod(text.substr(0, comma), &end_a);
        const double b = std::stod(text.substr(comma + 1), &end_b);
        // stod stops quietly at the first character it cannot read, so each half must be used up
        // whole: "12px,5" gives end_a 2 against comma 4 and is refused. "10, 20" passes, because
        // stod skips leading blanks.
        if (end_a == comma && end_b == text.size() - comma - 1) return {a, b};
    } catch (const std::logic_error&) {
    }
    throw platform::ScriptError(std::string("handleCollectibleItem: ") + what +
                                " must be two numbers \"x,y\", got: " + text);
}

ObjectRef placeImage(const CollectibleParams& params) {
    Table image{{"parent", Value(params.parent->ref())},
                {"name", slotName(params.image)},
                {"image", params.image}};
    // A lone x or y is ignored and the text decides both coordinates; with both numbers given, the
    // text is not parsed.
    const auto [x, y] = params.x && params.y ? std::pair{*params.x, *params.y}
                                             : pairOf(params.position, "position");
    image.set("x", x);
    image.set("y", y);
    if (!params.size.empty()) {
        const auto [w, h] = pairOf(params.size, "size");
        image.set("w", w);
        image.set("h", h);
    }
    return ImageBox(image);
}

ObjectRef placeHitRegion(Object& img) {
    Table amp{{"parent", Value(img.ref())}, {"w", img.w()},       {"h", img.h()},
              {"color", "FFFFFF"},          {"shape", "ellipse"}, {"selection_mode", 1}};
    // For fingers a 100 by 50 picture gets a region scaled to 180 by 90; the pivot in the middle
    // makes it grow around the centre and not from a corner.
    if (fingerInput()) {
        amp.set("pivot_x", img.w() / 2);
        amp.set("pivot_y", img.h() / 2);
        amp.set("scale_x", 1.8);
        amp.set("scale_y", 1.8);
    }
    return ActionMap(amp);
}

// The effect on the interface root over the picture, removed a while after the flash (a
// missing effect file runs on the platform's defaults).
ObjectRef startParticles(const Object& img) {
    Object& root = game::platform().tree.root();
    // The effect hangs on the root, so the picture's box is converted to root coordinates. As a
    // child of the picture it would vanish with it before its own time is over.
    const platform::Rect box = img.transformRect({0, 0, img.w(), img.h()}, root);
    Table params{{"parent", Value(root.ref())},
                 {"filename", kTakeParticle},
                 {"x", box.x},
                 {"y", box.y},
                 {"w", box.w},
                 {"h", box.h}};
    return ParticleSystem(params);
}

}  // namespace

std::optional<PlacedCollectible> handleCollectibleItem(const CollectibleParams& params) {
    const bool placed = (params.x && params.y) || !params.position.empty();
    if (params.image.empty() || !placed || !params.parent)
        throw platform::ScriptError(
            "handleCollectibleItem: missing one or more essential param(s).");
    const std::string id = game::platform().scenes.currentChapter() + "." + params.image;
    // Tested before anything is built, so a taken collectible leaves no objects behind.
    if (isCollectibleTaken(id)) return std::nullopt;
    ObjectRef img = placeImage(params);
    ObjectRef amp = placeHitRegion(*img);
    // The hit region takes the clicks over the picture: a click on either is the take.
    auto take = [id, img](Object&, const platform::Args&) {
        // Both handlers run this test, and the next line makes it fail from then on, so a second
        // click during the flash does nothing.
        if (!img || img->hitTest() != platform::HitTest::Enabled) return;
        img->set("hit_test", "disabled_recursive");
        if (recordCollectibleTaken(id)) _animateCollectibleTaken(id, img);
    };
    img->bind("Click", take);
    amp->bind("Click", take);
    return PlacedCollectible{img, amp};
}

std::vector<TakenCollectible> getTakenCollectiblesData() {
    const Table list = persisted_records::read(kVariable);
    std::vector<TakenCollectible> out;
    // List positions start at 1, so length() itself is included. Entries that are not tables are
    // skipped, which can make the result shorter than the stored list.
    for (std::size_t i = 1; i <= list.length(); ++i) {
        const Value record = list.get(i);
        if (!record.isTable()) continue;
        out.push_back({persisted_records::field(record, "id"),
                       static_cast<int>(record.asTable()->get("slotted").asNumber(0))});
    }
    return out;
}

int getTakenCollectiblesCount() {
    return static_cast<int>(getTakenCollectiblesData().size());
}

// find gives a position counted from 1, so 0 is free to mean that no record has this id.
bool isCollectibleTaken(const std::string& id) {
    return persisted_records::find(persisted_records::read(kVariable), id) != 0;
}

std::vector<std::string> getTakenUnslottedCollectibleIds() {
    std::vector<std::string> ids;
    for (const TakenCollectible& record : getTakenCollectiblesData())
        if (record.slotted == 0) ids.push_back(record.id);
    return ids;
}

void markCollectibleSlotted(const std::string& id) {
    Table list = persisted_records::read(kVariable);
    const std::size_t at = persisted_records::find(list, id);
    if (at == 0)
        throw platform::ScriptError("markCollectibleSlotted failed; collectible not found: " + id);
    // The flag is set on the record inside the list read above; it is kept only because that same
    // list is then written back. Marking a slotted item again just stores 1 once more.
    list.get(at).asTable()->set("slotted", 1);
    persisted_records::write(kVariable, list);
}

bool recordCollectibleTaken(const std::string& id) {
    Table list = persisted_records::read(kVariable);
    if (persisted_records::find(list, id) != 0) {
        game::platform().log.warning("WARNING: collectible item " + id + " was already taken!");
        return false;
    }
    list.push(platform::tbl({{"id", id}, {"slotted", 0}}));
    persisted_records::write(kVariable, list);
    return true;
}

void _animateCollectibleTaken(const std::string& id, ObjectRef img) {
    platform::Platform& p = game::platform();
    p.sounds.play(kTakeSound);
    ObjectRef flash = getObjectCopy(
        *img, Table{{"name", img->name() + "_flash"}, {"blend_mode", "add"}, {"alpha", 0}});
    // Reparenting comes before the move, so that 0, 0 is meant in the picture's own coordinates
    // and the flash covers it exactly.
    flash->reparent(*img);
    flash->setPosition(0, 0);
    ObjectRef particles = startParticles(*img);
    fade(*flash, 255);
    // Runs once the flash's fade has ended, so the listeners hear of the take after the flash,
    // while the record has existed since the click.
    event::animationCallback(flash, [id, img, particles] {
        listener::call(listener::eventLists().find("onCollectibleItemTaken"),
                       platform::tbl({{"id", id}}));
        // The picture may be gone by now, for instance when a listener rebuilt the scene, so it is
        // tested after the call and before the fade-out.
        if (!img) return;
        fade(*img, 0);
        event::animationDestructor(img);
        if (particles)
            game::platform().scenes.delayedCall(
                kParticleLife,
                [particles] {
                    // Tested again, since the effect may have been destroyed during the 3 seconds
                    // of waiting.
                    if (particles) particles->destroy();
                },
                platform::SceneManager::CallKind::Program);
    });
}

}  // namespace collectibles
