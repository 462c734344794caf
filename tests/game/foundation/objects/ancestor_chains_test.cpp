/*
 * Checks the helpers that walk from an object up through its parents. Two branches with equal
 * names hang under one root, so a comparison by name would give wrong answers where one by
 * identity does not.
 */
#include "game/foundation/objects/ancestor_chains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class AncestorChains : public FoundationTest {
protected:
    ObjectRef container(const std::string& name, Object& parent) {
        Table p{{"name", name}, {"parent", Value(&parent)}};
        return Container(p);
    }
};

TEST_F(AncestorChains, AncestorsAreComparedByIdentityNotByName) {
    Object& ui = tree().root();
    ObjectRef a = container("box", ui);
    ObjectRef a_child = container("item", *a);
    ObjectRef b = container("box", ui);  // same name, another object
    ObjectRef b_child = container("item", *b);
    EXPECT_EQ(findCommonParent(*a_child, *b_child), &ui);
    // An object counts as its own ancestor here, so the upper of the two is the answer in either
    // argument order.
    EXPECT_EQ(findCommonParent(*a, *a_child), a.get());
    EXPECT_EQ(findCommonParent(*a_child, *a), a.get());
    ObjectRef sibling = container("other", *a);
    EXPECT_EQ(findCommonParent(*a_child, *sibling), a.get());
    EXPECT_TRUE(isChildOfParent(*a_child, *a));
    EXPECT_FALSE(isChildOfParent(*a_child, *b));
    // The chain starts with the object itself and includes the stopping parent, hence two entries
    // for child and parent. If that parent is never met, it runs to the top of the tree.
    std::vector<Object*> chain = getParentTable(*a_child, b.get());  // b is not above
    EXPECT_EQ(chain.front(), a_child.get());
    EXPECT_EQ(chain.back(), &tree().top());
    EXPECT_EQ(getParentTable(*a_child, a.get()).size(), 2u);
}

}  // namespace
}  // namespace foundation_test
