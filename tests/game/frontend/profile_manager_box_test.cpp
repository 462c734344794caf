// The profile manager: the list of players, its add and delete limits, and every change
// of profile (choosing, deleting the current one) done in full at the next frame.
#include "game/frontend/profile_manager_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/frontend/profile_box_fixture.h"
#include "platform/settings.h"

namespace {

using testing_support::queuedBoxes;

// The tests make players, open the manager and act through its buttons or by calling its functions
// directly, which gets past a disabled button. A change of profile is only asked for by the click
// and happens at the next frame, so settle() divides the two states that are checked.
class ProfileManagerTest : public box_test::ProfileBoxTest {
protected:
    // Players with their own marks; the last made is current.
    void makePlayers(std::initializer_list<const char*> names) {
        int mark = 0;
        for (const char* name : names) {
            platform().profiles.create(name);
            // The mark goes to the profile just created, which is then current: Ann gets 1, Bob 2,
            // in directories p1 and p2. The save after the loop writes the last one.
            variables().set("mark", ++mark);
        }
        platform().profiles.save();
    }
    void open() {
        ui::messageBox({.type = "profileManager"});
        settle();
        ASSERT_EQ(ui::activeMessageBoxType(), "profileManager");
    }
    std::string shown(int n) {
        platform::Object* b = box("button_player_" + std::to_string(n));
        // A button that is missing and one that is hidden both read "-".
        return b && b->visible() ? b->text("text") : "-";
    }
    std::string lastBoxText() {
        // Needs a queue that is not empty; it is called after something has asked for a box.
        const ui::MessageBoxParams last = queuedBoxes().back();
        return last.text_key.value_or(last.text.value_or(""));
    }
    std::string settingOnDisk(const char* key) {
        // A fresh object read from the save folder, so a value changed only in memory does not
        // pass.
        platform::Settings disk;
        disk.load(dir_.path() / "saves");
        return disk.get(key).toString();
    }
};

TEST_F(ProfileManagerTest, TheFirstFourShowAndAFifthIsRefused) {
    makePlayers({"Ann", "Bob", "Cid", "Dan", "Eve"});
    open();
    EXPECT_EQ(box("label_active_player")->text("text"), "Eve");
    // Eve is current and named in the label, but has no button of her own, as only the first four
    // in the list are shown.
    EXPECT_EQ(shown(1) + shown(2) + shown(3) + shown(4), "AnnBobCidDan");
    EXPECT_FALSE(box("button_profile_add")->enabled());
    EXPECT_TRUE(box("button_profile_delete")->enabled());
    // The button is disabled, so the function is called directly to see that it keeps the limit
    // itself.
    ui::profileManager::onAdd();
    EXPECT_EQ(lastBoxText(), "ui.ERROR_MAX_PLAYERS");
}

TEST_F(ProfileManagerTest, TheOnlyPlayerCannotBeDeleted) {
    makePlayers({"Ann"});
    open();
    EXPECT_EQ(shown(1) + shown(2), "Ann-");
    EXPECT_FALSE(box("button_profile_delete")->enabled());
    EXPECT_TRUE(box("button_profile_add")->enabled());
    ui::profileManager::onDelete();
    EXPECT_EQ(lastBoxText(), "ui.ERROR_DELETE_ONLY_PLAYER");
    EXPECT_EQ(platform().profiles.list().size(), 1u);
}

TEST_F(ProfileManagerTest, ChoosingAPlayerChangesTheProfileAtTheNextFrame) {
    makePlayers({"Ann", "Bob"});
    platform().settings.set("first_run", 1);
    open();
    click("button_player_2");  // the current player: nothing
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(platform().profiles.current(), "p2");

    // Clicked without the helper, which would settle and hide the state between the click and the
    // change.
    box("button_player_1")->click();
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(platform().profiles.current(), "p2") << "changed inside the click";
    settle();
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(platform().profiles.current(), "p1");
    // Ann's own mark: the variables came with the profile and are not Bob's 2.
    EXPECT_EQ(variables().getNumber("mark"), 1);
    EXPECT_EQ(box("label_active_player")->text("text"), "Ann");
    EXPECT_EQ(settingOnDisk("profile"), "p1");
    EXPECT_EQ(settingOnDisk("first_run"), "0");
}

TEST_F(ProfileManagerTest, DeletingTheCurrentPlayerLoadsTheNextInFull) {
    makePlayers({"Ann", "Bob", "Cid"});
    // Makes the middle player current. After the delete p1 and p3 are left, and the first of them
    // is loaded.
    ui::profileManager::changeTo("p2");
    settle();
    open();
    click("button_profile_delete");
    ASSERT_EQ(lastBoxText(), "ui.DELETE_PLAYER_QUESTION");
    click("yes_button");
    // The helper's frames answer the question; these let the change it asked for finish.
    settle();
    EXPECT_EQ(platform().profiles.current(), "p1");
    EXPECT_EQ(variables().getNumber("mark"), 1) << "the next player's variables";
    EXPECT_EQ(platform().profiles.list(),
              (std::vector<platform::ProfileEntry>{{"p1", "Ann"}, {"p3", "Cid"}}));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "saves/profiles/p2"));
    EXPECT_EQ(settingOnDisk("profile"), "p1");
}

TEST_F(ProfileManagerTest, APlayerWhoseProfileDoesNotLoadIsNotLostByADelete) {
    makePlayers({"Ann", "Bob"});
    dir_.write("saves/profiles/p1/profile.json", "{ not a profile");
    // Without its backup the broken profile has nothing to be restored from, so loading p1 must
    // fail.
    std::filesystem::remove(dir_.path() / "saves/profiles/p1/profile.json.bak");
    ui::profileManager::deleteCurrentProfile();
    settle();
    // Bob may be deleted only once the next profile has loaded. As Ann's does not, he stays
    // current with his own mark, and both remain in the list.
    EXPECT_EQ(platform().profiles.current(), "p2");
    EXPECT_EQ(platform().profiles.list().size(), 2u);
    EXPECT_EQ(variables().getNumber("mark"), 2);
}

TEST_F(ProfileManagerTest, ThePlaceholderIsNeverDeleted) {
    makePlayers({"Ann", "Bob"});
    platform().profiles.retire("p2");  // none current: the placeholder
    ASSERT_EQ(platform().profiles.directory(), "DummyProfile");
    ui::profileManager::deleteCurrentProfile();
    settle();
    EXPECT_EQ(lastBoxText(), ui::kDummyProfileText);
    // Ann's entry is untouched: with no current player, the delete must not fall on someone else.
    EXPECT_EQ(platform().profiles.list().size(), 1u);
}

}  // namespace
