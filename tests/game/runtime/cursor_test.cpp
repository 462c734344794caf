// The cursor over a probe scene: the key under the pointer over hotspots, hidden objects
// and tagged objects, the walk label, the game cursor's mode, the dragged item with its
// drop glow, and the click count.
#include "game/runtime/cursor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/frontend/game_ui.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/minigame_ui.h"
#include "game/scenekit/scene_actions.h"
#include "support/frames.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using platform::Table;
using platform::tbl;
using platform::Value;

// The handler only returns false, because the tests read the cursor key and the scene name, not
// what a click on the hotspot leads to.
std::shared_ptr<SceneAction> action(const std::string& cursor, const std::string& scene = "") {
    auto a = std::make_shared<SceneAction>();
    a->cursor = cursor;
    a->scene_name = scene;
    a->handler = [] { return false; };
    return a;
}

// The image an item picture shows through its drop shadow (the image helpers' shadow: an
// outline polygon below a copy of the picture, the picture's own image cleared); "" when
// the picture has no such shadow.
std::string shownImage(const platform::Object& picture) {
    // The count is checked before parts[0] and parts[1] are read, so a picture without children
    // gives "" and the caller's comparison fails instead of the index running past the end.
    const auto& parts = picture.children();
    if (!picture.text("image").empty() || parts.size() != 2) return "";
    if (parts[0]->kind() != "PolygonObject" || parts[0]->text("vertices").empty()) return "";
    return parts[1]->text("image");
}

// The size is fixed at 100 by 100, so a region at x 200 covers 200 to 300 and a test points at its
// middle with x 250, y 50.
Value region(const char* color, double x, double y) {
    return tbl({{"color", color}, {"x", x}, {"y", y}, {"w", 100}, {"h", 100}});
}

// Regions at x 0, 200, 400, 600 (look, walk, no cursor, use under a tag), a hidden object
// at 800 and a plain picture at 1000, all 100 wide at y 0.
class Probe : public platform::Scene {
public:
    // The colours tie the map's regions to the bindings below: a colour changed in one place has
    // to change in the other, or the region loses its action.
    void activate(const std::string&, const std::string&) override {
        Table map{{"name", "amp_main"},
                  {"w", 1820},
                  {"h", 1024},
                  {"regions", tbl({region("110000", 0, 0), region("220000", 200, 0),
                                   region("330000", 400, 0), region("440000", 600, 0)})}};
        ActionMap(map);
        bindColorHotspot("110000", action("look"));
        // The one hotspot with a scene name. It pairs with the "Landing" label made at the end,
        // which the walk label test finds as zoom.switch_scene_label_Landing.
        bindColorHotspot("220000", action("walk_n", "zoom_Landing"));
        bindColorHotspot("330000", action(""));
        bindColorHotspot("440000", action("use"));
        // Covers the same square as region 440000, whose own action asks for "use". The key test
        // expects "look" at x 650, so the tag has to win over the hotspot.
        Table tagged{{"name", "tagged"},
                     {"x", 600},
                     {"y", 0},
                     {"w", 100},
                     {"h", 100},
                     {"z_order", 300},
                     {"tag", "forceCursor_look"}};
        Container(tagged);
        // Its variable ho_probe_taken is declared by the fixture's constructor before the scene is
        // entered.
        Table coin{{"name", "ho_probe"},
                   {"image", "zoom.probe/coin"},
                   {"var", "ho_probe_taken"},
                   {"x", 800},
                   {"y", 0},
                   {"w", 100},
                   {"h", 100}};
        HiddenObject(coin);
        // Has neither a tag nor an action, so the key over it stays "game" although an object lies
        // under the pointer.
        Table picture{{"name", "picture"}, {"image", "zoom.probe/picture"},
                      {"x", 1000},         {"y", 0},
                      {"w", 100},          {"h", 100},
                      {"z_order", 300}};
        ImageBox(picture);
        ui::gameUI::createSwitchSceneLabel("Landing");
    }
};

// Starts a game on the probe scene for each test. The scene and the hidden object's variable are
// registered before the platform starts and switches to the scene, and the step of zero seconds
// runs one frame without letting time pass.
class Cursor : public ::testing::Test {
protected:
    Cursor() : game_(testing_support::fixtureConfig(saves_)) {
        game::platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        game::platform().variables.declare("ho_probe_taken", 0);
        game_.registerScene("zoom.CursorProbe", [] { return std::make_unique<Probe>(); });
        game::installEntryPoints();
        game::platform().start();
        game::platform().scenes.switchTo("zoom.CursorProbe", "none", 0);
        game::platform().step(0);
    }
    // The pointer at a point of the scene's own space.
    platform::Point at(double x, double y) {
        // The pointer works in the space of the top object, while the tests think in scene
        // coordinates, so a point goes through the scene's root object first. This needs a current
        // scene.
        return game::platform().scenes.current()->ns().get("root_object").asObject()->toTop({x, y});
    }
    void pointAt(double x, double y) {
        platform::Point top = at(x, y);
        game::platform().pointer.setPosition(top.x, top.y);
    }

