/*
 * Feeds presses, moves and releases at screen positions to a Pointer over a small object tree and
 * compares the events that come out with the expected ones. Object events and the game's callbacks
 * go into one shared log, which take() returns and empties, so an expectation covers what happened
 * since the last take(). The fixture puts a button holding an icon under the interface root and a
 * lamp under the scene root; the tests choose their points by these boxes.
 */
#include "platform/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/action_map.h"
#include "platform/error.h"
#include "platform/hidden_object.h"

namespace platform {
namespace {

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        entry.onPointerPressed = [this] { log.push_back("game pressed"); };
        entry.onPointerReleased = [this] { log.push_back("game released"); };
        entry.onPointerMoved = [this](double x, double y) {
            log.push_back("game moved " + Value(x).toString() + "," + Value(y).toString());
        };
        // On the screen the button covers 100 to 150 on both axes, the icon in it 110 to 130 and
        // the lamp 300 to 340.
        button = &make(tree.root(), "button", 100, 100, 50, 50);
        icon = &make(*button, "icon", 10, 10, 20, 20);
        tree.sceneRoot().setNamespace("chapter1");
        lamp = &make(tree.sceneRoot(), "lamp", 300, 300, 40, 40);
        for (Object* o : {button, icon, lamp})
            record(*o, {"MouseDown", "MouseUp", "HoverStarted", "HoverFinished"});
        bindClick(*button);
        bindClick(*lamp);
    }
    Object& make(Object& parent, const char* name, double x, double y, double w, double h) {
        return tree.create("Container", parent,
                           Table{{"name", name}, {"x", x}, {"y", y}, {"w", w}, {"h", h}});
    }
    // The lambda keeps the pointer, not a copy of the text, so the event names passed in must be
    // string literals or live as long as the binding.
    void record(Object& o, std::initializer_list<const char*> events) {
        for (const char* event : events)
            o.bind(event, [this, event](Object& sender, const Args&) {
                log.push_back(std::string(event) + " " + sender.name());
            });
    }
    void bindClick(Object& o) { record(o, {"Click"}); }
    std::vector<std::string> take() { return std::exchange(log, {}); }

    ObjectTree tree;
    EntryPoints entry;
    Pointer pointer{tree, entry};
    std::vector<std::string> log;
    Object* button = nullptr;
    Object* icon = nullptr;
    Object* lamp = nullptr;
};

TEST_F(PointerTest, PressAndReleaseRaiseTheirEventsThenClick) {
    // Brings the pointer here first, so clickAt at the same spot adds no hover or move. An
    // object's event comes before the game's callback, and Click follows when the release is done.
    pointer.move(105, 105);
    pointer.clickAt(105, 105);
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "HoverStarted button", "game moved 105,105", "MouseDown button",
                          "game pressed", "MouseUp button", "game released", "Click button"}));
    EXPECT_FALSE(pointer.isPressed());
}

TEST_F(PointerTest, ClickNeedsTheReleaseWithinTheDeadZone) {
    struct Case {
        double dx, dy;
        bool click;
    };
    // The limit is a straight-line distance of 10, itself included: 7,7 is 9.9 away and clicks,
    // 8,8 is 11.3 away and does not. The release points all stay on the button or its icon, so
    // only the distance decides.
    for (const Case& c : std::vector<Case>{{0, 0, true},
                                           {9.9, 0, true},
                                           {10, 0, true},
                                           {10.1, 0, false},
                                           {7, 7, true},
                                           {8, 8, false},
                                           {0, -10, true}}) {
        pointer.press(104, 115);
        pointer.release(104 + c.dx, 115 + c.dy);
        std::vector<std::string> seen = take();
        bool clicked = std::find(seen.begin(), seen.end(), "Click button") != seen.end();
        EXPECT_EQ(clicked, c.click) << c.dx << "," << c.dy;
    }
}

TEST_F(PointerTest, ReleaseMustBeOverThePressedObjectOrInsideIt) {
    Object& other = make(tree.root(), "other", 151, 100, 20, 20);
    bindClick(other);
    // The button ends at 150 and the other object starts at 151, so a release only 7 away has left
    // the button, and neither of the two gets a click.
    pointer.press(145, 105);
    pointer.release(152, 105);  // within the dead zone, over another object
    EXPECT_EQ(take().back(), "game released");

    pointer.press(105, 105);    // on the button, beside the icon
    pointer.release(112, 112);  // over its icon
    EXPECT_EQ(take().back(), "Click button");
}

