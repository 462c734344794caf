// The layout attach with its hidden-object rebuild and getter, the scene pictures of the
// scene roots, and the visited-scene record.
#include "game/runtime/game_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "support/game_test.h"
#include "support/scenes.h"

namespace {

using platform::Value;
using testing_support::errorOf;

using testing_support::EmptyScene;

// Attaches layouts written by the fixture to the root of a running scene and examines the objects
// that result. attachLayoutFile leaves out hidden objects whose variable says they were taken and
// finishes the others, while parseObjectFile reads the file as it stands. The variables must be
// declared before a layout is attached, and their values count at that moment. This layout has one
// hidden object inside a container and one at the top level, so both places are covered. The
// remaining tests look at the root's scene picture and at the list of visited scenes.
constexpr const char* kRoomLayout = R"({ "name": "Room", "objects": [
  { "type": "Container", "name": "shelf", "x": 100, "y": 100, "w": 400, "h": 300, "children": [
    { "type": "HiddenObject", "name": "ho_cup", "var": "ho_cup_taken", "item": "cup",
      "x": 20, "y": 30, "w": 40, "h": 50, "z_order": 250, "tag": 7 } ] },
  { "type": "HiddenObject", "name": "ho_hat", "var": "ho_hat_taken", "item": "hat",
    "x": 600, "y": 200, "w": 80, "h": 60 }
] })";

// Attaches the shelf layout at every build.
class ShelfScene : public platform::Scene {
public:
    // Runs again on a reset, when a retained container is already back in the scene, so the attach
    // has to cope with children that exist from the build before.
    void activate(const std::string&, const std::string&) override {
        game::attachLayoutFile(ns().get("root_object").asObject().get(), "Shelf.layout");
    }
};

class GameHelpers : public testing_support::GameTest {
protected:
    GameHelpers() {
        // The tests pass paths relative to the layout folder of the current chapter:
        // "Room/Room.layout" leads to this file while a "test" scene is current.
        dir_.write("data/chapters/test/layout/Room/Room.layout", kRoomLayout);
        // Empty and named differently, so the name of the attached container tells which of the
        // two files was read.
        dir_.write("data/chapters/test/layout/Room/Room.mobile.layout",
                   R"({ "name": "RoomMobile", "objects": [] })");
        // ho_ghost_taken is not declared in this constructor: one test depends on the error this
        // brings, and the test that needs the layout to load declares it first. There is no mobile
        // variant of this file either.
        dir_.write("data/chapters/test/layout/Ghost.layout",
                   R"({ "name": "Ghost", "objects": [ { "type": "Container", "name": "a" },
                        { "type": "HiddenObject", "name": "ho_ghost", "var": "ho_ghost_taken" } ] })");
        // Only test.Room has a picture. The file must be written before images.load() reads it,
        // and test.Hall stays the case without one.
        dir_.write("data/images.json", R"({ "test.Room": [1820, 1024] })");
        platform().images.load(platform().data);
        variables().declare("ho_cup_taken", 0);
        variables().declare("ho_hat_taken", 0);
        game_.registerScene("test.Room", [] { return std::make_unique<EmptyScene>(); });
        game_.registerScene("test.Hall", [] { return std::make_unique<EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }

    // Asks the current scene at each call, so it stays right after a scene change or a reset,
    // where a stored pointer could be stale.
    platform::Object* root() {
        return platform().scenes.current()->ns().get("root_object").asObject().get();
    }
    platform::Object* find(const char* full_name) { return platform().tree.find(full_name); }
};

