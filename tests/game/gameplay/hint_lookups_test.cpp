// What the hint system offers chapters beyond the press: the item quests' notification, the
// centre of a colour on a zoom window's action map, and the fill that follows the charge.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/frontend/bar_fixture.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_quests.h"
#include "platform/error.h"

namespace {

// Fixture over the chapter "hints", shared by three independent tests of the lookups. They call
// the hint functions directly instead of pressing the button.
class HintLookups : public bar_test::BarTest {
protected:
    // Speed 3 gives the 30 s charge that the fill test counts on.
    HintLookups() { platform().variables.set("hint_skip_speed", 3); }
    // Stands in for a scene's own getter: it prefixes the chapter's name, so "amp_main" finds
    // "hints.amp_main". An unknown name gives an empty reference instead of an error, and the flag
    // is ignored.
    game::LayoutGetter studyGetter() {
        return [this](std::string_view name, bool) {
            platform::Object* found = find("hints." + std::string(name));
            return found ? found->ref() : platform::ObjectRef();
        };
    }
};

// The notification callback records the type it is given, so one vector tells both whether
// anything was shown and which type was used.
TEST_F(HintLookups, AQuestNotificationShowsOnlyForAKnownQuestWithAnIcon) {
    std::vector<std::string> shown;
    const auto notify = [&shown](const std::string& type) { shown.push_back(type); };
    game::registerHopaItemQuest("silent", {"", notify});
    game::registerHopaItemQuest("lamp", {"ui.items/lamp", notify});
    struct Case {
        const char* quest;
        std::optional<std::string> type;
        bool answer;
        const char* shown_as;  // nullptr: nothing shown
    };
    // An unregistered quest and one with an empty icon both answer false and notify nobody. With
    // an icon, a missing type falls back to "hopaHint" and a given one is passed on unchanged.
    for (const Case& c : {Case{"unknown", std::nullopt, false, nullptr},
                          Case{"silent", std::nullopt, false, nullptr},
                          Case{"lamp", std::nullopt, true, "hopaHint"},
                          Case{"lamp", "questGlow", true, "questGlow"}}) {
        shown.clear();
        EXPECT_EQ(hint::showQuestArrow(c.quest, c.type), c.answer) << c.quest;
        EXPECT_EQ(shown,
                  c.shown_as ? std::vector<std::string>{c.shown_as} : std::vector<std::string>{})
            << c.quest;
    }
}

TEST_F(HintLookups, AZoomMapsCentreIsScaledByEveryScaleAboveIt) {
    enter("hints.Study");
    platform::Object* map = find("hints.amp_main");
    ASSERT_NE(map, nullptr);
    double above_x = 1, above_y = 1;  // the interface root's fit to the window, and the like
    // Starts at the grandparent, because the parent's own scale is set by the test below and
    // enters the expectation as 2 and 0.5.
    for (const platform::Object* o = map->parent()->parent(); o; o = o->parent()) {
        above_x *= o->scaleX();
        above_y *= o->scaleY();
    }
    // The two factors differ so that mixing up the axes would fail.
    map->parent()->setScale(2, 0.5);
    // D1A000 spans 300..500 on both axes.
    const platform::Point centre =
        hint::getInteractiveItemZoomActionMapCenter(*map, studyGetter(), "amp_main", "D1A000");
    // 400 is the middle of 300..500. The map's offset is added before scaling, since the parent's
    // scale stretches the offset too.
    EXPECT_DOUBLE_EQ(centre.x, (map->x() + 400) * 2 * above_x);
    EXPECT_DOUBLE_EQ(centre.y, (map->y() + 400) * 0.5 * above_y);
    EXPECT_THROW(
        hint::getInteractiveItemZoomActionMapCenter(*map, studyGetter(), "amp_main", "ABCDEF"),
        platform::ScriptError);

    platform::ObjectRef window = map->ref();
    EXPECT_TRUE(hint::getInteractiveItemZoomActionMapCenterOrNil(window, studyGetter(), "amp_main",
                                                                 "D1A000"));
    // An empty window gives no centre, where the plain lookup throws for a colour it can't find.
    EXPECT_FALSE(
        hint::getInteractiveItemZoomActionMapCenterOrNil({}, studyGetter(), "amp_main", "D1A000"));
}

TEST_F(HintLookups, TheHintModulesFillFollowsTheChargeWhileTheGameRuns) {
    enter("hints.Gate");
    platform::Object& fill = platform().tree.create("Container", platform().tree.root(),
                                                    platform::Table{{"name", "gameui/hint_fill"}});
    ASSERT_EQ(platform().tree.find("ui.gameui/hint_fill"), &fill);
    hint::registerHintModule();
    ui::hopaUI::dischargeHint();
    advance(15);  // half of the 30 s charge
    EXPECT_NEAR(fill.scaleY(), 0.5, 0.01);
    platform().scenes.pause();
    // Three seconds of running charge would add 0.1 to the fill, ten times the tolerance.
    advance(3);
    EXPECT_NEAR(fill.scaleY(), 0.5, 0.01) << "still while paused";
    platform().scenes.unpause();
    // Only 15 s are missing, so the surplus shows that the fill stops at exactly 1.
    advance(30);
    EXPECT_DOUBLE_EQ(fill.scaleY(), 1);
}

}  // namespace