TEST_F(PointerTest, ClicksGoToTheNearestAncestorThatTakesThem) {
    // MouseDown goes to the object that was hit, while Click climbs from there to the nearest one
    // with a handler for it.
    pointer.clickAt(115, 115);  // on the icon, which has no Click handler
    std::vector<std::string> seen = take();
    EXPECT_EQ(seen.back(), "Click button");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "MouseDown icon"), seen.end());

    bindClick(*icon);
    pointer.clickAt(115, 115);
    seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Click button"), 0);
    EXPECT_EQ(seen.back(), "Click icon");

    icon->unbind("Click");
    // With the icon's handler gone the button would be next, but a disabled object takes no click.
    button->set("enabled", false);
    pointer.clickAt(115, 115);
    EXPECT_EQ(take().back(), "game released");
}

TEST_F(PointerTest, HoverFollowsTheObjectUnderThePointer) {
    pointer.move(105, 105);
    pointer.move(115, 115);
    pointer.move(400, 400);
    // setPosition changes the hovered object but does not call onPointerMoved, so the log ends
    // with the hover. The old hover finishes before the new one starts, and both come before the
    // game hears of a move.
    pointer.setPosition(320, 320);
    EXPECT_EQ(take(), (std::vector<std::string>{"HoverStarted button", "game moved 105,105",
                                                "HoverFinished button", "HoverStarted icon",
                                                "game moved 115,115", "HoverFinished icon",
                                                "game moved 400,400", "HoverStarted lamp"}));
    EXPECT_EQ(pointer.hoveredObject(), lamp->ref());
    EXPECT_EQ(pointer.position(), (Point{320, 320}));
}

TEST_F(PointerTest, BlockedSceneInputIgnoresSceneObjectsOnly) {
    bool blocked = true;
    pointer.setSceneInputBlocked([&blocked] { return blocked; });
    pointer.setPosition(320, 320);
    take();
    pointer.clickAt(320, 320);
    EXPECT_EQ(take(), (std::vector<std::string>{"game pressed", "game released"}));
    pointer.clickAt(105, 105);
    EXPECT_EQ(take().back(), "Click button");

    // Blocked between the press and the release: the press gets its MouseUp, but no click.
    blocked = false;
    // press moves the pointer first, from the button where the last click left it, hence the hover
    // and move lines ahead of MouseDown.
    pointer.press(320, 320);
    blocked = true;
    pointer.release(320, 320);
    EXPECT_EQ(take(), (std::vector<std::string>{"HoverFinished button", "HoverStarted lamp",
                                                "game moved 320,320", "MouseDown lamp",
                                                "game pressed", "MouseUp lamp", "game released"}));
    blocked = false;
    pointer.clickAt(320, 320);
    EXPECT_EQ(take().back(), "Click lamp");
}

TEST_F(PointerTest, AModalBoxUnderTheInterfaceTakesThePointsItHolds) {
    // A box in the scene whose preset lies under the interface's button.
    Object& box = make(tree.sceneRoot(), "box", 0, 0, 400, 400);
    // The box itself is not hit, only what it holds; a point beside the preset goes on to whatever
    // else lies there.
    box.set("hit_test", "children_only");
    Object& preset = make(box, "preset", 135, 135, 40, 40);
    bindClick(preset);
    Object* modal = nullptr;
    pointer.setModalRoot([&modal] { return modal; });
    struct Case {
        bool box_up;
        double x, y;
        const char* click;
    };
    // The preset covers 135 to 175 and the button ends at 150, so 140 hits both: the button wins
    // by default, the preset while the box is modal. At 105 and 320 the box holds nothing, so its
    // being up changes nothing.
    for (const Case& c :
         {Case{false, 140, 140, "Click button"}, Case{true, 140, 140, "Click preset"},
          Case{true, 105, 105, "Click button"}, Case{true, 320, 320, "Click lamp"},
          Case{false, 170, 170, "Click preset"}}) {
        modal = c.box_up ? &box : nullptr;
        pointer.clickAt(c.x, c.y);
        EXPECT_EQ(take().back(), c.click) << c.x << "," << c.y << (c.box_up ? " under a box" : "");
    }
}

TEST_F(PointerTest, HandlersMayDestroyThePressedObject) {
    // The lamp goes away between the press and the release of one click. The pointer's handle then
    // reports that the object no longer exists, and the release raises no Click.
    lamp->bind("MouseDown", [](Object& sender, const Args&) { sender.destroy(); });
    pointer.clickAt(320, 320);
    EXPECT_EQ(take().back(), "game released");
    EXPECT_FALSE(pointer.pressedObject().exists());
}

