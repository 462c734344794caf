/*
 * Checks helpers that copy tables and objects, walk ancestors, write developer lines, fade volumes
 * and videos, format small texts and expose a variable as a flag. The tests that need the platform
 * set up variables, volumes or objects, call a helper, move the clock with advance() and read the
 * result back. The order and length of those advances decide which fade or restore has happened by
 * the time a check runs.
 */
#include "game/foundation/objects/copies_and_logging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/copies_and_logging.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class Copies : public FoundationTest {
protected:
    ObjectRef container(const std::string& name, Object& parent) {
        Table p{{"name", name}, {"parent", Value(&parent)}};
        return Container(p);
    }
};

TEST(TableCopies, ShallowCopiesShareNestedTablesAndRecursiveOnesDoNot) {
    Table src{{"a", platform::tbl({1})}, {"n", 2}};
    Table shallow = getCopyOfTable(src);
    // The write goes through the nested table that src and shallow both hold, so src reads 9. The
    // recursive copy has a nested table of its own: writing 5 there leaves src at 9.
    shallow.get("a").asTable()->set(1, 9);
    EXPECT_EQ(src.get("a").asTable()->get(1).asNumber(), 9);
    Table deep = getCopyOfTableRecursive(src);
    deep.get("a").asTable()->set(1, 5);
    EXPECT_EQ(src.get("a").asTable()->get(1).asNumber(), 9);

    // diff overrides n (2 becomes 3) and adds b. The recursive form clones the table under b, so
    // the pointers differ; the plain form puts diff's own table into the result.
    Table diff{{"n", 3}, {"b", platform::tbl({7})}};
    Table modified = getModifiedCopyOfTableRecursive(src, diff);
    EXPECT_EQ(modified.get("n").asNumber(), 3);
    EXPECT_NE(modified.get("b").asTable(), diff.get("b").asTable());
    EXPECT_EQ(getModifiedCopyOfTable(src, diff).get("b").asTable(), diff.get("b").asTable());
    EXPECT_EQ(getTableDeepCopy(4).asNumber(), 4);
}

TEST_F(Copies, ARecursiveCopyKeepsItsChildrenAndAnimatorsButNoActionMaps) {
    enterRoom();
    Table p{{"name", "lamp"}, {"image", "ui.lamp"}, {"x", 40}, {"y", 30}, {"tag", "lit"}};
    ObjectRef lamp = ImageBox(p);
    Table c{{"name", "shade"}, {"parent", Value(lamp)}, {"x", 5}};
    Container(c);
    Table a{{1, Value(lamp)}, {"func", "sine"}, {"amplitude", 6}, {"speed", 2}, {"periods", -1}};
    attachMoverY(a);
    Table m{{"parent", Value(lamp)}, {"color", "FF0000"}, {"w", 5}, {"h", 5}};
    ActionMap(m);

    // Entries of the second table win over the source's: x is 100 instead of 40, while image and
    // tag carry over. The name does not.
    ObjectRef copy = getObjectCopyRecursive(*lamp, Table{{"x", 100}});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), lamp->parent());
    EXPECT_NE(copy->name(), "lamp");
    EXPECT_EQ(copy->x(), 100);
    EXPECT_EQ(copy->text("image"), "ui.lamp");
    EXPECT_EQ(copy->tag(), "lit");
    std::vector<std::string> kinds;
    for (const auto& child : copy->children()) kinds.push_back(child->kind());
    EXPECT_EQ(kinds, (std::vector<std::string>{"Container", "MoverY"}));
    auto* mover = dynamic_cast<platform::Animator*>(copy->children()[1].get());
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->text("func"), "sine");
    EXPECT_EQ(mover->number("amplitude"), 6);
    advance(0.1);
    EXPECT_TRUE(mover->running());
    EXPECT_NE(copy->y(), 30);  // the copied mover drives the copy

    // The third argument sets the kind, so the ImageBox is copied as a Container; this form takes
    // no children along.
    ObjectRef flat = getObjectCopy(*lamp, Table{{"x", 1}}, "Container");
    EXPECT_EQ(flat->kind(), "Container");
    EXPECT_TRUE(flat->children().empty());
}

TEST_F(Copies, ParamsForCopyDropWhatMustNotBeCopied) {
    Table p{{"name", "n"},        {"rect", "r"},     {"duration", 3},
            {"full_name", "x.n"}, {"text_key", ""},  {"image", "i"},
            {"videoHeight", 2},   {"videoWidth", 2}, {"alpha", 10}};
    Table video = p;
    setupParamsForCopy(p);
    EXPECT_TRUE(
        p.sameContent(Table{{"image", "i"}, {"videoHeight", 2}, {"videoWidth", 2}, {"alpha", 10}}));
    setupParamsForCopy(video, "VideoObject");
    EXPECT_TRUE(video.sameContent(Table{{"alpha", 10}}));
}

