/*
 * Tests how an object's tag string is split into a table, by setting one tag after another on the
 * same container and reading the values back.
 */
#include "game/foundation/objects/object_tags.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;

class ObjectTags : public FoundationTest {};

TEST_F(ObjectTags, TagsGiveTheirPairsAndBareWordsAreTrue) {
    struct Case {
        std::string tag;
        Table expected;
    };
    // Semicolons part the entries and a colon parts key from value. In a:b:c the third piece is
    // dropped, giving a = b. The 1 in y:1 stays a string, while a bare word such as lit gets a
    // boolean.
    const std::vector<Case> cases{
        {"kind:lamp;lit", Table{{"kind", "lamp"}, {"lit", true}}},
        {"a:b:c", Table{{"a", "b"}}},
        {"x;y:1", Table{{"x", true}, {"y", "1"}}},
    };
    Table b{{"w", 1}, {"h", 1}};
    ObjectRef o = Container(b);
    for (const Case& c : cases) {
        o->set("tag", c.tag);
        std::optional<Table> got = util::getObjectTagValues(*o);
        ASSERT_TRUE(got) << c.tag;
        EXPECT_TRUE(got->sameContent(c.expected)) << c.tag;
    }
    o->set("tag", "");
    EXPECT_FALSE(util::getObjectTagValues(*o));
}

}  // namespace
}  // namespace foundation_test
