// The hints from the abandoned mansion's gates to its front door: the screwdriver under the
// gates, the two clocks, the elephant's tusk and the plate's swan, the gates' lock, then the
// garden's fountain, the sewer's barrel, the jack-in-the-box and the door's dials.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/hints.h"
#include "game/runtime/zoom_scene.h"

namespace chapter3::hints {

namespace {

// Paths of the close-ups these hints point into. The scene that makes a close-up names it by the
// same string, and entranceDial compares one with the zoom scene now open, so a renamed image must
// change on both sides.
constexpr const char* kBelowGates = "zoombelowgates/zoom_below_gates";
constexpr const char* kLeftClock = "zoomleftclock/zoom_left_clock";
constexpr const char* kRightClock = "zoomrightclock/zoom_right_clock";
constexpr const char* kMailbox = "zoommailbox/zoom_mailbox";
constexpr const char* kElephantStatue = "zoomelephantstatue/zoom_elephant_statue";
constexpr const char* kPlate = "zoomplate/zoom_plate";
constexpr const char* kDoorMechanism = "zoomdoormechanism/zoom_door_mechanism";
constexpr const char* kFountain = "zoomfountain/zoom_fountain";
constexpr const char* kBarrel = "zoombarrel/zoom_barrel";
constexpr const char* kJackInTheBox = "zoomjackinthebox/zoom_jack_in_the_box";
constexpr const char* kEntrance = "zoomentrance/zoom_entrance";

// The sewers' paper in the fountain's close-up.
constexpr platform::Point kFountainPaper{270, 370};

// Walks the puzzle in playing order and answers with the first step not yet done, or with nothing
// once the gates are unlocked. Flags are compared with 0, so a step still at -1, written but with
// its motion yet to play, already counts as done.
Answer GH_openAbandonedMansionGates() {
    if (number(var::zbg_ho_screwdriver_taken) == 0) {
        if (number(var::am_ho_broken_branch_taken) == 0) return hint::guideTo("AbandonedMansion");
        if (number(var::zbg_screwdriver_pulled_closer) == 0)
            return zoom(color::am_gates, kBelowGates, "broken_branch", color::zbg_screwdriver);
        return spark(color::am_gates);
    }
    // A clock just solved holds -1 until the road scene has shown its half of the lock opening;
    // that is not 0, so the hint is already on the right clock.
    if (number(var::abandoned_mansion_minigame_01_solved) == 0) {
        if (number(var::zlc_removed_screw) == 0)
            return zoom(color::am_left_clock, kLeftClock, "screwdriver_2", color::zlc_clock);
        if (number(var::zlc_opened_hatch) == 0)
            return zoom(color::am_left_clock, kLeftClock, std::nullopt, color::zlc_clock);
        // The swan symbol is asked for before the clock's own puzzle, because the plate's first
        // hatch needs it later.
        if (number(var::zlc_ho_swan_symbol_taken) == 0) return spark(color::am_left_clock);
        return zoom(color::am_left_clock, kLeftClock, std::nullopt, color::zlc_clock);
    }
    if (number(var::abandoned_mansion_minigame_02_solved) == 0) {
        if (number(var::zrc_removed_screw) == 0)
            return zoom(color::am_right_clock, kRightClock, "screwdriver_2", color::zrc_clock);
        return zoom(color::am_right_clock, kRightClock, std::nullopt, color::zrc_clock);
    }
    if (number(var::zp_ho_gates_key_taken) == 0) {
        if (number(var::mansion_elephant_tusk_placed) == 0) {
            // The close-up is offered only while the mailbox is shut. With the tusk at 0 and the
            // mailbox at -1 or 1, this test fails and the next one sparkles the mailbox instead.
            if (number(var::zmb_ho_tusk_taken) == 0 && number(var::mansion_mailbox_opened) == 0)
                return zoom(color::am_mailbox, kMailbox, std::nullopt, color::zmb_mailbox);
            if (number(var::zmb_ho_tusk_taken) == 0) return spark(color::am_mailbox);
            return zoom(color::am_elephant_statue, kElephantStatue, "tusk", color::zes_statue);
        }
        if (number(var::mansion_plate_hatch01_swan_placed) == 0)
            return zoom(color::am_plate, kPlate, "swan_symbol", color::zp_hatches);
        // The swan is in place but the key behind its hatch is not yet taken, so no item is named.
        return spark(color::am_plate);
    }
    if (number(var::mansion_zdm_gates_unlocked) == 0)
        return zoom(color::am_gates, kDoorMechanism, "gates_lock_element", color::zdm_mechanism);
    return std::nullopt;
}

// The door's dials: the first one set wrong, asked of the entrance's close-up while it is
// open; the first dial otherwise.
std::string entranceDial() {
    const std::string first(color::ge_dial_1.hex);
    // The scene is asked only when both hold; anywhere else the first dial is the answer and no
    // question is sent.
    if (hint::getCurrentSceneName() != "Garden" || zoom_scene::activeZoomScene() != kEntrance)
        return first;
    const std::optional<platform::Value> wrong = askScene("getIncorrectCodeAmp");
    // No answer, or one that is not text, falls back to the first dial, so the caller gets a
    // usable colour either way.
    return wrong && wrong->isText() ? std::string(wrong->asText()) : first;
}

Answer GH_unlockMansion() {
    // Tested before the item flags, so an unlocked door ends this hint whatever else was left
    // undone.
    if (number(var::garden_entrance_unlocked_door) != 0) return std::nullopt;
    if (number(var::zb_ho_razor_taken) == 0) {
        // The sewers' paper comes before the barrel: until it is taken the hint stays on the
        // fountain and aims at a fixed point instead of a colour.
        if (number(var::garden_fountain_diary_sewers_paper_taken) == 0)
            return zoom(color::garden_fountain, kFountain, std::nullopt, kFountainPaper, true);
        return zoom(color::as_barrel, kBarrel, std::nullopt, color::zb_barrel);
    }
    if (number(var::garden_jack_man_note_read) == 0) {
        if (number(var::garden_jack_cut_strings_with_razor) == 0)
            return zoom(color::garden_jack_in_the_box, kJackInTheBox, "razor", color::gj_box);
        if (number(var::garden_jack_open_the_box) == 0)
            return zoom(color::garden_jack_in_the_box, kJackInTheBox, std::nullopt, color::gj_box);
        // Once the box is open the target changes from the closed box's colour to the opened
        // one's, until the note is read.
        return zoom(color::garden_jack_in_the_box, kJackInTheBox, std::nullopt,
                    color::gj_box_opened);
    }
    // The dial is worked out anew on each call, so the hint moves on as the player corrects the
    // code.
    return zoom(color::garden_entrance, kEntrance, std::nullopt, entranceDial());
}

}  // namespace

// The tests have internal linkage, so this list is their only way out of the file; a new one must
// be added here to be reached.
std::vector<hint::GuidedTest> gatesTests() {
    return {
        {"GH_openAbandonedMansionGates", GH_openAbandonedMansionGates},
        {"GH_unlockMansion", GH_unlockMansion},
    };
}

}  // namespace chapter3::hints