TEST_F(Copies, AncestorsAreComparedByIdentityNotByName) {
    Object& ui = tree().root();
    ObjectRef a = container("box", ui);
    ObjectRef a_child = container("item", *a);
    ObjectRef b = container("box", ui);  // same name, another object
    ObjectRef b_child = container("item", *b);
    EXPECT_EQ(findCommonParent(*a_child, *b_child), &ui);
    // When one of the two objects lies above the other, it is itself the common parent, whichever
    // argument it is.
    EXPECT_EQ(findCommonParent(*a, *a_child), a.get());
    EXPECT_EQ(findCommonParent(*a_child, *a), a.get());
    ObjectRef sibling = container("other", *a);
    EXPECT_EQ(findCommonParent(*a_child, *sibling), a.get());
    EXPECT_TRUE(isChildOfParent(*a_child, *a));
    EXPECT_FALSE(isChildOfParent(*a_child, *b));
    // The chain starts at the object itself and includes the stop object, so a_child up to a gives
    // two entries. With a stop that is not above, the walk goes on to the top of the tree.
    std::vector<Object*> chain = getParentTable(*a_child, b.get());  // b is not above
    EXPECT_EQ(chain.front(), a_child.get());
    EXPECT_EQ(chain.back(), &tree().top());
    EXPECT_EQ(getParentTable(*a_child, a.get()).size(), 2u);
}

TEST_F(Copies, DeveloperLinesNameTheCallerAndOnlyInDebugMode) {
    platform().log.clearRecent();
    // Outside debug mode the call neither logs nor raises, even with its flag set to true.
    EXPECT_EQ(errorOf([] { devLog("quiet", true); }), "(no error)");
    EXPECT_TRUE(platform().log.recent().empty());

    platform().log.setDebug(true);
    struct Case {
        // A function pointer carries no default arguments, so the loop has to pass the source
        // location itself.
        void (*fn)(const std::string&, bool, std::source_location);
        const char* who;
        platform::Log::Level level;
    };
    const std::vector<Case> cases{{devLog, "devLog", platform::Log::Level::Info},
                                  {devWarn, "devWarn", platform::Log::Level::Warning},
                                  {devError, "devError", platform::Log::Level::Error}};
    for (const Case& c : cases) {
        platform().log.clearRecent();
        std::source_location here = std::source_location::current();
        c.fn("x", false, here);
        std::string expected =
            std::string("x | (") + c.who +
            " from \"tests/game/foundation/objects/copies_and_logging_test.cpp\" line " +
            std::to_string(here.line()) + ")";
        ASSERT_EQ(platform().log.recent().size(), 1u);
        EXPECT_EQ(platform().log.recent().back().text, expected);
        EXPECT_EQ(platform().log.recent().back().level, c.level);
        EXPECT_EQ(errorOf([&] { c.fn("x", true, here); }), expected);
    }
    // The devWarn call must stay directly below this line: the expected number is this line plus
    // one, and the default argument picks up the line of the call.
    int line = __LINE__ + 1;
    devWarn("here");
    EXPECT_TRUE(platform().log.contains("line " + std::to_string(line) + ")"));
}

TEST_F(Copies, AMusicFadeReachesItsTargetAndEnds) {
    struct Case {
        double from, to, speed;
    };
    // Steps that do not divide the way: the last one would pass the target.
    for (const Case& c :
         {Case{1, 0.3, 0.45}, Case{0.2, 0.9, 0.33}, Case{0.5, 0.5, 1}, Case{0.5, 2, 10}}) {
        // The fade towards 2 is expected to end at full volume, 1. The case from 0.5 to 0.5 has no
        // way to go and still has to end its event.
        platform().sounds.setCategoryVolume("music", c.from);
        fadeMusic(c.to, c.speed);
        advance(3, 0.1);
        EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), std::min(c.to, 1.0))
            << c.from << "->" << c.to;
        EXPECT_FALSE(event::exists("music_fader")) << c.from << "->" << c.to;
    }
    // A new fade of the category replaces the running one.
    platform().sounds.setCategoryVolume("sfx", 1);
    // Were this fade to go on beside the second one, it would keep pulling towards 0 and the
    // volume would not rest at 1.
    fadeSound("sfx", 0, 0.1);
    advance(0.5, 0.1);
    fadeSound("sfx", 1, 1);
    advance(1, 0.1);
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("sfx"), 1);
}

