/*
 * Checks the helpers that scenes call directly: sounds played at once or later, comments said once
 * or held back until the journal closes, selection of a held item, and alpha fades. Each timed
 * test makes its call, moves the clock with advance() and then reads the platform's counts,
 * variables or objects.
 */
#include "game/scenekit/scene_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/state/vars.h"
#include "game/gameplay/journal.h"
#include "game/runtime/say.h"
#include "platform/object_tree.h"

namespace {

using platform::tbl;
using platform::Value;
using testing_support::advance;
using testing_support::errorOf;

class SceneHelpersTest : public foundation_test::FoundationTest {
protected:
    SceneHelpersTest() {
        vars::declareGameWide();
        game_.registerScene("test.Hall",
                            [this] { return std::make_unique<foundation_test::RoomScene>(build); });
        enterRoom();
    }
    std::size_t plays(const std::string& sound) { return platform().sounds.count(sound); }
};

TEST_F(SceneHelpersTest, DelayedSoundsCountFromTheCall) {
    delayedSound("ui.bell", {});
    // Both delays run from the call, not from each other. The checks fall at 0.45, 0.55 and 1.55
    // seconds; chained delays would put the second bell at 2.0 and fail the last one.
    delayedSound("ui.bell", {0.5, 1.5});
    advance(0.45);
    EXPECT_EQ(plays("ui.bell"), 0u);
    advance(0.1);
    EXPECT_EQ(plays("ui.bell"), 1u);
    advance(1.0);
    EXPECT_EQ(plays("ui.bell"), 2u);
    playSounds(tbl({"ui.a", "ui.b"}));
    playSounds("ui.a");
    EXPECT_EQ(plays("ui.a"), 2u);
    EXPECT_EQ(plays("ui.b"), 1u);
}

TEST_F(SceneHelpersTest, ASoundThatPlaysIsNotDoubled) {
    dir_.write("data/media.json", R"({ "sounds": { "ui.chime": 2, "ui.gong": 2 } })");
    // Loads the file just written, which makes each sound 2 seconds long. The chime is still
    // playing at 1 second and over at 2.5.
    platform().media.load(platform().data);
    playSounds("ui.chime");
    advance(1);
    // Sounds in a list are judged singly: the chime is skipped and the gong still plays.
    playSounds(tbl({"ui.chime", "ui.gong"}));
    EXPECT_EQ(plays("ui.chime"), 1u) << "still playing";
    EXPECT_EQ(plays("ui.gong"), 1u);
    advance(1.5);
    playSounds("ui.chime");
    EXPECT_EQ(plays("ui.chime"), 2u) << "played again once it has ended";
}

// What was said is kept in a stored variable, so a repeat is recognised from there.
TEST_F(SceneHelpersTest, AOneTimeCommentIsSaidOncePerProfile) {
    sayOnce("ui.FIRST", "ui.voice_first");
    sayOnce("ui.FIRST");
    sayOnce("ui.SECOND");
    EXPECT_EQ(ui::sayState().said, (std::vector<std::string>{"ui.FIRST", "ui.SECOND"}));
    EXPECT_EQ(plays("ui.voice_first"), 1u);
    EXPECT_EQ(platform().variables.getText("varstash_serialized_values"),
              ",ui.FIRST=1,ui.SECOND=1");
}

// The thought on what the journal showed waits for its close, over a reset of the scene.
TEST_F(SceneHelpersTest, ACommentAfterTheJournalWaitsForItsCloseOverAReset) {
    // A live object in rootContainer is what counts as an open journal. It hangs from the tree's
    // root, not the room, so the scene reset leaves it alive.
    platform::Object& book = platform().tree.create("Container", platform().tree.root(),
                                                    {{"name", "journal_under_test"}});
    ui::journal::state().rootContainer = book.ref();
    sayAfterJournal("ui.AFTER_READING", "ui.voice_after_reading");
    advance(1);
    platform().scenes.reset();
    advance(1);
    EXPECT_TRUE(ui::sayState().said.empty()) << "the journal is still open";
    book.destroy();
    advance(0.1);
    advance(1);
    EXPECT_EQ(ui::sayState().said, (std::vector<std::string>{"ui.AFTER_READING"}));
    EXPECT_EQ(plays("ui.voice_after_reading"), 1u);
    sayAfterJournal("ui.NOT_OPEN");
    advance(0.1);
    EXPECT_EQ(ui::sayState().said.back(), "ui.NOT_OPEN") << "no journal open: at once";
}

TEST_F(SceneHelpersTest, ItemsAreSelectedOnlyWhenHeld) {
    // Without the cup this is a quiet no-op, not an error.
    selectItemIfAvailable("cup");
    EXPECT_EQ(platform().inventory.selected(), "");
    platform().inventory.add("cup");
    selectItemIfAvailable("cup");
    EXPECT_EQ(platform().inventory.selected(), "cup");
}

TEST_F(SceneHelpersTest, FadesRunBetweenNoneAndFull) {
    platform::Table p{{"name", "lamp"}};
    platform::Object& lamp = tree().create("Container", *roomRoot(), p);
    platform::ObjectRef out = aniFadeOut(lamp, 4);
    ASSERT_TRUE(out);
    advance(2);
    EXPECT_EQ(lamp.alpha(), 0);
    // Removed so that only the fade-in acts on the lamp's alpha.
    out->destroy();
    // The last argument holds the fade back: alpha is still 0 after 0.5 seconds and full by 2.5.
    aniFadeIn(lamp, 4, 1);
    advance(0.5);
    EXPECT_EQ(lamp.alpha(), 0);
    advance(2);
    EXPECT_EQ(lamp.alpha(), 255);
}

}  // namespace
