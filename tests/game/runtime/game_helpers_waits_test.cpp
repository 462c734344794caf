// The click catcher over the scene and the waits for a message box to come or go.
#include "game/runtime/game_helpers_waits.h"

#include <gtest/gtest.h>

#include "game/core/event_manager.h"
#include "game/frontend/message_box.h"
#include "game/runtime/game_helpers_fixture.h"

namespace {

using testing_support::advance;
using testing_support::errorOf;

// Tests a click catcher and two waits, counting their callbacks in one member. The waits are
// events that look at the active message box as frames are stepped, so nothing is called back
// before the clock moves. box() puts up a box of a given type, and a higher priority places it
// over another. The count runs on through a test, so each expected number includes the earlier
// calls.
class Waits : public testing_support::HelpersGame {
protected:
    void box(const char* type, double priority = 1) {
        ui::MessageBoxParams params;
        params.type = type;
        params.priority = priority;
        ui::messageBox(params);
    }
    int calls_ = 0;
};

TEST_F(Waits, TheClickCatcherCoversTheViewportAndCallsBackOnceOnTheFirstClick) {
    platform::ObjectRef catcher = game::screenClickCallback([this] { ++calls_; });
    ASSERT_TRUE(catcher);
    EXPECT_EQ(catcher->parent(), root());
    EXPECT_EQ(catcher->zOrder(), 700);
    EXPECT_DOUBLE_EQ(catcher->w(), platform().tree.viewport().w());
    EXPECT_DOUBLE_EQ(catcher->h(), platform().tree.viewport().h());
    EXPECT_EQ(calls_, 0);
    // clickAt takes top-level coordinates, so the point inside the catcher is converted first.
    catcher->clickAt(catcher->toTop({300, 200}));
    EXPECT_EQ(calls_, 1);
    // The catcher is gone after its first click, which is what limits it to one call.
    EXPECT_FALSE(catcher.exists());
}

TEST_F(Waits, TheClickCatcherRefusesAnEmptyCallback) {
    const std::size_t before = root()->children().size();
    EXPECT_EQ(errorOf([] { game::screenClickCallback({}); }), "Callback function not found.");
    // The refusal comes before anything is attached, so no catcher is left over the scene to
    // swallow clicks.
    EXPECT_EQ(root()->children().size(), before);
}

TEST_F(Waits, TheDismissedWaitCallsBackInTheFirstFrameWithoutThatBox) {
    auto resume = [this] { ++calls_; };
    // No such box: the next frame calls back.
    event::EventPtr wait = game::callbackOnMessageBoxDismissed("hopaItem", resume);
    EXPECT_EQ(wait->type, event::EventType::system);
    EXPECT_EQ(calls_, 0) << "called within the call";
    platform().step(0.1);
    EXPECT_EQ(calls_, 1);
    EXPECT_FALSE(event::exists(wait));

    box("hopaItem");
    // The same type and callback can be used again because the first wait ended when it called
    // back.
    game::callbackOnMessageBoxDismissed("hopaItem", resume);
    // The wait looks only at the active box. Priority 5 puts the settings box over the item box
    // with its 1, so the item box is no longer active although it was not closed.
    box("settings", 5);  // a box of another type on top ends the wait too
    platform().step(0.1);
    EXPECT_EQ(calls_, 2);
    // Cancels the settings box on top, which makes the item box the active one again; the new wait
    // has to hold.
    ui::cancelActiveMessageBox();
    game::callbackOnMessageBoxDismissed("hopaItem", resume);
    advance(1, 0.1);
    EXPECT_EQ(calls_, 2) << "the item box is still active";
    platform().scenes.pause();
    enter("test.Hall");  // outlives a scene change, and runs while paused
    ui::cancelActiveMessageBox();
    // Paused once more before the step, so the frame that calls back is a paused one in the new
    // scene.
    platform().scenes.pause();
    platform().step(0.1);
    EXPECT_EQ(calls_, 3);
    advance(1, 0.1);
    EXPECT_EQ(calls_, 3) << "called once";
}

TEST_F(Waits, TheAppearedWaitCallsBackAQuarterSecondAfterTheBoxShows) {
    event::EventPtr wait = game::callbackOnMessageBoxAppeared("hopaItem", [this] { ++calls_; });
    advance(0.5, 0.1);
    EXPECT_TRUE(event::exists(wait));
    box("hopaItem");
    // The frame that sees the box ends the wait at once, but the callback follows 0.25 s later:
    // not yet after 0.1 s, done after 0.4 s.
    platform().step(0.1);
    EXPECT_FALSE(event::exists(wait));
    advance(0.1, 0.1);
    EXPECT_EQ(calls_, 0);
    advance(0.3, 0.1);
    EXPECT_EQ(calls_, 1);
}

TEST_F(Waits, AWaitNamesTheBoxAndItsCallback) {
    auto resume = [this] { ++calls_; };
    box("hopaItem");
    event::EventPtr wait = game::callbackOnMessageBoxDismissed("hopaItem", resume);
    // The name is made from the box type, the kind of wait and a tail that depends on the
    // callback.
    EXPECT_TRUE(wait->name.starts_with(
        "callbackOnMessageBoxAppeared_waitFor_hopaItem_dismissed_update_event_0x"))
        << wait->name;
    // The same type, kind and callback give the same name, so a second identical wait is refused
    // while the first one runs.
    EXPECT_EQ(errorOf([&] { game::callbackOnMessageBoxDismissed("hopaItem", resume); }),
              "Event with the name " + wait->name + " already exists!");
    // Another function, or another box type, waits beside it.
    EXPECT_NE(game::callbackOnMessageBoxDismissed("hopaItem", [] {})->name, wait->name);
    EXPECT_NE(game::callbackOnMessageBoxDismissed("settings", resume)->name, wait->name);
    EXPECT_TRUE(game::callbackOnMessageBoxAppeared("hopaItem", resume)
                    ->name.find("_appeared_update_event_0x") != std::string::npos);
}

}  // namespace