TEST_F(PointerTest, KindsTakeClicksAtThePointerPosition) {
    std::vector<std::string> hotspots;
    registerActionMapKind(tree, [&](const std::string& color) { hotspots.push_back(color); });
    Variables variables;
    registerHiddenObjectKind(tree, variables);
    Object& picture = make(tree.sceneRoot(), "picture", 0, 0, 800, 600);
    bindClick(picture);
    tree.create("HiddenObject", picture,
                Table{{"name", "ho_key"},
                      {"var", "ho_key_taken"},
                      {"x", 500},
                      {"y", 500},
                      {"w", 30},
                      {"h", 30}})
        .bind("Found", [this](Object& s, const Args&) { log.push_back("Found " + s.name()); });
    tree.create(
        "ActionMap", tree.sceneRoot(),
        Table{{"name", "amp"},
              {"regions",
               tbl({tbl({{"color", "FE4848"}, {"x", 10}, {"y", 10}, {"w", 50}, {"h", 50}})})}});
    take();
    // The map takes a click only on its region, 10 to 60 here; elsewhere the click passes to the
    // picture. The hidden object keeps its own click, so the picture counts one, not two.
    pointer.clickAt(20, 20);    // on the map's region
    pointer.clickAt(200, 200);  // between regions: the picture below
    pointer.clickAt(510, 510);  // the hidden object inside the picture
    EXPECT_EQ(hotspots, (std::vector<std::string>{"FE4848"}));
    std::vector<std::string> seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Click picture"), 1);
    EXPECT_EQ(seen.back(), "Found ho_key");
    EXPECT_EQ(variables.getNumber("ho_key_taken"), 1);
}

TEST_F(PointerTest, ADraggableContainerFollowsThePointerFromItsPressToItsRelease) {
    Object& scaled = make(tree.sceneRoot(), "scaled", 400, 0, 800, 600);
    scaled.setScale(2, 2);  // the drag is carried into the parent's space
    struct Case {
        bool draggable;
        double to_x, to_y;  // where the pointer goes after pressing at (420, 20)
        double x, y;        // where the container ends, in its parent's space
        bool events;        // BeginDrag and EndDrag were raised
    };
    // The parent starts at x = 400 and is scaled by 2, so the press at 420,20 is 10,10 there, the
    // box's corner. Going to 460,80 is 40,60 on the screen and 20,30 in the parent, which moves
    // the box from 10,10 to 30,40.
    for (const Case& c : std::vector<Case>{{true, 460, 80, 30, 40, true},
                                           {true, 420, 20, 10, 10, false},
                                           {false, 460, 80, 10, 10, false}}) {
        Object& box = tree.create("DraggableContainer", scaled,
                                  Table{{"name", "box"},
                                        {"x", 10},
                                        {"y", 10},
                                        {"w", 20},
                                        {"h", 20},
                                        {"draggable", c.draggable}});
        // Fills the box, so the press lands on this child and the drag has to be found on its
        // ancestor.
        Object& chair = make(box, "chair", 0, 0, 20, 20);
        record(chair, {"MouseUp"});
        record(box, {"BeginDrag", "EndDrag"});
        take();
        pointer.press(420, 20);  // on the chair, inside the box
        pointer.move((420 + c.to_x) / 2, (20 + c.to_y) / 2);
        pointer.move(c.to_x, c.to_y);
        pointer.release(c.to_x, c.to_y);
        EXPECT_DOUBLE_EQ(box.x(), c.x);
        EXPECT_DOUBLE_EQ(box.y(), c.y);
        std::vector<std::string> seen;
        for (const std::string& line : take())
            if (!line.starts_with("game") && !line.starts_with("Hover")) seen.push_back(line);
        // The drag begins with real movement, as the case that stays at 420,20 raises no
        // BeginDrag; it ends after the MouseUp of the pressed child.
        const std::vector<std::string> dragged{"BeginDrag box", "MouseUp chair", "EndDrag box"};
        const std::vector<std::string> clicked{"MouseUp chair"};
        EXPECT_EQ(seen, c.events ? dragged : clicked);
        box.destroy();
    }
}

TEST_F(PointerTest, InputModeChangesAreReported) {
    std::vector<std::string> modes;
    pointer.setInputModeListener([&modes](const std::string& m) { modes.push_back(m); });
    EXPECT_EQ(pointer.inputMode(), "mouse");
    pointer.setInputMode("touch");
    pointer.setInputMode("touch");
    pointer.setInputMode("mouse");
    // An unknown mode throws and changes nothing: the listener hears no third mode and the pointer
    // stays with the mouse. Setting touch twice is reported once.
    EXPECT_THROW(pointer.setInputMode("pen"), ScriptError);
    EXPECT_EQ(modes, (std::vector<std::string>{"touch", "mouse"}));
    EXPECT_EQ(pointer.inputMode(), "mouse");
}

}  // namespace
}  // namespace platform