TEST_F(GameHelpers, AttachRebuildsHiddenObjectsAndLeavesFoundOnesOut) {
    platform().log.setDebug(true);  // the constructor's form warnings show
    // Set before the attach, which reads it: the hat is taken and left out, while the cup at 0 is
    // made.
    variables().set("ho_hat_taken", 1);
    game::LayoutFile layout = game::attachLayoutFile(root(), "Room/Room.layout");
    ASSERT_TRUE(layout.container);
    EXPECT_EQ(layout.container->parent(), root());
    EXPECT_DOUBLE_EQ(layout.container->w(), root()->w());
    EXPECT_EQ(find("test.ho_hat"), nullptr) << "a found object came back";

    // The getter takes the name without its chapter. Its second argument says whether a miss is
    // allowed; with false a miss raises.
    platform::ObjectRef cup = layout.get("ho_cup", false);
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->kind(), "HiddenObject");
    // The cup was nested in the shelf, so finishing it must leave it under that parent and not
    // directly under the layout's container.
    EXPECT_EQ(cup->parent(), find("test.shelf"));
    EXPECT_DOUBLE_EQ(cup->x(), 20);
    EXPECT_DOUBLE_EQ(cup->w(), 40);
    EXPECT_EQ(cup->zOrder(), 250);
    EXPECT_EQ(cup->text("item"), "cup");
    EXPECT_EQ(cup->text("tag"), "7");
    EXPECT_DOUBLE_EQ(find("test.shelf")->x(), 100);
    // The layout gives no "value", so a 1 here can only come from the constructor's side.
    EXPECT_EQ(cup->get("value"), Value(1)) << "not made by the HiddenObject constructor";
    EXPECT_FALSE(logged("convention changed")) << "read in the positional form";
    variables().set("ho_cup_taken", 1);
    // The reset clears away the first layout, so the second attach starts from a fresh root and
    // now sees the cup as taken. The getter then returns an empty reference, as a miss is allowed.
    platform().scenes.reset();
    EXPECT_EQ(game::attachLayoutFile(root(), "Room/Room.layout").get("ho_cup", true),
              platform::ObjectRef());
}

TEST_F(GameHelpers, AHiddenObjectStandsBehindItsSiblingsWithoutTheLayoutsChildren) {
    dir_.write("data/chapters/test/layout/Shelf.layout", R"({ "name": "Shelf", "objects": [
      { "type": "Container", "name": "shelf", "children": [
        { "type": "HiddenObject", "name": "ho_cup", "var": "ho_cup_taken", "image": "",
          "children": [ { "type": "ImageBox", "name": "cup_shine" } ] },
        { "type": "ImageBox", "name": "plate" } ] },
      { "type": "Container", "name": "drawer__retain", "children": [
        { "type": "ImageBox", "name": "knob" },
        { "type": "HiddenObject", "name": "ho_hat", "var": "ho_hat_taken", "image": "" },
        { "type": "ImageBox", "name": "handle" } ] }
    ] })");
    game_.registerScene("test.Shelf", [] { return std::make_unique<ShelfScene>(); });
    enter("test.Shelf");
    // Joins the child names in order, each with a space after it, which is why the expected
    // strings end in one. A missing parent gives "none" instead of a null dereference.
    auto names = [this](const char* parent) {
        if (!find(parent)) return std::string("none");
        std::string out;
        for (const auto& child : find(parent)->children()) out += child->name() + " ";
        return out;
    };
    // The reset hands back the retained drawer with what it holds.
    std::uint64_t knob = 0;
    // The order of the passes matters: the first stores the knob's serial, and the check after the
    // loop compares it with the knob found after the reset.
    for (const char* build : {"built", "reset"}) {
        if (build == std::string("reset"))
            platform().scenes.reset();
        else
            knob = find("test.knob")->serial();
        // The file lists the cup before the plate, yet the cup comes last: hidden objects join
        // their parent after its other children.
        EXPECT_EQ(names("test.shelf"), "plate ho_cup ") << build;
        // The hat stands between knob and handle in the file and ends up behind both. On the reset
        // the drawer already exists, and the same list shows that the hat is neither doubled nor
        // moved.
        EXPECT_EQ(names("test.drawer__retain"), "knob handle ho_hat ") << build;
        EXPECT_EQ(find("test.cup_shine"), nullptr) << build;
        for (const char* name : {"test.ho_cup", "test.ho_hat"}) {
            EXPECT_EQ(find(name)->get("value"), Value(1)) << name << " " << build;
            EXPECT_TRUE(find(name)->hasHandler("Found")) << name << " " << build;
        }
    }
    EXPECT_EQ(find("test.knob")->serial(), knob) << "the drawer was made again";
}

