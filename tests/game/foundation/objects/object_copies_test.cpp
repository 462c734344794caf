/*
 * Tests copying a live object and trimming a parameter table before a copy. The first test gives a
 * lamp a container, a mover and an action map, then copies it with and without its children and
 * compares the results. The second calls the trimming step directly on tables and builds no
 * object.
 */
#include "game/foundation/objects/object_copies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

class ObjectCopies : public FoundationTest {};

TEST_F(ObjectCopies, ARecursiveCopyKeepsItsChildrenAndAnimatorsButNoActionMaps) {
    enterRoom();
    Table p{{"name", "lamp"}, {"image", "ui.lamp"}, {"x", 40}, {"y", 30}, {"tag", "lit"}};
    ObjectRef lamp = ImageBox(p);
    Table c{{"name", "shade"}, {"parent", Value(lamp)}, {"x", 5}};
    Container(c);
    Table a{{1, Value(lamp)}, {"func", "sine"}, {"amplitude", 6}, {"speed", 2}, {"periods", -1}};
    attachMoverY(a);
    Table m{{"parent", Value(lamp)}, {"color", "FF0000"}, {"w", 5}, {"h", 5}};
    ActionMap(m);

    // The table passed here wins over the source: x becomes 100, while image and tag still come
    // from the lamp.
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
    // The copied mover needs time to pass before it can push y away from the lamp's 30.
    advance(0.1);
    EXPECT_TRUE(mover->running());
    EXPECT_NE(copy->y(), 30);  // the copied mover drives the copy

    // The third argument sets the kind to make, so an ImageBox gives a Container here.
    ObjectRef flat = getObjectCopy(*lamp, Table{{"x", 1}}, "Container");
    EXPECT_EQ(flat->kind(), "Container");
    EXPECT_TRUE(flat->children().empty());
}

TEST_F(ObjectCopies, ParamsForCopyDropWhatMustNotBeCopied) {
    Table p{{"name", "n"},        {"rect", "r"},     {"duration", 3},
            {"full_name", "x.n"}, {"text_key", ""},  {"image", "i"},
            {"videoHeight", 2},   {"videoWidth", 2}, {"alpha", 10}};
    // Taken before the first call, because setupParamsForCopy edits its table in place.
    Table video = p;
    setupParamsForCopy(p);
    EXPECT_TRUE(
        p.sameContent(Table{{"image", "i"}, {"videoHeight", 2}, {"videoWidth", 2}, {"alpha", 10}}));
    // Naming the video kind also removes image, videoHeight and videoWidth, which the call above
    // keeps.
    setupParamsForCopy(video, "VideoObject");
    EXPECT_TRUE(video.sameContent(Table{{"alpha", 10}}));
}

}  // namespace
}  // namespace foundation_test
