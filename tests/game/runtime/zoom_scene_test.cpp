// Zoom scenes over the fixture attic and a probe scene whose build the test gives: the
// open and its animation, the small zoom's margins, rebuilds while open, the self-close of
// a finished zoom, the held-back close and its scene scope, the close paths and what a
// scene change forgets.
#include "game/runtime/zoom_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/scenekit/scene_actions.h"
#include "platform/error.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using platform::Value;
using testing_support::advance;
using testing_support::enter;

// A scene whose content is whatever the callback does when it is activated. It holds a reference,
// so a callback replaced later is the one that runs at the next entry or reset.
class ProbeScene : public platform::Scene {
public:
    explicit ProbeScene(std::function<void()>& build) : build_(build) {}
    void activate(const std::string&, const std::string&) override {
        if (build_) build_();
    }

private:
    std::function<void()>& build_;
};

// Runs the fixture chapter beside a probe scene. A test sets up the probe, runs its hotspot to
// open the zoom, lets time pass until the animation is over, and then looks at the zoom's shared
// state.
class ZoomScenes : public ::testing::Test {
protected:
    ZoomScenes() : game_(testing_support::fixtureConfig(saves_)) {
        game::platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        game_.registerScene("zoom.Probe", [this] { return std::make_unique<ProbeScene>(build_); });
        game_.registerScene("menu.MainMenu",
                            [this] { return std::make_unique<ProbeScene>(empty_); });
        game::installEntryPoints();
        game::platform().start();
    }

    zoom_scene::State& state() { return zoom_scene::state(); }

    // The probe scene with one zoom bound to "AA0000"; its body counts its runs.
    void probe(zoom_scene::ZoomSceneParams params, zoom_scene::ZoomSceneExtra extra = {}) {
        // Takes both structs by value because the callback runs again on every rebuild, long after
        // this method has returned.
        build_ = [this, params, extra] {
            bindColorHotspot(
                "AA0000", zoom_scene::genZoomSceneOpen(
                              params, [this](platform::Object&) { ++bodies_; }, 300, 400, extra));
        };
        enter("zoom.Probe");
    }
    // The object that carries the scene's view. Tests move and scale it to see whether a close
    // brings it back.
    platform::Object& view() {
        return *game::platform().scenes.current()->ns().get("parent_root_object").asObject();
    }
    // The close is bound to this colour while a zoom can be closed, so the hotspot shows whether
    // the zoom is ready or already closing.
    bool closeBound() { return game::platform().scenes.current()->hotspot("666666") != nullptr; }

    // Declared before game_, whose configuration is made from this folder.
    testing_support::TempDir saves_;
    Game game_;
    std::function<void()> build_;
    // Never assigned, so the main menu does nothing on entry.
    std::function<void()> empty_;
    int bodies_ = 0;
};

TEST_F(ZoomScenes, AClickOpensWithTheAppearAnimationAndKeepsTheSelectedItem) {
    enter("zoom.Attic");
    game::platform().inventory.add("coin");
    game::platform().inventory.select("coin");
    ASSERT_TRUE(game::platform().runHotspot("AA0000"));
    EXPECT_EQ(game::platform().inventory.selected(), "coin");
    EXPECT_TRUE(zoom_scene::isZoomActive());
    EXPECT_TRUE(zoom_scene::isZoomSceneAnimating());
    platform::ObjectRef picture = zoom_scene::getActiveZoomBackground();
    ASSERT_TRUE(picture);
    // The picture starts at scale 0 and grows, so the zoom counts as active before anything of it
    // can be seen.
    EXPECT_EQ(picture->scaleX(), 0);
    EXPECT_EQ(picture->fullName(), "zoom.zoom_background");
    // A second open is refused while the first one appears.
    platform::ObjectRef container = zoom_scene::getActiveZoomContainer();
    game::platform().runHotspot("AA0000");
    // The same container as before means that the second click built nothing new.
    EXPECT_EQ(zoom_scene::getActiveZoomContainer().get(), container.get());
    // One second in steps of 0.05 is longer than the appear animation. The other tests wait the
    // same way before they act on an open zoom.
    advance(1, 0.05);
    EXPECT_FALSE(zoom_scene::isZoomSceneAnimating());
    // A large picture of 100 x 100 is centred, 40 above the middle.
    EXPECT_DOUBLE_EQ(picture->x(), 860);
    EXPECT_DOUBLE_EQ(picture->y(), 512 - 50 - 40);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 1);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "zoomwindow/attic_desk");
    EXPECT_TRUE(closeBound());
    EXPECT_TRUE(game::platform().tree.find("zoom.zoom_cancel_button"));
}