// One made again through the constructor (its scale_xy is the constructor's to spread)
// joins its parent after those finished in place before it, and before those after it.
TEST_F(GameHelpers, HiddenObjectsMadeAgainKeepTheirTurnAmongThoseFinishedInPlace) {
    dir_.write("data/chapters/test/layout/Row.layout", R"({ "name": "Row", "objects": [
      { "type": "Container", "name": "row", "children": [
        { "type": "HiddenObject", "name": "ho_a", "var": "ho_a_taken", "image": "" },
        { "type": "HiddenObject", "name": "ho_b", "var": "ho_b_taken", "image": "",
          "scale_xy": 2 },
        { "type": "HiddenObject", "name": "ho_c", "var": "ho_c_taken", "image": "" },
        { "type": "ImageBox", "name": "plate" } ] }
    ] })");
    // All three start at 0, so none is left out and the whole order can be compared.
    for (const char* var : {"ho_a_taken", "ho_b_taken", "ho_c_taken"}) variables().declare(var, 0);
    game::attachLayoutFile(root(), "Row.layout");
    std::string order;
    for (const auto& child : find("test.row")->children()) order += child->name() + " ";
    // The plate comes first although it is written last, because it is no hidden object. The other
    // three keep the order of the file, with ho_b between its neighbours although it is made in
    // another way.
    EXPECT_EQ(order, "plate ho_a ho_b ho_c ");
    EXPECT_DOUBLE_EQ(find("test.ho_b")->scaleX(), 2) << "not made again";
}

TEST_F(GameHelpers, GetterMissRaisesUnlessAllowedToFail) {
    game::LayoutFile layout = game::attachLayoutFile(root(), "Room/Room.layout");
    EXPECT_FALSE(layout.get("lamp", true));
    // The message gives the object's full name, chapter included, and the layout path as it was
    // passed to the attach.
    EXPECT_EQ(errorOf([&] { layout.get("lamp", false); }),
              "Failed getting object 'test.lamp' from layout 'Room/Room.layout', object not found");
    // The getter finds plain objects too, not just the hidden ones.
    EXPECT_TRUE(layout.get("shelf", false));
}

TEST_F(GameHelpers, AttachWithoutParentOrNameWarnsAndAttachesNothing) {
    struct Case {
        bool parent;
        const char* file;
        const char* warning;
    };
    const Case cases[] = {
        {false, "Room/Room.layout", "Trying to create layout with parent = nil"},
        {true, "", "Trying to create layout with invalid name (nil or empty string)"},
    };
    for (const Case& c : cases) {
        // A missing parent or name does not raise. The result is empty down to its getter, so a
        // caller has to test it before calling.
        game::LayoutFile layout = game::attachLayoutFile(c.parent ? root() : nullptr, c.file);
        EXPECT_FALSE(layout.container) << c.warning;
        EXPECT_FALSE(layout.get) << c.warning;
        EXPECT_TRUE(logged(c.warning)) << c.warning;
    }
}

TEST_F(GameHelpers, AnUndeclaredHiddenObjectVariableTakesTheLayoutAway) {
    // The container "a" stands before the hidden object that fails. The unchanged child count and
    // the missing "a" show that the error leaves no half-built layout under the root.
    const std::size_t before = root()->children().size();
    EXPECT_EQ(errorOf([&] { game::attachLayoutFile(root(), "Ghost.layout"); }),
              "Can't create HiddenObject, var 'ho_ghost_taken' doesn't exist!");
    EXPECT_EQ(root()->children().size(), before);
    EXPECT_EQ(find("test.a"), nullptr);
}

