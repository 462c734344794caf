// The garden's close-ups on the game's data, each opened by its picture: the entrance's code
// lock (its code the note's digits, the dials turning and kept, the first wrong dial for the
// hints, the door opening on the click that completes the code), the angel statue's hand and
// the owl's drop, the rock's try, combiner and stone, the rope swing, the fountain's paper
// and the jack-in-the-box's note.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/chapters/chapter3/scenes/garden_zooms.h"
#include "game/foundation/objects/scene_action.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

using platform::Value;

constexpr const char* kGarden = "chapter3.Garden";
constexpr const char* kEntrance = "zoomentrance/zoom_entrance";
constexpr const char* kAngel = "zoomangelstatue/zoom_angel_statue";
constexpr const char* kRock = "zoomrock/zoom_rock";
constexpr const char* kSwing = "zoomropeswing/zoom_rope_swing";
constexpr const char* kFountain = "zoomfountain/zoom_fountain";
constexpr const char* kJack = "zoomjackinthebox/zoom_jack_in_the_box";
const char* const kSlots[] = {"ge_slot_01", "ge_slot_02", "ge_slot_03", "ge_slot_04"};
const char* const kDials[] = {"3B5AD8", "2993D7", "29A0D7", "29B5D7"};

class GardenZoomsTest : public testing_support::Chapter3SceneTest {
protected:
    // The garden entered with the close-up of that picture open at once.
    void openZoom(const std::string& image) {
        zoom_scene::setActiveZoomScene(image);
        enter(kGarden);
        ASSERT_EQ(zoom_scene::activeZoomScene(), image);
    }
    void dials(const std::vector<int>& digits) {
        for (int d = 0; d < 4; ++d) set(kSlots[d], digits[d]);
    }
    std::vector<int> code() {
        const auto c = chapter3::garden::entranceCode();
        return {c[0], c[1], c[2], c[3]};
    }
    Value incorrectAmp() {
        return platform().scenes.current()->ns().get("getIncorrectCodeAmp").call({});
    }
    bool holds(const std::string& item) { return platform().inventory.has(item); }
};

// The man's note shows the code's four digits in order; the dials start elsewhere.
TEST_F(GardenZoomsTest, TheNoteShowsTheCodesDigitsAndTheDialsStartOffIt) {
    const std::string note =
        platform().texts.get("ui.DIARY_HO_MANSION_CODE_NOTE_ADDITION", "chapter3");
    std::vector<int> shown;
    for (char c : note)
        if (std::isdigit(static_cast<unsigned char>(c))) shown.push_back(c - '0');
    EXPECT_EQ(shown, code()) << note;
    std::vector<int> start;
    for (const char* slot : kSlots) start.push_back(static_cast<int>(var(slot)));
    EXPECT_NE(start, code());
}

TEST_F(GardenZoomsTest, TheFirstWrongDialIsTheHintsAndNoneBeforeAnyDialIsBuilt) {
    enter(kGarden);
    EXPECT_TRUE(incorrectAmp().isNil()) << "no dial built yet";
    set("garden_jack_man_note_read", 1);
    const std::vector<int> right = code();
    auto wrong = [](int d) { return (d + 1) % 10; };
    struct Case {
        const char* what;
        std::vector<int> digits;
        const char* amp;  // "" for none
    };
    for (const Case& c :
         {Case{"dials 1 and 3 wrong",
               {wrong(right[0]), right[1], wrong(right[2]), right[3]},
               "3B5AD8"},
          Case{"only dial 4 wrong", {right[0], right[1], right[2], wrong(right[3])}, "29B5D7"},
          Case{"only dial 2 wrong", {right[0], wrong(right[1]), right[2], right[3]}, "2993D7"}}) {
        dials(c.digits);
        openZoom(kEntrance);
        EXPECT_EQ(incorrectAmp().toString(), c.amp) << c.what;
        enter("chapter3.AbandonedMansion");
    }
    // The garden opens the close-up again; closed, its dials are gone and none is asked about.
    enter(kGarden);
    zoom_scene::close();
    ASSERT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 3));
    frames(120);  // the close-up fades out and goes
    EXPECT_TRUE(incorrectAmp().isNil()) << "the dials went with the close-up";
    // All four right: none, and the door opens (here at the build, the code tested on a click).
    dials(right);
    openZoom(kEntrance);
    EXPECT_TRUE(incorrectAmp().isNil());
}

