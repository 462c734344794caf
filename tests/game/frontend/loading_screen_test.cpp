// The loading screen: none for the start-up load of the interface, then a screen for each
// chapter whose bar catches up with the reported progress and which fades out once full.
#include "game/frontend/loading_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/listener.h"
#include "support/drawn_text.h"
#include "support/game_test.h"

namespace {

class LoadingScreenTest : public testing_support::GameTest {
protected:
    LoadingScreenTest() {
        for (const char* scene : {"test.Room", "test.Hall", "other.Yard"})
            game_.registerScene(scene,
                                [] { return std::make_unique<testing_support::EmptyScene>(); });
        listener::register_(listener::eventLists(), "onBeginLoading",
                            [this](const platform::Value& p) {
                                begun_.emplace_back(p.asTable()->get("chapter").asText());
                                return platform::Value();
                            });
        game::installEntryPoints();
        platform().start();
    }
    platform::Object* backdrop() { return ui::loadingScreenState().background.get(); }
    double bar() { return ui::loadingScreenState().progressBar->number("progress"); }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) platform().step(0.05);
    }
    std::vector<std::string> begun_;
};

TEST_F(LoadingScreenTest, TheStartUpLoadShowsNoScreenAndAChapterLoadShowsOneThatFadesWhenFull) {
    EXPECT_EQ(begun_, std::vector<std::string>{"ui"});
    EXPECT_EQ(backdrop(), nullptr);

    platform().scenes.switchTo("test.Room", "none");
    platform().step(0);
    EXPECT_EQ(begun_, (std::vector<std::string>{"ui", "test"}));
    ASSERT_NE(backdrop(), nullptr);
    EXPECT_EQ(backdrop()->zOrder(), ui::LOADING_OBJ_ZORDER);
    EXPECT_EQ(backdrop()->x(), -(2254 - 1820) / 2.0);
    EXPECT_EQ(backdrop()->h(), 1024);
    EXPECT_EQ(ui::loadingScreenState().targetProgress, 1) << "the load reported 1 at its end";

    // The load finished at once; the bar catches up at 3 per second, and only then the
    // screen fades out and grows for half a second.
    run(0.2);
    EXPECT_NEAR(bar(), 0.6, 1e-9);
    EXPECT_EQ(backdrop()->alpha(), 255);
    run(0.15);
    EXPECT_EQ(bar(), 1);
    run(0.25);
    ASSERT_NE(backdrop(), nullptr);
    EXPECT_GT(backdrop()->alpha(), 0);
    EXPECT_LT(backdrop()->alpha(), 255);
    EXPECT_GT(backdrop()->scaleX(), 1);
    run(0.35);
    EXPECT_EQ(backdrop(), nullptr);
    EXPECT_TRUE(logged("Destroying loading screen"));

    // A scene of the chapter already loaded loads nothing.
    platform().scenes.switchTo("test.Hall", "none");
    platform().step(0);
    EXPECT_EQ(begun_.size(), 2u);
    EXPECT_EQ(backdrop(), nullptr);
}

TEST_F(LoadingScreenTest, TheBarNeverMovesBackAndWaitsForTheReportsBeforeTheScreenGoes) {
    ui::OnBeginLoading("other");
    ui::OnUpdateLoading(0.5);
    ui::OnFinishLoading("other");  // before the bar is full: the screen stays
    run(1);
    EXPECT_EQ(bar(), 0.5);
    ASSERT_NE(backdrop(), nullptr);
    EXPECT_EQ(backdrop()->alpha(), 255);
    ui::OnUpdateLoading(0.2);
    run(0.5);
    EXPECT_EQ(bar(), 0.5) << "a lower report leaves the bar";
    ui::OnUpdateLoading(1);
    run(1);
    EXPECT_EQ(backdrop(), nullptr);
}

TEST_F(LoadingScreenTest, ASecondLoadReplacesTheScreenWithAFreshOne) {
    ui::OnBeginLoading("other");
    ui::OnUpdateLoading(1);
    run(0.2);
    platform::ObjectRef first = ui::loadingScreenState().background;
    ui::OnBeginLoading("test");
    EXPECT_FALSE(first);
    ASSERT_NE(backdrop(), nullptr);
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(ui::loadingScreenState().targetProgress, 0);

    // A finish of the interface set marks nothing; a finish without a screen is forgotten.
    ui::OnUpdateLoading(1);
    ui::OnFinishLoading("ui");
    run(1);
    ASSERT_NE(backdrop(), nullptr);
    backdrop()->destroy();
    ui::OnFinishInGameLoading();
    run(0.05);
    EXPECT_FALSE(ui::loadingScreenState().loadingFinished);
}

}  // namespace

TEST_F(LoadingScreenTest, ThePleaseWaitTextStandsWholeOnTheScreenAtEveryAspect) {
    for (double w : {1820.0, 1365.0}) {
        platform().resizeWindow(w, 1024);
        platform().scenes.switchTo(w == 1820 ? "test.Room" : "other.Yard", "none");
        platform().step(0);
        ASSERT_NE(backdrop(), nullptr);
        EXPECT_TRUE(testing_support::textWithinScreen(*ui::loadingScreenState().loadingLabel))
            << "at a width of " << w << " the text runs from "
            << testing_support::drawnTextSpan(*ui::loadingScreenState().loadingLabel).left;
    }
}
