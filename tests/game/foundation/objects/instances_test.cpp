#include "game/foundation/objects/instances.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/game_test.h"

namespace {

using platform::Table;
using platform::TablePtr;
using platform::tbl;
using platform::Value;

TEST(Instances, TheConstructorRunsOnceWithThisAndLeavesNoTrace) {
    std::vector<TablePtr> seen;
    Value constructor([&seen](const platform::Args& args) {
        const TablePtr params = args.at(0).asTable();
        seen.push_back(thisOf(params->get("this")));
        // What the constructor writes through `this` stays on the instance.
        thisOf(params->get("this"))->set("size", params->get("size"));
        return Value();
    });
    Table templ{{"name", "crate"},
                {"slots", tbl({1, 2})},
                {"constructor", constructor},
                {"constructor_params", tbl({{"size", 3}})}};
    TablePtr instance = createInstance(templ, Table{{"name", "barrel"}});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], instance);
    EXPECT_EQ(thisOf(instance->get("this")), instance);
    EXPECT_EQ(instance->get("name"), Value("barrel"));
    EXPECT_EQ(instance->get("size"), Value(3));
    EXPECT_FALSE(instance->has("constructor"));
    EXPECT_FALSE(instance->has("constructor_params"));
    // A recursive copy: the template's tables are its own.
    instance->get("slots").asTable()->set(1, 9);
    EXPECT_EQ(templ.get("slots").asTable()->get(1), Value(1));
    EXPECT_TRUE(templ.has("constructor"));
    // Without constructor_params the constructor gets a record with `this` alone.
    Table bare{{"constructor", Value([&seen](const platform::Args& args) {
                    seen.push_back(thisOf(args.at(0).asTable()->get("this")));
                    return Value();
                })}};
    TablePtr other = createInstance(bare);
    EXPECT_EQ(seen.back(), other);
}

// `this` refers to the instance without keeping it: the instance is freed with its last
// owner, and a `this` kept elsewhere then gives nothing.
TEST(Instances, ThisDoesNotKeepTheInstanceAlive) {
    Value kept;
    std::weak_ptr<Table> watch;
    {
        TablePtr instance = createInstance(Table{{"id", 1}});
        watch = instance;
        kept = instance->get("this");
        EXPECT_EQ(thisOf(kept), instance);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(thisOf(kept), nullptr);
    // Another function is not taken for a `this`, nor run.
    bool ran = false;
    EXPECT_EQ(thisOf(Value([&ran](const platform::Args&) {
                  ran = true;
                  return Value(Table::make());
              })),
              nullptr);
    EXPECT_FALSE(ran);
    EXPECT_EQ(testing_support::errorOf([] {
                  createInstance(Table{{"constructor", 1}});
              }),
              "attempt to call a number value");
}

}  // namespace
