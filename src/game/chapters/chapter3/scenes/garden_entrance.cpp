// The garden's entrance: four dials that turn one digit a click, tested after each click
// against the code of the man's note; the right code swings the door open into the hall.
#include <memory>
#include <vector>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/garden_zooms.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/derived_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace chapter3::garden {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;

// Read through the data folder by entranceCode(), which parses it anew on each call.
constexpr const char* kCodeFile = "chapters/chapter3/scenes/Garden/entrance_code.json";
// kDialX, kDialVars and kDialColors are parallel: index 0 to 3 means the same dial in each and in
// the code's array, so a change of order or length has to be made in all of them and in kDials.
constexpr double kDialX[] = {174, 260, 390, 477};
constexpr double kDialY = 227;
constexpr int kDialZ = 5;
constexpr int kDials = 4;
const scenekit::Var kDialVars[] = {var::ge_slot_01, var::ge_slot_02, var::ge_slot_03,
                                   var::ge_slot_04};
const scenekit::Color kDialColors[] = {color::ge_dial_1, color::ge_dial_2, color::ge_dial_3,
                                       color::ge_dial_4};

// The digit repeats what the dial's variable holds, so that incorrectCodeAmp can judge the dials
// as last built or turned. entranceBody fills it and turnDial keeps it in step with the variable.
struct Slot {
    ObjectRef image;
    int digit = 0;
};
// The dials of the zoom's latest build, in order; empty until it is first built.
std::vector<Slot>& slots() {
    // The list outlives the close-up whose images it refers to, which is why showDigits tests an
    // image before using it and incorrectCodeAmp tests the first one.
    static std::vector<Slot> built;
    return built;
}

// The layout's pictures of the ten digits.
using Digits = std::array<ObjectRef, 10>;

// The variable is the lasting record of a dial; the boxes are rebuilt from it with every build of
// the zoom.
int persistedDigit(int dial) {
    return static_cast<int>(number(kDialVars[dial]));
}

// Each dial shows its persisted digit in the picture of that digit.
void showDigits(const Digits& digits) {
    for (int dial = 0; dial < static_cast<int>(slots().size()); ++dial) {
        // The remainder keeps a stored value of 10 or more inside the table: 13 would show the
        // picture of 3.
        const ObjectRef& digit = digits[persistedDigit(dial) % 10];
        // Only the picture is exchanged, the box itself stays. A dial or digit picture that is
        // missing leaves the dial as it was.
        if (slots()[dial].image && digit) slots()[dial].image->set("image", digit->get("image"));
    }
}

// Judges the variables, not the slots, so a new digit has to be written before this is asked. A
// faulty code file throws from here through entranceCode().
bool codeIsRight() {
    const std::array<int, 4> code = entranceCode();
    for (int dial = 0; dial < kDials; ++dial)
        if (persistedDigit(dial) != code[dial]) return false;
    return true;
}

// The right code: the dials pulse and fade one after another, then the door swings open
// about its right edge, the lock going with it.
void openTheDoor(ObjectRef door, ObjectRef lock) {
    // The steps run after this function has returned, so they get their own copy of the references
    // and do not depend on slots(), which the next build clears.
    std::vector<ObjectRef> dials;
    for (const Slot& slot : slots()) dials.push_back(slot.image);
    scenekit::Sequence()
        .then([] { scenekit::sound("unlock_sorta"); })
        .play([dials] {
            ObjectRef last;
            for (int k = 0; k < static_cast<int>(dials.size()); ++k) {
                const ObjectRef dial = dials[k];
                if (!dial) continue;
                // The delay grows with the dial, 0.1 for the first up to 0.4 for the fourth, which
                // makes the pulses run along the row. Half a sine period takes the scale from 1 to
                // 0.9 and back to 1.
                Table pulse{
                    {1, Value(dial)},    {"func", "sine"}, {"periods", 0.5},         {"offset", 1},
                    {"amplitude", -0.1}, {"speed", 1},     {"delay", (k + 1) / 10.0}};
                attachScalerXY(pulse);
                last = dial;
            }
            return last;
        })
        .play([dials] {
            ObjectRef last;
            // The fades share one speed and are started in one pass; the last one is handed back
            // to the sequence.
            for (const ObjectRef& dial : dials)
                last = scenekit::fadeOut(dial, const_::ANIM_SPEED_NORMAL);
            return last;
        })
        .play([door, lock] {
            if (!door) return door;
            scenekit::sound("old_door_short");
            // As a child of the door the lock follows its scaling and shift. This has to come
            // before the animators are attached.
            if (lock) reparentObject(*lock, door.get());
            // With the pivot at the door's full width, the scaling leaves the right edge in place
            // and moves the left one.
            door->set("pivot_x", door->w());
            // A quarter sine period ends at its peak, so x scale ends at 1 - 0.01 = 0.99, y scale
            // at 1.05 and the shift at 20. entranceBody sets the same values for an open door;
            // change both together, or the door jumps at the reset.
            Table scale_x{{1, Value(door)}, {"func", "sine"},     {"periods", 0.25},
                          {"offset", 1},    {"amplitude", -0.01}, {"speed", 0.2}};
            Table move_x{{1, Value(door)},
                         {"func", "sine"},
                         {"periods", 0.25},
                         {"amplitude", 20},
                         {"speed", 0.2}};
            Table scale_y{{1, Value(door)}, {"func", "sine"},    {"periods", 0.25},
                          {"offset", 1},    {"amplitude", 0.05}, {"speed", 0.2}};
            attachScalerX(scale_x);
            attachMoverX(move_x);
            return attachScalerY(scale_y);
        })
        .write(var::garden_entrance_unlocked_door, 1)
        .unlockAndReset();
}

