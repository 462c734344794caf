// The queue of message boxes: which one is active and what a cancel closes.
#include "game/frontend/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_test.h"

namespace {

class MessageBoxQueue : public testing_support::GameTest {
protected:
    void box(const char* type, std::optional<double> priority = std::nullopt) {
        ui::MessageBoxParams params;
        params.type = type;
        params.priority = priority;
        ui::messageBox(params);
    }
};

TEST_F(MessageBoxQueue, TheHighestPriorityIsActiveAndACancelUncoversTheOneBelow) {
    EXPECT_EQ(ui::activeMessageBoxType(), "");
    ui::cancelActiveMessageBox();  // nothing to close
    EXPECT_EQ(platform().sounds.count("ui.defaultMsgBoxButton"), 0u);

    box("hopaItem", 3);
    box("settings", 1);
    box("genericDismissable", 3);  // equal priority: the earlier stays active
    box("");                       // no priority: above all queued so far
    const std::vector<std::string> order{"", "hopaItem", "genericDismissable", "settings", ""};
    for (const std::string& type : order) {
        EXPECT_EQ(ui::activeMessageBoxType(), type);
        ui::cancelActiveMessageBox();
    }
    EXPECT_EQ(platform().sounds.count("ui.defaultMsgBoxButton"), 4u);
    EXPECT_EQ(ui::messageBoxState().asked.size(), 4u) << "every box asked stays recorded";
}

}  // namespace
