// Every scene of the menu, the prologue and chapter 1 (their puzzles too) left standing for an hour
// of play with no input: what it keeps alive (objects, animators, tickers and pending calls) is no
// more at the end of the hour than after its first minute, so a game left open does not slow.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/minigames/minigames.h"
#include "platform/animator.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace {

struct Counts {
    std::size_t objects = 0, animators = 0, tickers = 0, calls = 0;
    bool operator==(const Counts&) const = default;
};

std::size_t animatorsUnder(const platform::Object& object) {
    std::size_t n = dynamic_cast<const platform::Animator*>(&object) ? 1 : 0;
    for (const auto& child : object.children()) n += animatorsUnder(*child);
    return n;
}

Counts counts(platform::Platform& p) {
    return {p.tree.objectCount(), animatorsUnder(p.tree.top()), p.tree.tickerCount(),
            p.scenes.pendingCalls()};
}

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << c.objects << " objects, " << c.animators << " animators, " << c.tickers
               << " tickers, " << c.calls << " calls";
}

platform::PlatformConfig gameData(const testing_support::TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = HOPA_DATA_DIR;
    c.save_dir = saves.path();
    return c;
}

// The full names of the scenes of the menu, the prologue and chapter 1, puzzles included.
std::vector<std::string> idleScenes() {
    std::vector<std::string> out;
    for (const auto& tables : {chapters::tables(), minigames::tables()})
        for (const scenekit::ChapterTable& table : tables)
            if (table.chapter == "menu" || table.chapter == "prologue" ||
                table.chapter == "chapter1")
                for (const scenekit::SceneEntry& entry : table.scenes)
                    out.push_back(entry.full_name);
    return out;
}

class IdleSceneTest : public ::testing::TestWithParam<std::string> {};

TEST_P(IdleSceneTest, AnHourLeftStandingKeepsNoMoreThanTheFirstMinute) {
    // Frames of 1/20 s: finer than every period the scenes run.
    constexpr double kStep = 1.0 / 20;
    testing_support::TempDir saves;
    Game game(gameData(saves));
    platform::Platform& p = game.platform();
    p.log.setQuiet(true);
    chapters::registerAll(game);
    minigames::registerAll(game);
    game::installEntryPoints();
    p.start();
    testing_support::enter(GetParam());
    // The first minute: the scene comes in and leads on where its story does by itself.
    testing_support::advance(p, 60, kStep);
    const std::string standing = p.scenes.currentName();
    const Counts first = counts(p);
    testing_support::advance(p, 3600, kStep);
    EXPECT_EQ(counts(p), first) << standing;
    EXPECT_EQ(p.scenes.currentName(), standing);
}

// Parameters by the scene's name, with its dot made a word character.
std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, IdleSceneTest, ::testing::ValuesIn(idleScenes()), caseName);

}  // namespace