// A click on a dial turns it on by one, 9 to 0; the code is tested after every click.
void turnDial(const Digits& digits, int dial, ObjectRef door, ObjectRef lock) {
    // Held while the click is worked out. A wrong code releases it below; the right one keeps it
    // until the end of openTheDoor's sequence.
    game::platform().scenes.lock();
    const int next = (persistedDigit(dial) + 1) % 10;
    // Written first, because showDigits and codeIsRight both read the digit back from the
    // variable.
    scenekit::write(kDialVars[dial], next);
    if (dial < static_cast<int>(slots().size())) slots()[dial].digit = next;
    showDigits(digits);
    scenekit::sound("metal_rotate");
    if (!codeIsRight()) {
        game::platform().scenes.unlock();
        return;
    }
    openTheDoor(std::move(door), std::move(lock));
}

}  // namespace

// The checks go from the outside in: an object, then the key, an array and its size, so that no
// element is touched before it is known to exist.
std::array<int, 4> entranceCode() {
    const platform::DataFolder& data = game::platform().data;
    const platform::Json json = platform::readJsonFile(data, kCodeFile);
    // The resolved path serves only to name the file in the errors.
    const std::string file = data.resolve(kCodeFile).string();
    if (!json.is_object() || !json.contains("code") || !json["code"].is_array() ||
        json["code"].size() != kDials)
        throw platform::DataError(file, 1, "code: four digits wanted");
    std::array<int, 4> code{};
    for (int dial = 0; dial < kDials; ++dial) {
        const platform::Json& digit = json["code"][dial];
        // The type is tested before the value is taken, so a digit written as text or as 4.0 is
        // refused, not converted.
        if (!digit.is_number_integer() || digit.get<int>() < 0 || digit.get<int>() > 9)
            throw platform::DataError(file, 1, "code: a digit from 0 to 9 wanted");
        code[dial] = digit.get<int>();
    }
    return code;
}

std::string incorrectCodeAmp() {
    // The dials of a close-up gone since (closed, or of an earlier game) are asked no more.
    if (slots().empty() || !slots().front().image) return {};
    const std::array<int, 4> code = entranceCode();
    // Goes from left to right and stops at the first difference: for a code of 1 2 3 4 and dials
    // at 1 2 9 0 the answer is the third dial's colour, though the fourth is wrong too.
    for (int dial = 0; dial < static_cast<int>(slots().size()); ++dial)
        if (slots()[dial].digit != code[dial]) return std::string(kDialColors[dial].hex);
    return {};
}

void entranceBody(scenekit::ZoomBody& zoom) {
    const ObjectRef container = zoom.obj("background")->parent();
    // Emptied before the new boxes are added, or the dials of the previous build would stay in
    // front and shift every index.
    slots().clear();
    for (int dial = 0; dial < kDials; ++dial) {
        // The boxes take no hits themselves; clicks on a dial are bound by its colour at the end
        // of this function. They have no picture until showDigits gives them one.
        Table box{{"parent", Value(container)},
                  {"x", kDialX[dial]},
                  {"y", kDialY},
                  {"w", 70},
                  {"h", 90},
                  {"z_order", kDialZ},
                  {"hit_test", "disabled"}};
        slots().push_back({ImageBox(box), persistedDigit(dial)});
    }
    const bool note_read = number(var::garden_jack_man_note_read) == 1;
    const bool open = number(var::garden_entrance_unlocked_door) == 1;
    // Until the note is read, the plain action map is made transparent and the one for the unread
    // note opaque, to match the single colour bound below.
    if (!note_read) {
        zoom.obj("entrance_amp")->setAlpha(0);
        zoom.obj("entrance_note_amp")->setAlpha(255);
    }
    const ObjectRef door = zoom.obj("door_right"), lock = zoom.obj("lock_right");
    // Sets at once the pose in which openTheDoor's animation ends. The early return leaves the
    // dials without pictures and the lock without clicks.
    if (open) {
        reparentObject(*lock, door.get());
        door->set("pivot_x", door->w());
        door->setPosition(door->x() + 20, door->y());
        door->setScale(0.99, 1.05);
        return;
    }
    Digits digits;
    for (int d = 0; d < 10; ++d) digits[d] = zoom.obj("number_" + std::to_string(d));
    showDigits(digits);
    // Without the note the lock only draws a remark: no dial is bound, so the code cannot be
    // entered by chance.
    if (!note_read) {
        zoom.on(color::ge_lock_no_code, zoom.say("COMMENT_GARDEN_ENTRANCE_NO_CODE"));
        return;
    }
    for (int dial = 0; dial < kDials; ++dial)
        zoom.on(
            kDialColors[dial],
            zoom.run([digits, dial, door, lock] { turnDial(digits, dial, door, lock); }, "use"));
}

}  // namespace chapter3::garden