TEST_F(Copies, AFocusedSoundDucksTheMusicAndTheLastOneTimesTheRestore) {
    dir_.write("data/media.json", R"({ "sounds": { "ui.bell": 1.0, "ui.gong": 2.0 } })");
    platform().media.load(platform().data);
    // The setting of 50 matches the volume 0.5 that the music has to return to. The bell starts at
    // 0 and the gong at 0.5 seconds; the checks at 2, 4 and 6 seconds find the music ducked,
    // rising and fully back.
    platform().settings.set("music_volume", 50);
    platform().sounds.setCategoryVolume("music", 0.5);
    playSoundFocused("ui.bell");
    advance(0.5);
    playSoundFocused("ui.gong");
    EXPECT_EQ(platform().sounds.count("ui.gong"), 1u);
    advance(1.5);  // the bell's restore would be due now
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), 0.2);
    advance(2);
    EXPECT_GT(platform().sounds.categoryVolume("music"), 0.2);
    advance(2);
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), 0.5);
}

TEST(SmallHelpers, TimeTextsAndJoinedArguments) {
    struct Case {
        double seconds;
        std::string text;
    };
    // 3725 is 1 hour, 2 minutes and 5 seconds; the shorter times show no hours. A fraction is cut
    // off, not rounded (59.9 gives 00:59), and a negative time gets a sign before its usual text.
    for (const Case& c : {Case{0, "00:00"}, Case{65, "01:05"}, Case{3725, "1:02:05"},
                          Case{-65, "-01:05"}, Case{59.9, "00:59"}})
        EXPECT_EQ(formatTimeString(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(multistr({1, "a", true}), "1, a, true");
    // The list ends at the first empty value, so the b behind it is lost too.
    EXPECT_EQ(multistr({1, Value(), "b"}), "1");
    EXPECT_EQ(multistr({}), "");
    Table t{{"a", 1}, {"b", 1}, {1, 2}};
    EXPECT_EQ(getTotalTableCount(t), 3u);
    // Counts entries by value, not by key: a and b hold 1, while the entry under key 1 holds 2.
    EXPECT_EQ(getTableItemCount(t, 1), 2u);
}

TEST_F(Copies, AVideoFadeStartsTheSameTimeBeforeItsEndWhateverTheSign) {
    enterRoom();
    for (double minus : {2.0, -2.0}) {
        Table p{{"name", "clip"}, {"duration", 10}};
        ObjectRef clip = VideoObject(p);
        // With a duration of 10 and a fade time of 2 the fade begins at 8 seconds: alpha is still
        // full at 7.9 and lower at 8.2.
        vidFadeOut(clip, minus);
        advance(7.9);
        EXPECT_EQ(clip->alpha(), 255) << minus;
        advance(0.3);
        EXPECT_LT(clip->alpha(), 255) << minus;
        clip->destroy();
    }
    Table p{{"name", "clip"}, {"duration", 3}};
    ObjectRef clip = VideoObject(p);
    ObjectRef box = Container(p = Table{{"name", "box"}});
    struct Case {
        ObjectRef obj;
        double minus;
        std::string error;
    };
    // The length is judged without the sign: -4 stands for 4 seconds, more than the clip's 3, and
    // is refused.
    const std::vector<Case> cases{
        {ObjectRef(), 1, "vidFadeOut() - Target object does not exist."},
        {box, 1, "vidFadeOut() - Target object is not a video object."},
        {clip, 0, "vidFadeOut() - Fade time cannot be 0."},
        {clip, -4,
         "vidFadeOut() - Fade time parameter must be shorter than the video object duration."}};
    for (const Case& c : cases) EXPECT_EQ(errorOf([&] { vidFadeOut(c.obj, c.minus); }), c.error);
}

TEST_F(Copies, FlagViewsOfAVariableAndAReloadThatRebuildsTheScene) {
    platform().variables.declare("door_open", 0);
    auto open = genVarGetter("door_open");
    auto set_open = genVarSetter("door_open");
    EXPECT_FALSE(open());
    set_open(true);
    EXPECT_TRUE(open());
    EXPECT_EQ(platform().variables.get("door_open").asNumber(), 1);
    // The getter takes a nonzero number such as 7 as true, while the setter writes 1 or 0.
    platform().variables.set("door_open", 7);
    EXPECT_TRUE(open());
    set_open(false);
    EXPECT_EQ(platform().variables.get("door_open").asNumber(), 0);

    int builds = 0;
    build = [&](RoomScene&) { ++builds; };
    enterRoom();
    Table p{{"name", "note"}};
    ObjectRef note = Container(p);
    reload(0.2);
    advance(0.5);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(note.exists());  // a scene change: what the scene built goes
}

}  // namespace
}  // namespace foundation_test