    // Declared before game_ because the game's configuration is made from it. Members are
    // destroyed in reverse, so the directory also outlives the game.
    testing_support::TempDir saves_;
    Game game_;
};

TEST_F(Cursor, TheKeyFollowsWhatLiesUnderThePointer) {
    struct Case {
        const char* what;
        double x;
        bool pressed, item, locked;
        const char* key;
    };
    // The rows fix the order of precedence at the same point, x 50: a selected item gives
    // "grabbed_item" even in a locked scene, a lock alone gives "game_noninteractable", and "look"
    // is left when neither applies.
    const Case cases[] = {
        {"look hotspot", 50, false, false, false, "look"},
        {"walk hotspot", 250, false, false, false, "walk_n"},
        {"hotspot without a cursor", 450, false, false, false, "game"},
        {"tag over a use hotspot", 650, false, false, false, "look"},
        {"hidden object", 850, false, false, false, "use"},
        {"hidden object, pressed", 850, true, false, false, "use_down"},
        {"plain picture", 1050, false, false, false, "game"},
        {"nothing", 1500, false, false, false, "game"},
        {"look hotspot, item selected", 50, false, true, false, "grabbed_item"},
        {"locked scene", 50, false, false, true, "game_noninteractable"},
        {"locked scene, item selected", 50, false, true, true, "grabbed_item"},
    };
    // Added once for all rows; a row with an item only selects it, and the end of the loop
    // deselects it again.
    game::platform().inventory.add("coin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pointAt(c.x, 50);
        if (c.pressed) game::platform().pointer.press(at(c.x, 50).x, at(c.x, 50).y);
        if (c.item) game::platform().inventory.select("coin");
        if (c.locked) game::platform().scenes.lock();
        EXPECT_EQ(cursor::getCursorKey(), c.key);
        // Released over the empty point 1500, 500 and not on the hidden object, so the press does
        // not end on the object it began on. The selection and the lock are undone as well, so no
        // row inherits state from the one before.
        if (c.pressed) game::platform().pointer.release(at(1500, 500).x, at(1500, 500).y);
        game::platform().inventory.selectNone();
        game::platform().scenes.unlock();
    }
}

TEST_F(Cursor, AWalkHotspotShowsTheNextSceneOnlyWithTheOptionAndAMoveHidesIt) {
    platform::Object* label = game::platform().tree.find("zoom.switch_scene_label_Landing");
    ASSERT_TRUE(label);
    for (int option : {0, 1}) {
        game::platform().variables.set("gameplay_locations_enabled", option);
        pointAt(250, 50);
        // Called for its side effect: working out the key over a walk hotspot is also what shows
        // the label, so the returned key is ignored.
        cursor::getCursorKey();
        EXPECT_EQ(label->visible(), option == 1);
        // The move has to leave the label hidden under both options; with option 1 it was visible
        // just before.
        cursor::updateCursorPosition(10, 10);
        EXPECT_FALSE(label->visible());
    }
}

TEST_F(Cursor, TheGameCursorReportsANewSelectionOnceThenTheKey) {
    game::platform().inventory.add("coin");
    pointAt(50, 50);
    using Mode = std::pair<std::string, std::string>;
    // With game_cursor not yet set the key stands in the second half of the pair. Once the setting
    // is 1 it moves to the first half, and the second stays empty until the tablet case.
    EXPECT_EQ(cursor::getCursorMode(), (Mode{"", "look"}));
    game::platform().settings.set("game_cursor", 1);
    game::platform().inventory.select("coin");
    // Reading the mode changes it: the first call after a new selection gives the item's name, the
    // next one the ordinary key. An extra call between these lines would use up the report.
    EXPECT_EQ(cursor::getCursorMode(), (Mode{"coin", ""}));
    EXPECT_EQ(cursor::getCursorMode(), (Mode{"grabbed_item", ""}));
    game::platform().inventory.selectNone();
    // Dropping the item counts as a change of selection too, so an empty name is reported once
    // before "look" returns.
    EXPECT_EQ(cursor::getCursorMode(), (Mode{"", ""}));
    EXPECT_EQ(cursor::getCursorMode(), (Mode{"look", ""}));
    game::platform().device.setIdiom("tablet");
    EXPECT_EQ(cursor::getCursorMode(), (Mode{"", "default"}));
}

