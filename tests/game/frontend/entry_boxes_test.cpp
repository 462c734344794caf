// The string and number entry boxes: suggestions that complete the typed text, the OK that
// accepts only listed entries, one submit per Enter, and the number box's text as typed.
#include "game/frontend/entry_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/listener.h"
#include "game/frontend/box_fixture.h"
#include "platform/animator.h"

namespace {

using platform::Value;

class EntryBoxTest : public box_test::BoxTest {
protected:
    EntryBoxTest() {
        for (const char* file :
             {"ui/layout/dialogs/enterString.layout", "ui/layout/dialogs/debug_enterNumber.layout"})
            testing_support::copyGameData(dir_, file);
    }
    // The callback puts down the text of each submitted entry in chosen_, which adds up over all
    // boxes a test opens. With only set to true, the box takes nothing but listed entries.
    void open(Value entries, bool only = false) {
        ui::messageBox({.type = "dialog_enterString",
                        .suggestion_entries = std::move(entries),
                        .allow_only_suggestion_entries = only,
                        .ok_button_callback = [this](const Value& chosen) {
                            // An entry may be a plain string or a table with a text, and both are
                            // turned into text here so that tests compare strings.
                            chosen_.push_back(ui::getSuggestionEntryText(chosen));
                        }});
        settle();
    }
    void typeInto(const std::string& text) {
        platform::Object& edit = *box("enterStringEditBox");
        edit.set("text", "");
        // The text was replaced from code, so the event is raised by hand to let the box hear of
        // the empty field. The typing after it goes to the object with the focus.
        edit.raise("TextChanged", {""});
        platform().typeText(text);
        settle();
    }
    std::string shown(int n) {
        return box("suggestionTextImageButton" + std::to_string(n))->text("text");
    }
    double alpha(int n) { return box("suggestionTextImageButton" + std::to_string(n))->alpha(); }
    // Both halves of the key press are sent because the box's own handler sits in the onKeyUp
    // list, while the edit box has a submit of its own.
    void pressEnter() {
        platform().keyDown(13);
        platform().keyUp(13);
        settle();
    }
    bool keyHandlerListed() {
        return listener::isRegistered(listener::uiLists().find("onKeyUp"),
                                      std::string_view(ui::kEnterStringKeyHandler));
    }
    std::vector<std::string> chosen_;
};

TEST_F(EntryBoxTest, SuggestionsListBeginningsFirstMarkTheMatchAndSelectTheFirst) {
    struct Case {
        std::vector<std::string> entries;
        std::string typed;
        std::vector<std::string> shown;  // "" for a hidden button
        std::string submitted;
    };
    // Matching ignores case and outer spaces. "  BE " becomes "be", so " Beta " comes first
    // although it is listed second, because it begins with it, and Alphabet follows with its match
    // in the middle. The button shows the trimmed text, yet the entry is submitted with its
    // spaces. In the last case a4 matches as well, but there are only three buttons.
    const std::vector<Case> cases = {
        {{"Alpha", "Beta", "Alphabet"},
         "al",
         {"[c:FFFF00]Al[/c]pha", "[c:FFFF00]Al[/c]phabet", ""},
         "Alpha"},
        {{"Alpha", "Beta", "Alphabet"},
         "ha",
         {"Alp[c:FFFF00]ha[/c]", "Alp[c:FFFF00]ha[/c]bet", ""},
         "Alpha"},
        {{"Alphabet", " Beta "},
         "  BE ",
         {"[c:FFFF00]Be[/c]ta", "Alpha[c:FFFF00]be[/c]t", ""},
         " Beta "},
        {{"a1", "a2", "a3", "a4"},
         "a",
         {"[c:FFFF00]a[/c]1", "[c:FFFF00]a[/c]2", "[c:FFFF00]a[/c]3"},
         "a1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::Table list;
        for (const std::string& e : c.entries) list.push(Value(e));
        open(Value(std::make_shared<platform::Table>(list)));
        typeInto(c.typed);
        for (int n = 1; n <= 3; ++n) {
            // A hidden button is known by its alpha of 0. Its text is not checked.
            if (c.shown[n - 1].empty()) {
                EXPECT_EQ(alpha(n), 0) << n;
            } else {
                EXPECT_EQ(shown(n), c.shown[n - 1]) << n;
                EXPECT_EQ(alpha(n), 255) << n;
            }
        }
        // Emptied for each case, so the comparison below also fails when one click submits twice.
        chosen_.clear();
        box("button1_enterString")->click();
        EXPECT_EQ(chosen_, std::vector<std::string>{c.submitted});
        settle();
        EXPECT_FALSE(ui::isMessageBoxActive());
    }
}

TEST_F(EntryBoxTest, ChoosingASuggestionPutsItsTextInAndHidesTheSuggestions) {
    // The third entry is a table with extra data. Only its text is matched and shown.
    open(platform::tbl({"Alpha", "Beta", platform::tbl({{"text", "Alphabet"}, {"id", 7}})}));
    typeInto("ha");
    // "ha" matches Alpha and Alphabet but not Beta, so the second button holds Alphabet.
    box("suggestionTextImageButton2")->click();
    settle();
    EXPECT_EQ(box("enterStringEditBox")->text("text"), "Alphabet");
    EXPECT_EQ(alpha(1), 0);
    EXPECT_EQ(alpha(2), 0);
    // The focus has to return to the edit box, or the letter typed next would not reach it.
    EXPECT_EQ(platform().tree.focus(), box("enterStringEditBox"));
    // The next typed letter updates the suggestions again.
    platform().typeText("x");
    settle();
    EXPECT_EQ(alpha(1), 0) << "alphabetx matches nothing";
    box("button1_enterString")->click();
    EXPECT_EQ(chosen_, std::vector<std::string>{"Alphabetx"}) << "no entry selected: the text";
}

TEST_F(EntryBoxTest, OneEnterSubmitsOnceAndTheKeyHandlerLeavesAtEveryClose) {
    // Enter typed in the edit box reaches OK through the box's submit and the key handler.
    open(platform::tbl({"Alpha", "Beta"}));
    EXPECT_TRUE(keyHandlerListed());
    typeInto("be");
    pressEnter();
    EXPECT_EQ(chosen_, std::vector<std::string>{"Beta"});
    EXPECT_FALSE(keyHandlerListed());
    // A second submit by the other route would show here as a second click sound.
    EXPECT_EQ(plays("ui.click_old"), 1u);

    // Enter while the edit box lacks the focus reaches OK once, through the key handler.
    open(platform::tbl({"Alpha", "Beta"}));
    typeInto("al");
    // Without the focus the edit box cannot submit, which leaves the key handler as the only route
    // to OK.
    platform().tree.setFocus(nullptr);
    pressEnter();
    EXPECT_EQ(chosen_, (std::vector<std::string>{"Beta", "Alpha"}));

    // A box that stays open (nothing typed) is submitted once per press.
    open(platform::tbl({"Alpha"}));
    pressEnter();
    EXPECT_TRUE(ui::isMessageBoxActive());
    // The two entries are those of the boxes before, so this press added nothing.
    EXPECT_EQ(chosen_.size(), 2u);

    // Closed by something else: the handler goes too, and the next box registers its own.
    ui::cancelActiveMessageBox();
    settle();
    EXPECT_FALSE(keyHandlerListed());
    open(platform::tbl({"Alpha"}));
    EXPECT_TRUE(keyHandlerListed());
    typeInto("a");
    pressEnter();
    EXPECT_EQ(chosen_, (std::vector<std::string>{"Beta", "Alpha", "Alpha"}));
}

TEST_F(EntryBoxTest, OnlyListedEntriesAreAcceptedWhenAskedFor) {
    open(platform::tbl({"Alpha", "Beta"}), true);
    platform::Object& ok = *box("button1_enterString");
    EXPECT_EQ(ok.tag(), "disabled");
    EXPECT_EQ(ok.text("image"), "0xFF0000");
    // The OK check also ignores case and outer spaces, so " BETA " equals the entry Beta. "bet" is
    // only the beginning of an entry, and that is not enough here.
    typeInto(" BETA ");
    EXPECT_EQ(ok.tag(), "enabled");
    EXPECT_EQ(ok.text("image"), "ui.dlgFrame/shopButton");
    typeInto("bet");
    EXPECT_EQ(ok.text("image"), "ui.dlgFrame/shopButton_disabled");
    // Clicking the disabled OK plays the refusing sound and does not call the callback, yet the
    // box closes.
    ok.click();
    settle();
    EXPECT_TRUE(chosen_.empty());
    EXPECT_EQ(plays("ui.unavailable"), 1u);
    EXPECT_FALSE(ui::isMessageBoxActive());
}

TEST_F(EntryBoxTest, OnATouchDeviceTheBoxMakesRoomForTheKeyboard) {
    // Set before the box opens, since the places checked below are those it has right after
    // opening.
    platform().settings.set("debug_force_platform", "ios");
    open(platform::tbl({"Alpha"}));
    platform::Object& container = *box("frame_enterString")->parent();
    const double H = 1024, L = 70;  // the root's height, the OK label's
    // With H = 1024 and L = 70 the height is 341.33 - 76 = 265.33 and y is 341.33 - 195.33 = 146.
    // The bottom edge is then at 411.33, which is one label height below the top third of the
    // screen.
    EXPECT_DOUBLE_EQ(container.h(), H / 3 - (L + 6));
    EXPECT_DOUBLE_EQ(container.y(), H / 3 - (container.h() - L));
    // Both parts move up by the same 42, from 90 to 48 and from 160 to 118, so the distance
    // between them stays.
    EXPECT_EQ(box("editboxBg")->y(), 90 - 42);
    EXPECT_EQ(box("suggestionsContainer")->y(), 160 - 42);
}

TEST_F(EntryBoxTest, AnEntryNeitherTextNorTableIsAnError) {
    // A table without a text gives an empty string and no error. Only a value that is neither a
    // string nor a table raises one, and the message names the type it got.
    EXPECT_EQ(ui::getSuggestionEntryText(platform::tbl({{"id", 3}})), "") << "a record, no text";
    EXPECT_EQ(testing_support::errorOf([] { ui::getSuggestionEntryText(Value(5)); }),
              "\n\n*** Function getSuggestionEntryText error ***\nReason: Unknown entry format, "
              "expected string (simple entry) or table (entry with metadata), but got: number");
}

TEST_F(EntryBoxTest, TheNumberBoxHandsOverTheTextAsTypedAndStaysOpen) {
    std::vector<std::string> got;
    ui::messageBox({.type = "debug_enterNumber",
                    .title_text = "Level",
                    .ok_button_callback = [&got](const Value& v) { got.emplace_back(v.asText()); },
                    .ok_button_text = "Go"});
    settle();
    EXPECT_EQ(box("titleBarMainLabel_enterNumber")->text("text"), "Level");
    EXPECT_EQ(box("buttonLabel1_enterNumber")->text("text"), "Go");
    // Nothing is clicked first, so the field must have the focus as soon as the box opens. The
    // letter and the trailing space show that the text is neither parsed nor trimmed.
    platform().typeText("4x ");
    box("button1_enterNumber")->click();
    settle();
    EXPECT_EQ(got, std::vector<std::string>{"4x "});
    EXPECT_EQ(ui::activeMessageBoxType(), "debug_enterNumber");
}

}  // namespace