TEST_F(ZoomScenes, ASmallZoomKeepsItsMarginsOnTheScaledPicture) {
    struct Case {
        const char* idiom;
        double origin_x, origin_y, offset_x;
        double x, y;
    };
    // Pictures of 100 x 100 in a root as wide as the viewport; bottom margin 180.
    const Case cases[] = {
        {"pc", 900, 500, 0, 850, 450},     {"pc", 900, 500, 20, 870, 450},
        {"pc", 10, 500, 0, 30, 450},       {"pc", 1810, 500, 0, 1690, 450},
        {"pc", 900, 10, 0, 850, 30},       {"pc", 900, 1000, 0, 850, 744},
        {"mobile", 10, 10, 0, 48.5, 48.5}, {"mobile", 1810, 1000, 0, 1671.5, 725.5},
    };
    enter("zoom.Attic");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.idiom) + " " + std::to_string(c.origin_x) + "," +
                     std::to_string(c.origin_y));
        game::platform().device.setIdiom(c.idiom);
        // The origin is written by hand and the geometry computed directly, so no zoom has to be
        // opened for a row.
        state().origin_x = c.origin_x;
        state().origin_y = c.origin_y;
        zoom_scene::setupZoomParams("minizoom_probe", {.offset_x = c.offset_x});
        EXPECT_DOUBLE_EQ(state().geometry.x, c.x);
        EXPECT_DOUBLE_EQ(state().geometry.y, c.y);
    }
}

TEST_F(ZoomScenes, ARebuildWhileOpenShowsTheZoomAtOnceWithItsBodyRunAgain) {
    probe({.image = "zoomwindow/probe"});
    game::platform().runHotspot("AA0000");
    advance(1, 0.05);
    platform::ObjectRef first = zoom_scene::getActiveZoomContainer();
    EXPECT_EQ(bodies_, 1);
    game::platform().scenes.reset();
    // No time passes in this step, so a zoom shown at full scale afterwards cannot have got there
    // by animating.
    game::platform().step(0);
    // The old container was destroyed by the reset; the zoom that is active now is a new one.
    EXPECT_FALSE(first);
    EXPECT_TRUE(zoom_scene::isZoomActive());
    EXPECT_FALSE(zoom_scene::isZoomSceneAnimating());
    // The body has to run again because what it added to the old container went with it.
    EXPECT_EQ(bodies_, 2);
    EXPECT_DOUBLE_EQ(zoom_scene::getActiveZoomBackground()->scaleX(), 1);
    EXPECT_TRUE(closeBound());
}

TEST_F(ZoomScenes, AFinishedZoomLocksTheSceneAndClosesItselfAfterItsDelay) {
    struct Case {
        // Empty keeps the default delay. Zero is a real value and not the same as empty: it closes
        // at the next update.
        std::optional<double> override;
        double still_open_at, closed_at;
    };
    // 2 / 2.5 = 0.8 s by default; at the next update with 0.
    const Case cases[] = {{std::nullopt, 0.7, 0.9}, {0.0, 0, 0.1}};
    for (const Case& c : cases) {
        bool finished = false;
        zoom_scene::ZoomSceneParams params{.image = "zoomwindow/probe",
                                           .close_delay_override = c.override};
        build_ = [&finished, params]() mutable {
            // Evaluated at each activation, so the reset after finished turns true rebuilds the
            // scene with a condition that no longer holds. The lambda is mutable because it
            // changes its own copy of the params.
            params.condition = !finished;
            bindColorHotspot("AA0000", zoom_scene::genZoomSceneOpen(
                                           params, [](platform::Object&) {}, 300, 400));
        };
        enter("zoom.Probe");
        game::platform().runHotspot("AA0000");
        advance(1, 0.05);
        finished = true;
        game::platform().scenes.reset();
        EXPECT_TRUE(zoom_scene::isZoomActive());
        EXPECT_TRUE(game::platform().scenes.isLocked());
        // With the condition gone the hotspot is not bound again, so a finished zoom cannot be
        // reopened.
        EXPECT_FALSE(game::platform().scenes.current()->hotspot("AA0000"));
        advance(c.still_open_at, 0.05);
        EXPECT_TRUE(zoom_scene::isZoomActive());
        // Only the remaining time is added, 0.2 s in the first row, so the two checks enclose the
        // delay of 0.8 s.
        advance(c.closed_at - c.still_open_at, 0.05);
        EXPECT_FALSE(zoom_scene::isZoomActive());
        EXPECT_EQ(zoom_scene::activeZoomScene(), "");
        // The zoom stops being active first; the lock is checked after another 2 s, when the
        // closing is over.
        advance(2, 0.05);
        EXPECT_FALSE(game::platform().scenes.isLocked());
        // Leaves the probe scene, so the next row enters it anew with its own callback.
        enter("zoom.Landing");
    }
}

