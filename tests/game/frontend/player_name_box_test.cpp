// The name box: the OK rule on the name as typed, the first-time mode, the keys while it
// stands and none after it went, and names cleaned as they are typed.
#include "game/frontend/player_name_box.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/listener.h"
#include "game/frontend/player_profiles.h"
#include "game/frontend/profile_box_fixture.h"

namespace {

using testing_support::clearBoxes;

constexpr int kEsc = 27, kEnter = 13;

// The tests open the box, type into it and read the OK button, the message label or the name
// handed to the callback. Keys reach the box through a handler in the interface's listener lists,
// which has to come and go with the box; several tests check it directly, others by pressing keys
// after the box has gone.
class PlayerNameBoxTest : public box_test::ProfileBoxTest {
protected:
    void open(bool first_time) {
        ui::messageBox({.type = "enterPlayerName",
                        .ok_callback = [this](const std::string& name) { given = name; },
                        .first_time_profile = first_time});
        // The box is built by the frames run here; before them its controls cannot be found.
        settle();
        ASSERT_NE(box("editbox_player_name"), nullptr);
    }
    bool keyHandlerStands() {
        return listener::isRegistered(listener::uiLists().find("onKeyUp"),
                                      ui::kPlayerNameKeyHandler);
    }
    // Empty until OK is accepted, which tells a refused name from an empty one that was passed on.
    std::optional<std::string> given;
};

// Ann, the current player, is refused in any case of letters, so "ANN" fails too. Bob, another
// player, is refused only when typed exactly: "bob" and " Bob" count as new names. Cid comes last
// because the click below accepts what was typed last.
TEST_F(PlayerNameBoxTest, OkTakesOnlyANewNameAsTyped) {
    platform().profiles.create("Bob");
    platform().profiles.create("Ann");  // current
    open(false);
    struct Case {
        const char* name;
        bool ok;
    };
    for (const Case& c : {Case{"Ann", false},
                          {"ANN", false},
                          {"", false},
                          {"   ", false},
                          {"Bob", false},
                          {"bob", true},
                          {" Bob", true},
                          {"Cid", true}}) {
        typeName(c.name);
        EXPECT_EQ(okEnabled(), c.ok) << '"' << c.name << '"';
    }
    box("button_ok")->click();
    EXPECT_EQ(given, "Cid");
    // The handler is gone within the click, before the box itself has closed, so a key pressed in
    // between cannot answer twice.
    EXPECT_FALSE(keyHandlerStands());
    settle();
    EXPECT_FALSE(ui::isMessageBoxActive());
}

TEST_F(PlayerNameBoxTest, ANameRefusedSaysWhy) {
    platform().profiles.create("Bob");
    platform().profiles.create("Ann");  // current
    for (const bool first_time : {false, true}) {
        SCOPED_TRACE(first_time ? "first run" : "another player");
        // Removes the box of the round before, so that open() shows a new one in the other mode.
        clearBoxes();
        open(first_time);
        ASSERT_NE(box("label_name_taken"), nullptr);
        EXPECT_EQ(box("label_name_taken")->text("text_key"), "ui.PLAYER_NAME_TAKEN");
        struct Case {
            const char* name;
            bool told;
        };
        // Blank and empty names are refused without a message, since the label speaks only of
        // names already taken; hence OK needs both no message and a name that is not all blanks.
        for (const Case& c :
             {Case{"Bob", true}, {"ann", true}, {"Cid", false}, {"  ", false}, {"", false}}) {
            typeName(c.name);
            EXPECT_EQ(box("label_name_taken")->visible(), c.told) << '"' << c.name << '"';
            EXPECT_EQ(okEnabled(), !c.told && ui::hasPlayerName(c.name));
        }
    }
}

TEST_F(PlayerNameBoxTest, FirstTimeOffersTheNameSelectedWithoutCancel) {
    open(true);
    EXPECT_EQ(edit().text(), "Player");
    // 6 is the length of "Player": the whole name is selected, so the first key typed replaces it.
    EXPECT_EQ(edit().get("selection").asNumber(), 6);
    EXPECT_TRUE(edit().focused());
    EXPECT_FALSE(box("button_cancel")->visible());
    edit().typeText("Zoe");
    EXPECT_EQ(edit().text(), "Zoe") << "typing replaces the offered name";

    // Counted beforehand, so that the check below measures this one key and not sounds played
    // earlier.
    const std::size_t refused = plays("ui.unavailable");
    key(kEsc);  // the first run's box waits for a name: closed, it would leave no profile
    EXPECT_EQ(ui::activeMessageBoxType(), "enterPlayerName");
    EXPECT_EQ(plays("ui.unavailable"), refused + 1);
    EXPECT_TRUE(keyHandlerStands());
    EXPECT_FALSE(given);
    EXPECT_TRUE(platform().profiles.list().empty());
}

TEST_F(PlayerNameBoxTest, CancelStandsBesideOkAboutTheCentre) {
    open(false);
    const platform::Object& ok = *box("button_ok");
    const platform::Object& cancel = *box("button_cancel");
    const double middle = box("frame")->w() / 2;
    EXPECT_TRUE(cancel.visible());
    // With buttons 100 wide, OK runs from 150 to 50 left of the middle and Cancel starts 50 right
    // of it, a gap of one button's width.
    EXPECT_EQ(ok.x(), middle - 1.5 * ok.w());
    EXPECT_EQ(cancel.x(), middle + 0.5 * ok.w());
}

TEST_F(PlayerNameBoxTest, OffThePcTheBoxStandsHigherForTheKeyboard) {
    open(false);
    const double pc_y = box("frame")->toTop({0, 0}).y;
    clearBoxes();
    // Set before the box is opened, because the open box was placed for the earlier device.
    platform().device.setIdiom("tablet");
    open(false);
    // Both heights are measured in the top coordinates, so the lift, given in the interface's own
    // units, is multiplied by the root's scale. A smaller y is higher.
    EXPECT_DOUBLE_EQ(box("frame")->toTop({0, 0}).y,
                     pc_y - ui::kPlayerNameMobileLift * platform().tree.root().scaleY());
}

TEST_F(PlayerNameBoxTest, EnterClicksAnEnabledOkAndIsRefusedOtherwise) {
    open(false);
    typeName("");
    // Enter on a disabled OK plays the refusal and leaves the box standing; on an enabled one it
    // does what a click does.
    const std::size_t refused = plays("ui.unavailable");
    key(kEnter);
    EXPECT_EQ(plays("ui.unavailable"), refused + 1);
    EXPECT_TRUE(ui::isMessageBoxActive());
    typeName("Eve");
    key(kEnter);
    EXPECT_EQ(given, "Eve");
    EXPECT_FALSE(ui::isMessageBoxActive());
}

TEST_F(PlayerNameBoxTest, KeysNeverReachABoxThatWent) {
    open(false);
    // A valid name is left in the box on purpose: a handler that outlived it would have something
    // to hand over on Enter.
    typeName("Eve");
    box("button_cancel")->click();
    settle();
    EXPECT_FALSE(keyHandlerStands());
    ui::messageBox({.text = "Another box"});
    settle();
    key(kEnter);
    key(kEsc);
    // Cancel gives no name, and neither does Enter after it.
    EXPECT_FALSE(given);
    EXPECT_TRUE(ui::isMessageBoxActive()) << "Esc of the name box closed another box";
}

TEST_F(PlayerNameBoxTest, ABoxBuiltAgainAfterAnInterruptionStillAnswersItsKeys) {
    open(false);
    // The higher priority takes the name box off the screen. It is built anew when this one is
    // cancelled, and the new box must have its key handler again.
    ui::messageBox({.priority = 100, .text = "Above the name box"});
    settle();
    // The box above was given no type, so an empty type shows that it is the active one.
    ASSERT_EQ(ui::activeMessageBoxType(), "");
    ui::cancelActiveMessageBox();
    settle();
    ASSERT_EQ(ui::activeMessageBoxType(), "enterPlayerName");
    // Typed only now, into the edit box that was built again.
    typeName("Eve");
    key(kEnter);
    EXPECT_EQ(given, "Eve");
}

TEST_F(PlayerNameBoxTest, TypedNamesAreCleanedAndCutAtTheBoxWidth) {
    open(false);
    typeName("Ma\x01ry\n");
    EXPECT_EQ(edit().text(), "Mary");
    typeName(std::string(200, 'W'));
    // Measured in the edit box's own font, as the limit is a width and not a number of letters.
    const double width = platform().textMetrics().width(
        edit().text(), platform::parseFontRef(edit().get("font").toString()));
    EXPECT_LE(width, edit().w());
    // The two bounds show that the text was cut, yet not far too early.
    EXPECT_GT(edit().text().size(), 20u);
    EXPECT_LT(edit().text().size(), 200u);
    typeName("  ");
    // raise() runs the handler without the enabled check that click() makes, so the handler must
    // test the name itself.
    box("button_ok")->raise("Click");  // reached even while disabled
    EXPECT_FALSE(given) << "blanks alone are no name";
    EXPECT_TRUE(ui::isMessageBoxActive());
}

}  // namespace