TEST_F(GameHelpers, TheMobileIdiomTakesTheMobileVariantBesideTheLayout) {
    struct Case {
        const char* idiom;
        const char* file;
        const char* container;
    };
    // A tablet reads the plain file even where a mobile one lies beside it, and a mobile device
    // falls back to the plain file when there is no variant, as with Ghost.
    const Case cases[] = {{"mobile", "Room/Room.layout", "RoomMobile"},
                          {"tablet", "Room/Room.layout", "Room"},
                          {"mobile", "Ghost.layout", "Ghost"}};
    variables().declare("ho_ghost_taken", 0);
    for (const Case& c : cases) {
        platform().device.setIdiom(c.idiom);
        EXPECT_EQ(game::attachLayoutFile(root(), c.file).container->name(), c.container)
            << c.idiom << " " << c.file;
    }
}

TEST_F(GameHelpers, AnObjectFileIsReadAsItStandsWithAffixesAndOffset) {
    // The same setting makes attachLayoutFile drop the hat; here the hat must still be found, with
    // its affixes.
    variables().set("ho_hat_taken", 1);
    // The extension may be left out, as here, or given, as in the later call with
    // "Room/Room.layout".
    platform::AttachedLayout read =
        game::parseObjectFile("Room/Room", root(), "left_", "_1", platform::Point{10, 20});
    ASSERT_TRUE(read.container);
    // The prefix is the chapter and the name prefix, without the suffix. A full name is prefix,
    // own name and suffix: "test.left_" + "shelf" + "_1".
    EXPECT_EQ(read.prefix, "test.left_");
    platform::Object* shelf = find("test.left_shelf_1");
    ASSERT_NE(shelf, nullptr);
    // The offset is added to objects at the top level: 100 + 10 across and 100 + 20 down.
    EXPECT_DOUBLE_EQ(shelf->x(), 110);
    EXPECT_DOUBLE_EQ(shelf->y(), 120);
    EXPECT_DOUBLE_EQ(find("test.left_ho_cup_1")->x(), 20) << "children keep their places";
    EXPECT_NE(find("test.left_ho_hat_1"), nullptr) << "no hidden-object rebuild";
    platform().device.setIdiom("mobile");
    EXPECT_EQ(game::parseObjectFile("Room/Room.layout", root()).container->name(), "RoomMobile");
    // Bad input gives an empty result and a warning in the log, not an error, just as with
    // attachLayoutFile.
    EXPECT_FALSE(game::parseObjectFile("", root()).container);
    EXPECT_TRUE(logged("Trying to create layout with invalid name (nil or empty string)"));
    EXPECT_FALSE(game::parseObjectFile("Room/Room", nullptr).container);
    EXPECT_TRUE(logged("Trying to create layout with parent = nil"));
}

TEST_F(GameHelpers, ThePrimaryRootShowsTheScenePictureWhenItsChapterHasOne) {
    // The constructor has already entered test.Room, so this root was built for the scene that has
    // an entry in images.json.
    EXPECT_EQ(root()->text("image"), "test.Room");
    enter("test.Hall");
    EXPECT_EQ(root()->name(), "primary_scene_root");
    EXPECT_EQ(root()->text("image"), "");
}

TEST_F(GameHelpers, VisitedScenesAreRecordedOnceAndFoundIgnoringCase) {
    // Emptied first, so that the exact text compared below holds only what the three calls add.
    variables().set("visited_scenes", "");
    game::markChapterSceneVisited("chapter1.Riverside");
    game::markChapterSceneVisited("chapter1.Riverside");
    game::markChapterSceneVisited("chapter1.Office");
    // Riverside was marked twice and appears once; the entries are joined by a comma in the order
    // of their first visit.
    EXPECT_EQ(variables().get("visited_scenes"), Value("chapter1.Riverside,chapter1.Office"));
    struct Case {
        const char* scene;
        bool visited;
    };
    // An entry must match as a whole, whatever its case. "chapter1.River" and
    // "chapter1.Riverside," both occur inside the stored text, so a plain substring search would
    // wrongly find them.
    const Case cases[] = {{"CHAPTER1.RIVERSIDE", true},
                          {"chapter1.office", true},
                          {"chapter1.River", false},
                          {"chapter1.Riverside,", false},
                          {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(game::wasChapterSceneVisited(c.scene), c.visited) << "'" << c.scene << "'";
}

}  // namespace
