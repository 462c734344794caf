#pragma once
// The item-found box "hopaItem": an item the story gave (by a scene's action, a script or
// a dialogue) with its picture and name. A click on its panel, from 0.25 s after it was
// built, closes it and flies the item from the box into its slot of the inventory bar.
//
// Decisions:
// - The item is in the inventory from the moment the box is asked for (hopaUI's addItem),
//   so that a program ending while the box is up loses nothing; the click only plays the
//   flight ("given": nothing is added again). Without the inventory pane, or after a
//   chapter change, the click closes the box and the item is simply there.
// - The box has no other way to close, so its item is never left unseen.

#include <string>

#include "game/frontend/dialog_base.h"
#include "platform/geometry.h"

namespace ui::dialogs {

inline constexpr double kItemBoxClickDelay = 0.25;
inline constexpr const char* kItemBoxLayout = "dialogs/hopaItem.layout";

class HopaItem : public DialogBase {
public:
    using DialogBase::DialogBase;
    void createDialog(platform::Object& parent, const std::string& type) override;

    // A box for the item "ruby" in the parent, for the in-game unit tests.
    static bool setupTestEnvironment(platform::Object& parent);

private:
    void takeItem();

    std::string chapter_;             // the chapter current at the build
    platform::Point start_;           // where the flight starts, in the item frame's space
    platform::ObjectRef item_frame_;  // "itemFrameContainer"
};

// The state the open item box shares (held by the Game).
struct HopaItemState {
    platform::Point flight_start;
    platform::ObjectRef flight_frame;
};
HopaItemState& hopaItemState();

}  // namespace ui::dialogs

namespace ui {

// The tutorial-step box "tutorialStepMessage": its text and a continue button whose click
// runs the record's `ok_button` function; the function closes the box itself.
game::LayoutFile createMessageBox_tutorialStepMessage(platform::Object& parent,
                                                      const MessageBoxParams& params);

}  // namespace ui