TEST_F(ZoomScenes, AHeldBackCloseWaitsSuspendedThenClosesWithoutAskingAgain) {
    int asked = 0, closed = 0;
    probe({.image = "zoomwindow/probe"},
          {.close_callback = [&closed](const Value&) { ++closed; },
           .closing_callback = [&asked](const Value&) { return ++asked > 0; },
           .force_close_delay = 2});
    game::platform().runHotspot("AA0000");
    advance(1, 0.05);
    zoom_scene::close();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(zoom_scene::isCloseSuspended());
    EXPECT_TRUE(zoom_scene::isZoomActive());
    zoom_scene::close();  // suspended: only logs
    EXPECT_TRUE(game::platform().log.contains("attempt to close an inactive zoom scene"));
    // Just past the forced delay of 2 s.
    advance(2.1, 0.05);
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ZoomScenes, AHeldBackCloseDiesWithItsScene) {
    int closed = 0;
    probe({.image = "zoomwindow/probe"}, {.close_callback = [&closed](const Value&) { ++closed; },
                                          .closing_callback = [](const Value&) { return true; },
                                          .force_close_delay = 2});
    game::platform().runHotspot("AA0000");
    advance(1, 0.05);
    // Starts the 2 s wait, and the scene is left before it is over.
    zoom_scene::close();
    enter("zoom.Attic");
    game::platform().runHotspot("00AA00");
    // Three seconds go well past the delay, so a close that had survived the scene change would
    // have run by now and hit the attic's zoom.
    advance(3, 0.05);
    // The attic's own zoom is not closed by the probe's late close.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "minizoom_attic_box");
    EXPECT_TRUE(zoom_scene::isZoomActive());
}

TEST_F(ZoomScenes, TheCloseButtonDecidesWhetherTheZoomMayBeClosed) {
    struct Case {
        bool hidden, locked, can_close;
    };
    // A hidden button or a locked scene is each enough to refuse.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        probe({.image = "zoomwindow/probe"}, {.hide_close_button = c.hidden});
        game::platform().runHotspot("AA0000");
        advance(1, 0.05);
        if (c.locked) game::platform().scenes.lock();
        EXPECT_EQ(zoom_scene::canCloseZoomScene(), c.can_close);
        // Unlocked before the close so that every row ends with the zoom gone. The row with the
        // hidden button shows that close() works without it.
        game::platform().scenes.unlock();
        zoom_scene::close();
        advance(1, 0.05);
        EXPECT_FALSE(zoom_scene::isZoomActive());
    }
    // With no zoom open the answer is no as well.
    EXPECT_FALSE(zoom_scene::canCloseZoomScene());
}

TEST_F(ZoomScenes, TheDarkenedAreaAndTheCloseButtonCloseOnlyWithoutAnItem) {
    for (const char* clicked : {"container", "button"}) {
        SCOPED_TRACE(clicked);
        probe({.image = "zoomwindow/probe"});
        game::platform().runHotspot("AA0000");
        advance(1, 0.05);
        // Looks the target up at each call, because every pass opens a new zoom with new objects.
        auto click = [&] {
            if (std::string(clicked) == "button")
                game::platform().tree.find("zoom.zoom_cancel_button")->click();
            else
                zoom_scene::getActiveZoomContainer()->click();
        };
        game::platform().inventory.add("coin");
        game::platform().inventory.select("coin");
        click();
        // The click with an item in hand must leave the zoom open; the same click closes it once
        // nothing is selected.
        EXPECT_TRUE(zoom_scene::isZoomActive());
        game::platform().inventory.selectNone();
        click();
        EXPECT_FALSE(zoom_scene::isZoomActive());
        // The hotspot goes at once, while the container may stay for the closing animation and is
        // looked for only 2 s later.
        EXPECT_FALSE(closeBound());
        EXPECT_GT(game::platform().sounds.count("ui.zoomClose"), 0u);
        advance(2, 0.05);
        EXPECT_FALSE(game::platform().tree.find("zoom.zoomContainer"));
    }
}