TEST_F(Cursor, ThePlatformRebuildsThePictureWhenTheItemCursorChanges) {
    game::platform().inventory.add("coin");
    game::platform().settings.set("game_cursor", 1);
    pointAt(50, 50);
    game::platform().step(0);
    // Rebuilds are compared with this count, because the frames run so far may already have built
    // a cursor.
    const std::uint64_t before = game::platform().cursor.rebuilds();
    game::platform().inventory.select("coin");
    game::platform().step(0);  // "coin": the item picture and the custom cursor of the key
    EXPECT_EQ(game::platform().cursor.rebuilds(), before + 1);
    EXPECT_EQ(game::platform().cursor.itemCursor(), "coin");
    platform::Object& layer = *game::platform().cursor.layer();
    // Child 0 is the item's picture and child 1 the custom cursor drawn after it. The size is
    // asserted first because both are indexed below.
    ASSERT_EQ(layer.children().size(), 2u);
    EXPECT_EQ(shownImage(*layer.children()[0]), "ui.items/coin");
    EXPECT_DOUBLE_EQ(layer.children()[0]->x(), -32);
    EXPECT_EQ(layer.children()[1]->text("image"), "ui.customcursors/cursor_use_down");
    EXPECT_DOUBLE_EQ(layer.children()[1]->x(), -5);
    // The mode goes from "coin" to "grabbed_item" without a new selection, which costs the second
    // rebuild; the frame after it sees the same mode and adds none.
    game::platform().step(0);  // "grabbed_item": built again
    game::platform().step(0);  // unchanged
    EXPECT_EQ(game::platform().cursor.rebuilds(), before + 2);
}

TEST_F(Cursor, ADraggedItemGlowsOverAColourAndGoesWhenTheDragEnds) {
    game::platform().images.defineLerp("items/coin", "0xFFFFFFFF", {255, 255, 255, 255});
    // The flag stands for a drag in progress on the inventory pane. Clearing it further down is
    // how the test ends the drag.
    Table pane_props{{"name", "invpane"}, {"drag_and_drop_active", true}};
    platform::Object& pane =
        game::platform().tree.create("Container", game::platform().tree.root(), pane_props);
    game::platform().inventory.add("coin");
    game::platform().inventory.select("coin");
    platform::Object& layer = *game::platform().cursor.layer();
    cursor::createCursor("coin", layer);
    // Kept as a reference that turns false once the object is destroyed, which is what the last
    // check of this test reads.
    platform::ObjectRef dragged = cursor::state().dragged_item;
    ASSERT_TRUE(dragged);
    EXPECT_DOUBLE_EQ(dragged->y(), -64);
    EXPECT_EQ(shownImage(*dragged), "items/coin");
    // The first point lies on the "look" region's colour and the second on no region, so the glow
    // has to appear and then go.
    platform::Point over = at(50, 50), off = at(1500, 500);
    cursor::updateCursorPosition(over.x, over.y);
    // While an item is dragged the pointer is held 70 units above the position passed in.
    EXPECT_DOUBLE_EQ(game::platform().pointer.position().y, over.y - 70);
    ASSERT_TRUE(cursor::state().glow);
    EXPECT_EQ(cursor::state().glow->name(), "dragAndDropAmpOverlay");
    cursor::updateCursorPosition(off.x, off.y);
    EXPECT_FALSE(cursor::state().glow);
    pane.set("drag_and_drop_active", false);
    game::platform().step(0);
    EXPECT_FALSE(dragged);
}

TEST_F(Cursor, ClicksAreCountedOnlyWhileTheGameIsPlayed) {
    struct Case {
        bool bar, paused, locked, counted;
        bool minigame_frame = false;
    };
    // A click counts with the bar up or with a minigame frame in its place. A pause stops the
    // count in both situations, and a lock stops it with the bar up. Rows without a fifth value
    // have no minigame frame.
    const Case cases[] = {{true, false, false, true},        {false, false, false, false},
                          {true, true, false, false},        {true, false, true, false},
                          {false, false, false, true, true}, {false, true, false, false, true}};
    for (const Case& c : cases) {
        if (c.bar) ui::hopaUI::create();
        testing_support::standInMinigameFrame(c.minigame_frame);
        if (c.paused) game::platform().scenes.pause();
        if (c.locked) game::platform().scenes.lock();
        // The counter keeps growing over the rows, so each row checks the difference: the first
        // adds 1, the second has to leave that 1 as it is.
        const double before = game::platform().variables.getNumber("clicks_count");
        cursor::onPointerReleased();
        EXPECT_EQ(game::platform().variables.getNumber("clicks_count"),
                  before + (c.counted ? 1 : 0));
        ui::hopaUI::destroy();
        game::platform().scenes.unpause();
        game::platform().scenes.unlock();
    }
}

}  // namespace
