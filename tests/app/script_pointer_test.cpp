// The pointer commands of the script player over the fixture workshop: a drag moves in
// frames from the object to the point and releases there; a press holds until a release.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/fixture_script_test.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "fixtures/fixture_chapter.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "platform/action_map.h"
#include "support/game_test.h"

namespace {

class ScriptPointer : public testing_support::FixtureScriptTest {
protected:
    platform::Object* crate() { return game_.platform().tree.find("fixture.crate"); }
};

TEST_F(ScriptPointer, ADragCarriesTheObjectAlongInFramesAndReleasesAtThePoint) {
    ASSERT_EQ(play("goto fixture.Workshop\n"), 0) << out_.str();
    const double home_x = crate()->x();
    std::vector<double> xs;
    listener::register_(listener::uiLists(), "onUpdate", [&](const platform::Value&) {
        if (platform::Object* c = crate()) xs.push_back(c->x());
        return platform::Value();
    });
    ASSERT_EQ(play("drag fixture.crate 800 400\n"), 0) << out_.str();
    // Held from the press on, the crate moved a step in each of the drag's frames.
    int steps = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) steps += xs[i] > xs[i - 1] ? 1 : 0;
    EXPECT_GE(steps, app::kDragFrames - 1);
    EXPECT_NEAR(xs.back() - home_x, 0, 1e-9) << "released beside the shelf, it went home";
    EXPECT_EQ(game_.platform().pointer.isPressed(), false);
}

// A stroke: held down from the press through the moves, let go at the release.
TEST_F(ScriptPointer, APressHoldsThePointerDownThroughMovesUntilTheRelease) {
    ASSERT_EQ(play("goto fixture.Workshop\n"), 0) << out_.str();
    platform::Pointer& pointer = game_.platform().pointer;
    const platform::Object& root = game_.platform().tree.root();
    ASSERT_EQ(play("press 100 120\n"), 0) << out_.str();
    EXPECT_TRUE(pointer.isPressed());
    EXPECT_EQ(pointer.position(), root.toTop({100, 120}));
    ASSERT_EQ(play("move 300 120\nmove 300 400\n"), 0) << out_.str();
    EXPECT_TRUE(pointer.isPressed());
    ASSERT_EQ(play("release 310 400\n"), 0) << out_.str();
    EXPECT_FALSE(pointer.isPressed());
    EXPECT_EQ(pointer.position(), root.toTop({310, 400}));
}

TEST_F(ScriptPointer, ADragOfAMissingObjectFails) {
    ASSERT_EQ(play("goto fixture.Workshop\n"), 0);
    EXPECT_EQ(play("drag fixture.barrel 10 10\n"), 1);
    EXPECT_NE(out_.str().find("FAIL: no object named fixture.barrel"), std::string::npos)
        << out_.str();
}

TEST_F(ScriptPointer, APressIsHeldOverTheFramesUntilTheRelease) {
    ASSERT_EQ(play("goto fixture.Workshop\n"), 0);
    ASSERT_EQ(play("press 300 200\nwait 0.5\n"), 0) << out_.str();
    EXPECT_TRUE(platform().pointer.isPressed());
    EXPECT_EQ(platform().pointer.position().x, platform().tree.root().toTop({300, 200}).x);
    ASSERT_EQ(play("release\n"), 0) << out_.str();
    EXPECT_FALSE(platform().pointer.isPressed());
    EXPECT_EQ(play("release\n"), 1);
    EXPECT_NE(out_.str().find("FAIL: the pointer is not pressed"), std::string::npos) << out_.str();
}

// `click RRGGBB` clicks a point of the colour's region that a click reaches: its centre
// when nothing covers it, else another point of the region beside what covers it; a region
// wholly covered fails and says what covers it.
TEST_F(ScriptPointer, AColourIsClickedWhereAClickReachesItOrFailsSayingWhatCoversIt) {
    ASSERT_EQ(play("goto fixture.Workshop\n"), 0) << out_.str();
    platform::Platform& p = platform();
    const platform::Rect box{500, 400, 500, 100};
    const platform::Value strip = platform::tbl(
        {{"color", "ABC123"}, {"x", box.x}, {"y", box.y}, {"w", box.w}, {"h", box.h}});
    platform::Table properties;
    properties.set("name", "strip_map");
    properties.set("regions", platform::tbl({strip}));
    const platform::Object& map = p.tree.create("ActionMap", p.tree.sceneRoot(), properties);
    int clicks = 0;
    auto hotspot = std::make_shared<platform::Hotspot>();
    hotspot->handler = [&clicks] {
        ++clicks;
        return false;
    };
    p.scenes.current()->bindHotspot("ABC123", hotspot);
    const platform::Rect r = map.transformRect(box, p.tree.root());  // where it shows
    struct Case {
        const char* what;
        double grow;  // the cover over the region, grown by that on each side; none below -r.h
        const char* cover_kind;
        bool clicked;
    };
    const Case cases[] = {
        {"uncovered: at its centre", -1000, "", true},
        {"its centre covered: beside the cover", -r.h / 4, "Container", true},
        {"wholly covered", 20, "Container", false},
        {"wholly covered by a map of the colour: at its centre", 20, "ActionMap", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        out_.str("");
        const platform::Rect cover_box{r.x - c.grow, r.y - c.grow, r.w + 2 * c.grow,
                                       r.h + 2 * c.grow};
        platform::Object* cover = nullptr;
        if (c.grow > -r.h / 2) {
            platform::Table at;
            at.set("name", "cover");
            at.set("x", cover_box.x);
            at.set("y", cover_box.y);
            at.set("w", cover_box.w);
            at.set("h", cover_box.h);
            at.set("z_order", 5000);
            // A map of the same colour over all of its box, as an item's detector is.
            at.set("regions", platform::tbl({platform::tbl({{"color", "ABC123"},
                                                            {"x", 0},
                                                            {"y", 0},
                                                            {"w", cover_box.w},
                                                            {"h", cover_box.h}})}));
            cover = &p.tree.create(c.cover_kind, p.tree.root(), at);
        }
        EXPECT_EQ(play("click ABC123\n"), c.clicked ? 0 : 1) << out_.str();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        const platform::Point at = p.tree.root().fromTop(p.pointer.position());
        if (c.clicked && (!cover || cover->kind() == "ActionMap")) {
            EXPECT_NEAR(at.x, r.x + r.w / 2, 1e-6);
            EXPECT_NEAR(at.y, r.y + r.h / 2, 1e-6);
        }
        if (c.clicked && cover && cover->kind() == "Container") {
            EXPECT_FALSE(cover_box.contains(at)) << at.x << ", " << at.y;
        }
        if (!c.clicked) {
            EXPECT_NE(out_.str().find("FAIL: no point of the colour ABC123 takes a click: it "
                                      "lies under " +
                                      cover->fullName()),
                      std::string::npos)
                << out_.str();
        }
        if (cover) cover->destroy();
    }
}

}  // namespace
