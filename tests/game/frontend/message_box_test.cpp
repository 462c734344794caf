// Message boxes: the queue's priorities, the standard box's buttons and texts, the type
// dispatch and the opening animation.
#include "game/frontend/message_box.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/core/listener.h"
#include "game/frontend/box_fixture.h"
#include "game/frontend/dialog_base.h"
#include "platform/error.h"

namespace {

using box_test::BoxTest;
using platform::Object;
using platform::Value;

// Wraps a plain callback as the script value that a button field takes; the click's arguments are
// dropped and an empty value is returned. A field set to "" instead names a button without a
// function.
Value function(std::function<void()> fn) {
    return Value([fn](const platform::Args&) {
        fn();
        return Value();
    });
}

// visibleButtons() looks at these names alone, so a button added to the standard layout has to be
// added here too, or the tests will not notice it.
const char* const kButtons[] = {
    "cancel_button",         "ok_button", "yes_button", "no_button", "later_button", "rate_button",
    "default_dismiss_button"};

class MessageBoxTest : public BoxTest {
protected:
    // A button the current box does not have counts as hidden, so the result can be compared with
    // the expected set whichever box is up.
    std::set<std::string> visibleButtons() {
        std::set<std::string> shown;
        for (const char* name : kButtons)
            if (box(name) && box(name)->visible()) shown.insert(name);
        return shown;
    }
};

// Every build takes the next container number. The first box is built as 1, the second interrupts
// it as 2, and once that is closed the first comes back as 3, which shows that its record stayed
// in the queue while its objects were destroyed.
TEST_F(MessageBoxTest, ALaterBoxRanksAboveTheQueuedOnesAndAnInterruptedBoxIsBuiltAgain) {
    ui::messageBox({.priority = 3, .text = "first"});
    EXPECT_EQ(ui::msgboxUtil::getTopPriority(), 3);
    settle();
    EXPECT_EQ(box("label_text")->text("text"), "first");
    EXPECT_NE(platform().tree.find("ui.vantrel_messagebox1"), nullptr);

    ui::messageBox({.text = "second"});  // no priority: the top one plus 1
    EXPECT_EQ(testing_support::queuedBoxes().back().priority, 4);
    settle();
    EXPECT_EQ(box("label_text")->text("text"), "second");
    EXPECT_EQ(platform().tree.find("ui.vantrel_messagebox1"), nullptr) << "faded out and gone";

    // Closing the top box lets the next one in the queue come up, and settle() gives it the time
    // to be built.
    box("default_dismiss_button")->click();
    settle();
    EXPECT_EQ(box("label_text")->text("text"), "first") << "built again in a new container";
    EXPECT_NE(platform().tree.find("ui.vantrel_messagebox3"), nullptr);
    EXPECT_EQ(plays("ui.defaultMsgBoxButton"), 1u) << "a button's close sounds once";

    testing_support::clearBoxes();
    ui::messageBox({.text = "alone"});
    EXPECT_EQ(testing_support::queuedBoxes().back().priority, 1) << "an empty queue counts 0";
}

TEST_F(MessageBoxTest, TheStandardBoxShowsTheButtonsItsRecordNames) {
    struct Case {
        const char* what;
        ui::MessageBoxParams record;
        std::set<std::string> shown;
    };
    // What counts is whether a field is set, not what it holds: an empty string is enough to show
    // the button. An OK without any other button is the exception, as the dismiss button takes its
    // place.
    const std::vector<Case> cases = {
        {"text only", {.text_key = "ui.ERROR_MAX_PLAYERS"}, {"default_dismiss_button"}},
        {"ok only", {.text = "t", .ok_button = ""}, {"default_dismiss_button"}},
        {"ok and cancel",
         {.text = "t", .cancel_button = "", .ok_button = ""},
         {"ok_button", "cancel_button"}},
        {"yes and no",
         {.text = "t", .yes_button = "", .no_button = ""},
         {"yes_button", "no_button"}},
        {"rate me",
         {.text = "t", .ok_button = "", .later_button = "", .rate_button = ""},
         {"ok_button", "later_button", "rate_button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::messageBox(c.record);
        settle();
        EXPECT_EQ(visibleButtons(), c.shown);
        // The queue is emptied and the old box given time to go, so that box() cannot find its
        // buttons in the next round.
        testing_support::clearBoxes();
        settle();
    }
}

TEST_F(MessageBoxTest, AButtonClosesTheBoxThenRunsTheCloseCallbackThenItsFunction) {
    std::vector<std::string> ran;
    // Makes a callback that notes its label in ran, so the order of the calls can be compared as a
    // list.
    auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    ui::messageBox({.text = "t",
                    .yes_button = function(note("yes")),
                    .no_button = "",
                    .close_callback = note("closed")});
    settle();
    // The layout puts yes left of no; the box swaps them.
    EXPECT_GT(box("yes_button")->x(), box("no_button")->x());
    box("yes_button")->click();
    // There is no settle() before this: the click itself ends the box's active state, and both
    // callbacks have run by the time it returns.
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_EQ(ran, (std::vector<std::string>{"closed", "yes"}));

    ran.clear();
    ui::messageBox(
        {.text = "t", .yes_button = "", .no_button = "", .close_callback = note("closed")});
    settle();
    box("no_button")->click();
    EXPECT_EQ(ran, (std::vector<std::string>{"closed"})) << "a button without a function";

    // An OK function alone is run by the dismiss button that stands in for it.
    ran.clear();
    ui::messageBox(
        {.text = "t", .ok_button = function(note("ok")), .close_callback = note("closed")});
    settle();
    box("default_dismiss_button")->click();
    EXPECT_EQ(ran, (std::vector<std::string>{"closed", "ok"}));
    // One sound for each of the three clicks above, whether or not the button had a function.
    EXPECT_EQ(plays("ui.defaultMsgBoxButton"), 3u);
}

TEST_F(MessageBoxTest, BodyAndTitleComeFromKeysBeforeTextsAndABoxWithoutTextFails) {
    ui::messageBox({.text_key = "ui.KEYED", .text = "literal", .title_text = "A title"});
    settle();
    // With both a key and a text given, the key is used and the label's literal text stays empty.
    EXPECT_EQ(box("label_text")->text("text_key"), "ui.KEYED");
    EXPECT_EQ(box("label_text")->text("text"), "");
    EXPECT_EQ(box("label_title")->text("text"), "A title");
    testing_support::clearBoxes();

    ui::messageBox({.text = "untitled"});
    settle();
    EXPECT_EQ(box("label_title")->text("text_key"), "ui.BLANK") << "the layout's title stays";
    testing_support::clearBoxes();

    // The builder is called directly, without the queue, so that its exception arrives here.
    Object& holder = platform().tree.create("Container", platform().tree.root());
    EXPECT_THROW(
        {
            try {
                ui::createMessageBox_Standard(holder, {.title_text = "no body"});
            } catch (const platform::ScriptError& e) {
                EXPECT_STREQ(e.what(), "No text specified.");
                throw;
            }
        },
        platform::ScriptError);
}

// A class that counts its builds.
class Counted : public ui::dialogs::DialogBase {
public:
    using DialogBase::DialogBase;
    void createDialog(Object& parent, const std::string& type) override {
        ++builds;
        built_type = type;
        platform::Platform& p = game::platform();
        // The label's name is built from the dialog's own item field, so finding "ui.counted_ruby"
        // proves that the record's fields reached the object.
        p.tree.create("Label", parent, platform::Table{{"name", "counted_" + item}});
    }
    static inline int builds = 0;
    static inline std::string built_type;
};

TEST_F(MessageBoxTest, TheTypeFindsItsBuilderClassFirstAndAnUnknownTypeSaysSo) {
    int function_builds = 0;
    // A function and a class are registered under the same type, to see which of them the dispatch
    // asks first.
    ui::registerMessageBoxBuilder("both",
                                  [&](Object&, const ui::MessageBoxParams&) { ++function_builds; });
    ui::dialogs::dialogClass<Counted>("both");
    Counted::builds = 0;
    ui::messageBox({.type = "both", .item = "ruby"});
    settle();
    EXPECT_EQ(Counted::builds, 1);
    EXPECT_EQ(Counted::built_type, "both");
    EXPECT_EQ(function_builds, 0) << "the class goes first";
    EXPECT_NE(platform().tree.find("ui.counted_ruby"), nullptr)
        << "the record's fields are its own";
    testing_support::clearBoxes();

    ui::registerMessageBoxBuilder("made", [&](Object& container, const ui::MessageBoxParams&) {
        ++function_builds;
        EXPECT_EQ(container.tag(), "msgboxContainer");
    });
    ui::messageBox({.type = "made"});
    settle();
    EXPECT_EQ(function_builds, 1);
    EXPECT_EQ(platform().tree.find("ui.vantrel_messagebox2_shadow"), nullptr)
        << "a builder function makes its own shade";
    testing_support::clearBoxes();

    // The error text replaces the record's own "mine" in the standard box, but the active type
    // still reports the name that was asked for. Like the function-built box, it gets no shade
    // object beside its container.
    ui::messageBox({.type = "NoSuchBox", .text = "mine"});
    settle();
    EXPECT_EQ(box("label_text")->text("text"),
              "[c:FF7F00]ERROR: Unknown MessageBox type [/c]'NoSuchBox'");
    EXPECT_EQ(ui::activeMessageBoxType(), "NoSuchBox");
    EXPECT_EQ(platform().tree.find("ui.vantrel_messagebox3_shadow"), nullptr);
}

TEST_F(MessageBoxTest, TheBoxGrowsWithItsContainersAlphaOnceItsResourcesAreIn) {
    Object& container = platform().tree.create(
        "ImageBox", platform().tree.root(),
        platform::Table{{"name", "holder"}, {"w", 1820}, {"h", 1024}, {"alpha", 0}});
    // Counts the entries waiting for onUpdate, with a missing list as 0. The difference before and
    // after tells whether the animation left its entry behind.
    auto updates = [] {
        const listener::CallbackList* list = listener::uiLists().find("onUpdate");
        return list ? list->size() : 0u;
    };
    const std::size_t before = updates();
    // Built without the queue, so nothing fades the container in and the test sets its alpha by
    // hand.
    ui::createMessageBox(container, "", {.text = "t"});
    Object& root = *platform().tree.find("ui.msgbox_animated_root_0");
    // The root is three containers wide and starts one width to the left, so it reaches from -1820
    // to 3640 with the container's own area in the middle.
    EXPECT_EQ(root.x(), -1820);
    EXPECT_EQ(root.w(), 3 * 1820);
    EXPECT_EQ(root.scaleX(), 1) << "nothing before the resources are reported";
    platform().step(0);
    // The scale follows the container's alpha: 0.95 at 0 and full size at 255. A step of no
    // duration is enough, since the alpha and not the time drives it.
    EXPECT_DOUBLE_EQ(root.scaleX(), 0.95);
    container.setAlpha(255);
    platform().step(0);
    EXPECT_EQ(root.scaleX(), 1);
    EXPECT_EQ(root.scaleY(), 1);
    EXPECT_EQ(root.pivotX(), root.w() / 2);
    EXPECT_EQ(plays("ui.msgBoxOpen"), 1u);
    container.destroy();
    // The entry is dropped on the next update after its root has gone, so one more step is needed
    // before counting.
    platform().step(0);
    EXPECT_EQ(updates(), before) << "the entry went with its root";
}

TEST_F(MessageBoxTest, TheVariantBuildShadesItselfAndKeepsItsScale) {
    Object& container = platform().tree.create(
        "ImageBox", platform().tree.root(),
        platform::Table{{"name", "holder"}, {"w", 1820}, {"h", 1024}, {"alpha", 0}});
    ui::createMessageBoxEx(container, "genericDismissable", {.text = "t"});
    // Unlike the boxes above, the shade is a child of the container itself. Its z order of -1 puts
    // it behind the content, and its disabled hit test keeps it from taking clicks.
    Object& shade = *container.children().front();
    EXPECT_EQ(shade.kind(), "FilledRect");
    EXPECT_EQ(shade.zOrder(), -1);
    EXPECT_EQ(shade.hitTest(), platform::HitTest::DisabledRecursive);
    Object& root = *platform().tree.find("ui.msgbox_animated_root_0");
    EXPECT_EQ(root.x(), 0);
    EXPECT_EQ(root.w(), 1820) << "widened to the container after the build";
    // The variant does not put a box's prefix before the names, so box() finds nothing and the
    // label is looked up by its plain name.
    EXPECT_EQ(box("label_text"), nullptr);
    EXPECT_EQ(platform().tree.find("ui.label_text")->text("text"),
              "[c:FF7F00]ERROR: Unknown MessageBox type [/c]'genericDismissable'")
        << "only the empty type is the standard box here";
    // The alpha is still 0 here, where the standard build would have scaled its root to 0.95.
    platform().step(0);
    EXPECT_EQ(root.scaleX(), 1) << "never scaled";
}

TEST_F(MessageBoxTest, ButtonsMadeByCodeStandInARowAndCloseTheBox) {
    // The box is queued before its builder is registered. That works because the type is looked up
    // when the box is built, which happens in settle().
    ui::messageBox({.type = "coded"});
    ui::registerMessageBoxBuilder("coded", [](Object& parent, const ui::MessageBoxParams&) {
        Object& panel = game::platform().tree.create(
            "Container", parent, platform::Table{{"name", "panel"}, {"w", 1000}, {"h", 300}});
        // A null callback makes the button close the box itself; the second button has a callback
        // and so does not.
        ui::msgboxUtil::createButton(panel, std::nullopt, "ui.MSGBOX_OK", false, nullptr);
        ui::msgboxUtil::createButton(panel, std::nullopt, "ui.MSGBOX_CANCEL", false,
                                     [] { game::platform().variables.set("coded_cancel", 1); });
    });
    variables().declare("coded_cancel", 0);
    settle();
    std::vector<Object*> buttons;
    for (const auto& child : platform().tree.find("ui.panel")->children())
        buttons.push_back(child.get());
    ASSERT_EQ(buttons.size(), 2u);
    auto width = [](const char* key) {
        // A short label does not make a button narrower than the least width, so the expected
        // width takes the larger of the two.
        return std::max(ui::msgboxUtil::getButtonWidth(key), ui::msgboxUtil::kMinButtonWidth);
    };
    const double w0 = width("ui.MSGBOX_OK"), w1 = width("ui.MSGBOX_CANCEL");
    EXPECT_EQ(buttons[0]->w(), w0);
    // With widths of 200 and 300 the row would take 510 including its gap of 10, so it would start
    // at 245 and the second button at 455. Adding the second button therefore has to move the
    // first.
    EXPECT_EQ(buttons[0]->x(), (1000 - (w0 + 10 + w1)) / 2) << "the row is centred";
    EXPECT_EQ(buttons[1]->x(), buttons[0]->x() + w0 + 10);
    EXPECT_EQ(buttons[0]->y(), 300 - 8);
    // The button with the callback is clicked first, because the other one closes the box and ends
    // the test's use of both.
    buttons[1]->click();
    EXPECT_EQ(variables().getNumber("coded_cancel"), 1);
    EXPECT_TRUE(ui::isMessageBoxActive()) << "a button with a callback leaves the closing to it";
    buttons[0]->click();
    EXPECT_FALSE(ui::isMessageBoxActive());
}

}  // namespace