TEST_F(ZoomScenes, AClickOnThePicturesEmptyPartsNeitherActsNorCloses) {
    enter("zoom.Attic");
    game::platform().runHotspot("00AA00");
    advance(1, 0.05);
    platform::Object& picture = *zoom_scene::getActiveZoomBackground();
    // Pointer clicks need top-level coordinates, so the point is converted from the picture's own.
    platform::Point centre = picture.toTop({picture.w() / 2, picture.h() / 2});
    game::platform().pointer.clickAt(centre.x, centre.y);
    game::platform().step(0);
    EXPECT_TRUE(zoom_scene::isZoomActive());
    // 40 to the left of the picture's edge, on the darkened area, where a click does close.
    platform::Point outside = picture.toTop({-40, picture.h() / 2});
    game::platform().pointer.clickAt(outside.x, outside.y);
    EXPECT_FALSE(zoom_scene::isZoomActive());
}

TEST_F(ZoomScenes, TheCloseBringsBackTheViewItFoundUnlessTheSceneIsLocked) {
    for (bool locked : {false, true}) {
        probe({.image = "zoomwindow/probe"});
        // The view must be changed before the zoom opens, since the open remembers what it finds
        // and shows the zoom over an unmoved view.
        view().setPosition(-100, -50);
        view().setScale(1.2, 1.2);
        game::platform().runHotspot("AA0000");
        advance(1, 0.05);
        // Locked only once the zoom is open, so that the lock meets the close and not the open.
        if (locked) game::platform().scenes.lock();
        zoom_scene::getActiveZoomContainer()->click();
        game::platform().scenes.unlock();
        zoom_scene::close();  // the close button ran already when locked: nothing to do
        advance(2, 0.05);
        EXPECT_DOUBLE_EQ(view().x(), locked ? 0 : -100);
        EXPECT_DOUBLE_EQ(view().scaleX(), locked ? 1 : 1.2);
        // When the view was not brought back, the remembered position is still there; a normal
        // close clears it.
        EXPECT_EQ(state().beforezoom_x.has_value(), locked);
    }
}

TEST_F(ZoomScenes, AZoomLeftOpenReturnsWithItsSceneAndTheMenuForgetsIt) {
    enter("zoom.Attic");
    game::platform().runHotspot("00AA00");
    advance(1, 0.05);
    enter("zoom.Landing");
    // The name outlives the scene change although no zoom is active, and on return to the attic
    // that name is what brings the zoom back, without the animation.
    EXPECT_EQ(zoom_scene::activeZoomScene(), "minizoom_attic_box");
    EXPECT_FALSE(zoom_scene::isZoomActive());
    enter("zoom.Attic");
    EXPECT_TRUE(zoom_scene::isZoomActive());
    EXPECT_FALSE(zoom_scene::isZoomSceneAnimating());
    // Entering the main menu clears the name, so the next visit to the attic starts with no zoom.
    enter("menu.MainMenu");
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    enter("zoom.Attic");
    EXPECT_FALSE(zoom_scene::isZoomActive());
}

TEST_F(ZoomScenes, AZoomWithoutABodyIsAnErrorAndACloseWithoutAZoomOnlyLogs) {
    enter("zoom.Attic");
    // The last argument is the empty body. The message names the zoom, so a script that was left
    // out can be found from the error alone.
    EXPECT_EQ(testing_support::errorOf(
                  [] { zoom_scene::_zoomSceneOpen("zoomwindow/probe", {}, false, 0, 0, {}); }),
              "zoom scene 'zoomwindow/probe': the body callback is missing; was the zoom "
              "scene's script file included?");
    game::platform().scenes.current()->bindHotspot("666666", nullptr);
    zoom_scene::close();
    EXPECT_TRUE(game::platform().log.contains("attempt to close an inactive zoom scene"));
}

}  // namespace
