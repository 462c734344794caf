// Fishing: the rod's rule without the object tree (throws, pulls, the bite's grace), a
// fish's construction, and the scene on the game's data played to its five fish, with the
// reticule taking the rod onto both tracks.
#include "game/minigames/fishing.h"

#include <gtest/gtest.h>

#include <set>

#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/say.h"
#include "support/errors.h"

namespace {

using minigames::FishingRod;
using Pull = FishingRod::Pull;
using State = FishingRod::State;

TEST(FishingRod, AClickThrowsOrPullsAndOnlyAPullDuringABiteCatches) {
    struct Step {
        bool first_targeted;
        bool biting;
        Pull pull;
        State after;
        int track = 0;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int caught;
    };
    const std::vector<Case> cases{
        {"a throw onto the first track", {{true, false, Pull::thrown, State::rod_on, 1}}, 0},
        {"over neither track: the second", {{false, false, Pull::thrown, State::rod_on, 2}}, 0},
        {"a pull during a bite",
         {{true, false, Pull::thrown, State::rod_on, 1},
          {false, true, Pull::caught, State::rod_fish}},
         1},
        {"a pull without one",
         {{true, false, Pull::thrown, State::rod_on, 1},
          {true, false, Pull::empty, State::rod_off}},
         0},
    };
    for (const Case& c : cases) {
        FishingRod rod;
        for (const Step& s : c.steps) {
            const FishingRod::Click click = rod.click(s.first_targeted, s.biting);
            EXPECT_EQ(click.what, s.pull) << c.what;
            EXPECT_EQ(rod.state(), s.after) << c.what;
            if (s.pull == Pull::thrown) {
                EXPECT_EQ(click.track, s.track) << c.what;
            }
        }
        EXPECT_EQ(rod.fishCount(), c.caught) << c.what;
    }
    FishingRod lifting;
    lifting.click(true, false);
    lifting.click(true, true);
    EXPECT_EQ(testing_support::errorOf([&] { lifting.click(true, false); }),
              "unknown state: rod_fish");
}

TEST(FishingRod, AnEmptyPullSoonAfterABiteIsTooFast) {
    struct Case {
        double after_bite;  // seconds from the bite's last frame to the pull; < 0: no bite
        Pull pull;
    };
    const std::vector<Case> cases{
        {-1, Pull::empty}, {0.2, Pull::too_fast}, {0.4, Pull::too_fast}, {0.45, Pull::empty}};
    for (const Case& c : cases) {
        FishingRod rod;
        rod.click(true, false);
        if (c.after_bite >= 0) {
            rod.frame(1.0 / 60, true);
            EXPECT_EQ(rod.timeSinceLastBiting(), 0.0);
            rod.frame(c.after_bite, false);
        }
        EXPECT_EQ(rod.click(true, false).what, c.pull) << c.after_bite;
        EXPECT_EQ(rod.timeSinceLastBiting(), std::nullopt) << "forgotten after every click";
    }
}

TEST(FishingRod, FiveFishSolveThePuzzle) {
    FishingRod rod;
    for (int fish = 1; fish <= FishingRod::FISHES_TO_CATCH; ++fish) {
        EXPECT_FALSE(rod.solved());
        rod.click(fish % 2 == 0, false);
        rod.click(true, true);
        EXPECT_DOUBLE_EQ(rod.progress(), fish / 5.0);
        rod.retracted();
    }
    EXPECT_TRUE(rod.solved());
}

TEST(FishingFish, AFishWithoutItsTrackVideoOrEscapeIsRefused) {
    EXPECT_EQ(testing_support::errorOf([] { minigames::Fish fish({}); }),
              "insufficient parameters");
}

// --- The scene, on the game's data ---

class FishingScene : public testing_support::PuzzleSceneTest {
protected:
    FishingScene() { enter("chapter1.UnderbridgeMinigame"); }
    platform::Object& object(const std::string& name) {
        return *platform().tree.find("chapter1." + name);
    }
    minigames::Fishing* puzzle() {
        return dynamic_cast<minigames::Fishing*>(platform().scenes.current());
    }
    void click() { object("fullscreen_click_catcher").click(); }
};

// A player who throws when the reticule is over the fish's track and pulls while it bites
// lands five fish; the fish come on both tracks, so the reticule takes the rod onto both.
TEST_F(FishingScene, APlayerWhoPullsDuringBitesLandsFiveFishOnBothTracks) {
    std::set<int> tracks;
    for (int fish = 1; fish <= 5; ++fish) {
        ASSERT_TRUE(until([&] { return free(); }, 10)) << "fish " << fish;
        const int track = puzzle()->fishTrack();
        const char* over = track == 1 ? "track_first" : "track_second";
        const char* other = track == 1 ? "track_second" : "track_first";
        ASSERT_TRUE(until([&] { return object(over).visible() && !object(other).visible(); }, 10))
            << "the reticule never passes over track " << track;
        click();
        ASSERT_TRUE(until([&] { return free(); }, 5)) << "fish " << fish;
        ASSERT_EQ(puzzle()->rod().activeTrack(), track);
        tracks.insert(track);
        ASSERT_TRUE(until([&] { return object("bite_hint").visible(); }, 30))
            << "fish " << fish << " never bites on track " << track;
        click();
        EXPECT_EQ(puzzle()->rod().fishCount(), fish);
    }
    EXPECT_EQ(tracks, (std::set<int>{1, 2}));
    EXPECT_DOUBLE_EQ(puzzle()->OnUpdateProgress(), 1);
    EXPECT_EQ(platform().variables.get("fishing_scene_states").asNumber(), 0)
        << "solved only once the fifth fish is stored and the rod retracted";
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter1.Underbridge"; }, 10));
    EXPECT_EQ(platform().variables.get("fishing_scene_states").asNumber(), 1);
}

TEST_F(FishingScene, AnEmptyPullSaysSoAndLeavesTheCountAndTheFish) {
    ASSERT_TRUE(until([&] { return free(); }, 10));
    click();  // a throw, wherever the reticule stands
    ASSERT_TRUE(until([&] { return free(); }, 5));
    ASSERT_FALSE(object("bite_hint").visible());
    click();
    // The hook flickers as it comes out: darker over a quarter second, then back by degrees.
    platform::Object& hook = object("img_hook");
    double darkest = 255;
    int brightening = 0;  // frames between the darkest and full on the way back
    for (int f = 0; f < 40; ++f) {
        frames(1);
        const double red = hook.number("red", 255);
        if (red < darkest) darkest = red;
        if (darkest < 190 && red > darkest + 5 && red < 250) ++brightening;
    }
    EXPECT_NEAR(darkest, 180, 5);
    EXPECT_GE(brightening, 5) << "it brightens back over frames, not in one";
    ASSERT_TRUE(until([&] { return free(); }, 5));
    EXPECT_EQ(ui::lastSaid(), "chapter1.COMMENT_MINIGAME_NO_FISH");
    EXPECT_EQ(puzzle()->rod().fishCount(), 0);
    EXPECT_EQ(puzzle()->rod().state(), State::rod_off);
    EXPECT_NE(puzzle()->fishTrack(), 0);
}

// A fish on the other track never bites; after its two passes a new fish starts while the
// rod stays in the water.
TEST_F(FishingScene, AFishOnTheOtherTrackEscapesAndANewOneStartsWithTheRodStillOut) {
    ASSERT_TRUE(until([&] { return free(); }, 10));
    const int track = puzzle()->fishTrack();
    const char* away = track == 1 ? "track_second" : "track_first";
    const char* over = track == 1 ? "track_first" : "track_second";
    ASSERT_TRUE(until([&] { return object(away).visible() && !object(over).visible(); }, 10));
    click();
    ASSERT_TRUE(until([&] { return free(); }, 5));
    ASSERT_NE(puzzle()->rod().activeTrack(), track);
    bool bit = false;
    // Two passes of 10 s each; the fish started before the throw.
    for (int f = 0; f < 21 * 60 && puzzle()->fishTrack() == track; ++f) {
        bit = bit || object("bite_hint").visible();
        frames(1);
    }
    EXPECT_FALSE(bit);
    EXPECT_EQ(puzzle()->rod().state(), State::rod_on);
    EXPECT_EQ(puzzle()->rod().fishCount(), 0);
    // A new fish swims: exactly one copy of the video under its hardpoint.
    int swimming = 0;
    for (const auto& child : object("fish_clone_hardpoint").children())
        swimming += child->destroyed() ? 0 : 1;
    EXPECT_EQ(swimming, 1);
}

// Pulled just after a bite ends: the too-fast comments come in turn, the fourth is the first.
TEST_F(FishingScene, PullsJustAfterABiteSayTheTooFastCommentsInTurn) {
    std::vector<std::string> said;
    for (int pull = 1; pull <= 4; ++pull) {
        ASSERT_TRUE(until([&] { return free(); }, 10)) << "pull " << pull;
        const int track = puzzle()->fishTrack();
        const char* over = track == 1 ? "track_first" : "track_second";
        const char* other = track == 1 ? "track_second" : "track_first";
        ASSERT_TRUE(until([&] { return object(over).visible() && !object(other).visible(); }, 10));
        click();
        ASSERT_TRUE(until([&] { return free(); }, 5));
        ASSERT_TRUE(until([&] { return object("bite_hint").visible(); }, 30)) << "pull " << pull;
        ASSERT_TRUE(until([&] { return !object("bite_hint").visible(); }, 5));
        click();
        ASSERT_TRUE(until([&] { return free(); }, 5));
        said.push_back(ui::lastSaid());
    }
    EXPECT_EQ(said, (std::vector<std::string>{"chapter1.COMMENT_PULLED_ROD_TOO_FAST_01",
                                              "chapter1.COMMENT_PULLED_ROD_TOO_FAST_02",
                                              "chapter1.COMMENT_PULLED_ROD_TOO_FAST_03",
                                              "chapter1.COMMENT_PULLED_ROD_TOO_FAST_01"}));
    EXPECT_EQ(puzzle()->rod().fishCount(), 0);
}

}  // namespace
