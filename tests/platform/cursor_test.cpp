#include "platform/cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object_kinds.h"
#include "platform/object_tree.h"
#include "platform/pointer.h"

namespace platform {
namespace {

// A game that reports an item cursor and a key it is given, builds one picture per
// rebuild and records the moves it is told of.
class CursorContract : public ::testing::Test {
protected:
    CursorContract() : pointer(tree, entry), cursor(tree, pointer) {
        registerObjectKinds(tree);
        cursor.setHooks({.getCursorMode =
                             [this] {
                                 return std::pair{item, key};
                             },
                         .createCursor =
                             [this](const std::string& c, Object& parent) {
                                 built.push_back(c);
                                 tree.create("ImageBox", parent, Table{{"image", "items/" + c}});
                             },
                         .updateCursorPosition =
                             [this](double x, double y) {
                                 moves.push_back(Value(x).toString() + "," + Value(y).toString());
                                 // Moves the pointer from inside the callback, as a game does when
                                 // it holds a dragged thing off the pointer.
                                 if (drag_offset) pointer.setPosition(x, y - drag_offset);
                             }});
    }

    // The order matters: the pointer is built from the tree and entry, and the cursor from the
    // tree and pointer.
    ObjectTree tree;
    EntryPoints entry;
    Pointer pointer;
    Cursor cursor;
    std::string item, key = "game";
    double drag_offset = 0;
    std::vector<std::string> built, moves;
};

TEST_F(CursorContract, ThePictureIsBuiltAgainOnlyWhenTheItemCursorChanges) {
    cursor.frame();
    key = "look";
    cursor.frame();
    // The first frame builds even for an empty item; the change of key alone builds nothing.
    EXPECT_EQ(built, (std::vector<std::string>{""}));
    EXPECT_EQ(cursor.cursorKey(), "look");
    item = "coin";
    cursor.frame();
    cursor.frame();
    item = "";
    cursor.frame();
    EXPECT_EQ(built, (std::vector<std::string>{"", "coin", ""}));
    EXPECT_EQ(cursor.rebuilds(), 3u);
    // Only the last picture stands, at the pointer, above the interface and out of hit tests.
    ASSERT_TRUE(cursor.layer());
    EXPECT_EQ(cursor.layer()->children().size(), 1u);
    EXPECT_EQ(cursor.layer()->parent(), &tree.top());
    EXPECT_EQ(cursor.layer()->hitTest(), HitTest::DisabledRecursive);
    pointer.move(40, 60);
    cursor.frame();
    EXPECT_DOUBLE_EQ(cursor.layer()->x(), 40);
    EXPECT_DOUBLE_EQ(cursor.layer()->y(), 60);
}

TEST_F(CursorContract, MovesAreToldOnceAndAPositionTheGameSetsIsNotToldBack) {
    cursor.frame();
    cursor.frame();
    pointer.move(100, 200);
    cursor.frame();
    cursor.frame();
    drag_offset = 70;
    pointer.move(300, 400);
    cursor.frame();
    cursor.frame();
    // The first frame reports the starting 0,0. At 300,400 the hook sets y to 400 - 70 = 330, and
    // the next frame must not report 300,330.
    EXPECT_EQ(moves, (std::vector<std::string>{"0,0", "100,200", "300,400"}));
    EXPECT_DOUBLE_EQ(pointer.position().y, 330);
}

TEST_F(CursorContract, WithoutHooksNothingIsBuilt) {
    Cursor bare(tree, pointer);
    bare.frame();
    EXPECT_EQ(bare.rebuilds(), 0u);
    EXPECT_FALSE(bare.layer());
}

}  // namespace
}  // namespace platform