// Before the note the lock only comments; after it each click turns a dial by one (9 to 0),
// the digits stay over a close and a restart, a wrong code says nothing and the click that
// completes the code opens the door.
TEST_F(GardenZoomsTest, TheDialsTurnAfterTheNoteAndTheRightCodeOpensTheDoor) {
    openZoom(kEntrance);
    for (const char* dial : kDials) EXPECT_FALSE(bound(dial)) << "before the note";
    ASSERT_TRUE(click("2AA52C"));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_GARDEN_ENTRANCE_NO_CODE"));
    const std::vector<int> right = code();
    set("garden_jack_man_note_read", 1);
    dials({9, right[1], right[2], (right[3] + 9) % 10});
    zoom_scene::close();
    ASSERT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 3));
    openZoom(kEntrance);
    ui::dismissSay(1000);
    frames(5);
    const std::string said = ui::lastSaid();
    ASSERT_TRUE(click("3B5AD8"));
    EXPECT_EQ(var("ge_slot_01"), 0) << "9 turns to 0";
    EXPECT_TRUE(free()) << "a wrong code gives the clicks back";
    frames(30);
    EXPECT_EQ(ui::lastSaid(), said) << "and says nothing";
    while (var("ge_slot_01") != right[0]) ASSERT_TRUE(click("3B5AD8"));
    // Kept over a close and over a restart (the digits are persisted).
    zoom_scene::close();
    ASSERT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 3));
    enter("chapter3.AbandonedMansion");
    openZoom(kEntrance);
    EXPECT_EQ(var("ge_slot_01"), right[0]);
    EXPECT_EQ(incorrectAmp().toString(), "29B5D7");
    ASSERT_TRUE(click("29B5D7"));
    EXPECT_TRUE(platform().scenes.isLocked()) << "the door opening";
    ASSERT_TRUE(until([&] { return var("garden_entrance_unlocked_door") == 1; }, 10));
    ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomActive(); }, 5));
    ASSERT_TRUE(click("E416B3"));
    EXPECT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter3.MansionHall"; }, 3));
}

// The lasso pulls the hand off in one locked sequence into the garden's owl drop.
TEST_F(GardenZoomsTest, TheLassoPullsTheHandOffAndTheOwlDropsInTheGarden) {
    openZoom(kAngel);
    ASSERT_TRUE(click("AD739F"));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_GARDEN_STATUE_HAND_TOO_HIGH"));
    platform().inventory.add("lasso_rope");
    platform().inventory.select("lasso_rope");
    ASSERT_TRUE(click("AD739F"));
    EXPECT_FALSE(holds("lasso_rope"));
    for (int f = 0; f < 1200 && var("garden_owl_symbol_dropped") != 1; ++f) {
        EXPECT_TRUE(platform().scenes.isLocked()) << "frame " << f;
        frames(1);
    }
    EXPECT_EQ(var("garden_statue_hand_ripped_off"), 1);
    EXPECT_EQ(var("garden_owl_symbol_dropped"), 1);
    ASSERT_TRUE(until([&] { return free(); }, 2));
    EXPECT_FALSE(zoom_scene::isZoomActive());
}

// The stone tried, then the combiner of the chisel and the hammer; its -1 plays the stone's
// removal at the next opening after a restart, and the rhombus can then be taken.
TEST_F(GardenZoomsTest, TheRockIsTriedThenOpenedByItsCombinerEvenAfterARestart) {
    openZoom(kRock);
    EXPECT_EQ(object("ho_rhombus_shape")->get("hit_test").toString(), "disabled");
    ASSERT_TRUE(click("4412B2"));
    ASSERT_TRUE(until([&] { return var("garden_rock_check_loose_stone") == 1; }, 5));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_GARDEN_ROCK_LOOSE"));
    ASSERT_TRUE(until([&] { return free(); }, 2));
    auto combiner = sceneActionOf("4412B2");
    ASSERT_NE(combiner, nullptr);
    EXPECT_EQ(combiner->cursor, "look") << "the combiner's ring";

    set("garden_rock_remove_loose_stone", -1);  // the combiner done, the game left
    enter("chapter3.AbandonedMansion");
    openZoom(kRock);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(bound("4412B2"));
    ASSERT_TRUE(until([&] { return var("garden_rock_remove_loose_stone") == 1; }, 15));
    ASSERT_TRUE(until([&] { return free(); }, 2));
    EXPECT_EQ(object("rock")->alpha(), 0);
    EXPECT_EQ(object("ho_rhombus_shape")->get("z_order").asNumber(), 110);
}

TEST_F(GardenZoomsTest, TheRopeSwingHoldsTheLassoUntilItIsTaken) {
    set("garden_swing_cut", 1);
    openZoom(kSwing);
    ASSERT_NE(object("ho_lasso_rope"), nullptr);
    set("garden_swing_ho_lasso_rope_taken", 1);
    platform().scenes.reset();
    frames(2);
    EXPECT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 3));
}

// The paper writes its flag and unlocks its entry silently in one frame, before or after the
// fountain is drained (the walkthrough sees the journal open on it).
TEST_F(GardenZoomsTest, TheFountainsPaperIsTakenBeforeOrAfterTheFountainIsDrained) {
    for (double dry : {0.0, 1.0}) {
        set("garden_fountain_diary_sewers_paper_taken", 0);
        set("garden_pump_water_from_fountain", dry);
        openZoom(kFountain);
        platform::Object* paper = object("diary_sewers");
        ASSERT_NE(paper, nullptr);
        paper->raise("Click");
        EXPECT_EQ(var("garden_fountain_diary_sewers_paper_taken"), 1) << "dry " << dry;
        EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("sewers_barrel")) << "dry " << dry;
        EXPECT_TRUE(platform().scenes.isLocked()) << "dry " << dry << ": the flight";
        EXPECT_EQ(object("diary_sewers")->alpha(), 0) << "dry " << dry;
        enter("chapter3.AbandonedMansion");
        platform().scenes.unlock();
        set("diaryUnlockedEntries", Value(""));
    }
}

// The strings cut with the razor, the box opened, the note read (the walkthrough holds the
// journal open on it and hears the comment once it is closed).
TEST_F(GardenZoomsTest, TheJackInTheBoxIsCutOpenedAndGivesTheNote) {
    openZoom(kJack);
    ASSERT_TRUE(click("D50032"));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_JACK_BOX_NEED_RAZOR_TO_OPEN"));
    platform().inventory.add("razor");
    platform().inventory.select("razor");
    ASSERT_TRUE(click("D50032"));
    ASSERT_TRUE(until([&] { return free(); }, 10));
    EXPECT_EQ(var("garden_jack_cut_strings_with_razor"), 1);
    EXPECT_TRUE(holds("razor")) << "the swing still to cut";
    ASSERT_TRUE(click("D50032"));
    ASSERT_TRUE(until([&] { return var("garden_jack_open_the_box") == 1 && free(); }, 10));
    object("message_from_the_man")->raise("Click");
    EXPECT_EQ(var("garden_jack_man_note_read"), 1);
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("mansion_code_note"));
    EXPECT_TRUE(platform().scenes.isLocked()) << "the flight";
    EXPECT_EQ(object("message_from_the_man")->alpha(), 0);
}

}  // namespace
