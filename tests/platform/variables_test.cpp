/*
 * Exercises a store of named variables: declaring defaults, writing, informing listeners, and
 * loading and saving values. A declared name has a default and a current value, while a loaded
 * value whose name is not declared yet waits apart until a declaration claims it, a write replaces
 * it or a reset drops it. Writes and resets inform listeners as they happen; loading does not.
 * Listeners may themselves write, declare, and add or remove listeners, so several tests change
 * the store from inside a call.
 */
#include "platform/variables.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {
namespace {

using Values = std::map<std::string, Value, std::less<>>;

TEST(VariablesTest, RedeclarationReplacesTheDefaultAndKeepsTheValue) {
    Variables vars;
    vars.declare("coins", 1);
    vars.declare("door", "closed");
    vars.set("coins", 5);
    // The value stays at the 5 written before and just the default moves from 1 to 2. The name is
    // also not listed a second time.
    vars.declare("coins", 2);
    EXPECT_EQ(vars.get("coins"), Value(5));
    EXPECT_EQ(vars.defaultOf("coins"), Value(2));
    EXPECT_EQ(vars.names(), (std::vector<std::string>{"coins", "door"}));
}

TEST(VariablesTest, UndeclaredNamesReadAsNothing) {
    Variables vars;
    EXPECT_FALSE(vars.isDeclared("ghost"));
    // A missing name is no error: plain reads give nil, number reads the caller's fallback and
    // text reads the empty text.
    EXPECT_TRUE(vars.get("ghost").isNil());
    EXPECT_EQ(vars.getNumber("ghost", 7), 7);
    EXPECT_EQ(vars.getText("ghost"), "");
    EXPECT_TRUE(vars.defaultOf("ghost").isNil());
}

TEST(VariablesTest, TextAndNumberReads) {
    Variables vars;
    vars.declare("n", 0.5);
    vars.declare("t", "abc");
    // Conversion goes one way: a number is given as its text, but a text is not parsed into a
    // number.
    EXPECT_EQ(vars.getText("n"), "0.5");
    EXPECT_EQ(vars.getNumber("t", 3), 3);  // a text is not a number
}

TEST(VariablesTest, WritingAnUndeclaredNameDeclaresIt) {
    Variables vars;
    vars.set("fresh", "x");
    EXPECT_TRUE(vars.isDeclared("fresh"));
    // With no declared default to keep, the first written value serves as the default too.
    EXPECT_EQ(vars.defaultOf("fresh"), Value("x"));
    EXPECT_TRUE(vars.dirty());
}

TEST(VariablesTest, OnlyFiniteNumbersAndTextsAreStored) {
    Variables vars;
    vars.declare("v", 1);
    const Value refused[] = {Value(true), tbl({1, 2}), Value(),
                             Value(std::numeric_limits<double>::infinity()),
                             Value(std::numeric_limits<double>::quiet_NaN())};
    for (const Value& value : refused) {
        EXPECT_THROW(vars.set("v", value), ScriptError) << value.toString();
        // A refused write has to leave the old value in place, so this is checked after each
        // throw.
        EXPECT_EQ(vars.get("v"), Value(1));
    }
    EXPECT_THROW(vars.declare("w", tbl()), ScriptError);
    // A declaration refuses the same kinds as a write, and the failed one leaves no half-declared
    // name behind.
    EXPECT_FALSE(vars.isDeclared("w"));
}

TEST(VariablesTest, ListenersRunDuringTheWriteWithTheValueStored) {
    Variables vars;
    vars.declare("a", 0);
    vars.declare("b", 0);
    std::vector<std::string> seen;
    // The listener reads the store as well as its argument, which shows that the value is stored
    // before listeners are called.
    vars.addListener("a", [&](const std::string& name, const Value& value) {
        seen.push_back(name + "=" + value.toString() + " stored=" + vars.get("a").toString());
    });
    vars.set("a", 3);
    ASSERT_EQ(seen, (std::vector<std::string>{"a=3 stored=3"}));  // before set() returned
    vars.set("b", 4);
    EXPECT_EQ(seen.size(), 1u);  // another variable's write
}

TEST(VariablesTest, ListenerWritingAnotherVariableInformsItsListeners) {
    Variables vars;
    vars.declare("a", 0);
    vars.declare("b", 0);
    vars.addListener("a",
                     [&](const std::string&, const Value& v) { vars.set("b", v.asNumber() * 2); });
    double b_seen = 0;
    vars.addListener("b", [&](const std::string&, const Value& v) { b_seen = v.asNumber(); });
    // The write to b is nested in this one: b becomes 5 * 2 = 10 and its own listener has run by
    // the time the outer call returns.
    vars.set("a", 5);
    EXPECT_EQ(b_seen, 10);
    EXPECT_EQ(vars.get("b"), Value(10));
}

TEST(VariablesTest, ListenersAddedOrRemovedDuringAWrite) {
    Variables vars;
    vars.declare("a", 0);
    std::vector<std::string> calls;
    // Zero stands for "no listener" in this test, so it relies on real ids being non-zero. The
    // first listener captures both by reference because they get their values after it was made.
    Variables::ListenerId second = 0;
    Variables::ListenerId added = 0;
    vars.addListener("a", [&](const std::string&, const Value&) {
        calls.push_back("first");
        if (second) vars.removeListener(second);
        second = 0;
        if (!added)
            added = vars.addListener(
                "a", [&](const std::string&, const Value&) { calls.push_back("added"); });
    });
    second =
        vars.addListener("a", [&](const std::string&, const Value&) { calls.push_back("second"); });
    vars.set("a", 1);
    // The removed listener is not called; the new one waits for the next write.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The first listener runs again but finds both ids settled, so it neither removes nor adds;
    // the one it added earlier now gets its first call.
    vars.set("a", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(VariablesTest, ListenerRemovingItselfStaysAliveUntilItReturns) {
    Variables vars;
    vars.declare("a", 0);
    int calls = 0;
    Variables::ListenerId id = 0;
    std::string captured = "kept alive";
    // The text is captured by copy and so lives inside the listener: reading it after the removal
    // works only if the listener is not destroyed while it runs. The id is captured by reference
    // because it is assigned after addListener returns.
    id = vars.addListener("a", [&, captured](const std::string&, const Value&) {
        vars.removeListener(id);
        ++calls;
        EXPECT_EQ(captured, "kept alive");
    });
    vars.set("a", 1);
    vars.set("a", 2);
    EXPECT_EQ(calls, 1);
}

TEST(VariablesTest, LoadValuesAppliesDeclaredAndKeepsOthersUntilDeclared) {
    Variables vars;
    vars.declare("coins", 0);
    vars.declare("door", "closed");
    vars.set("door", "open");
    int informed = 0;
    vars.addListener("coins", [&](const std::string&, const Value&) { ++informed; });

    // Loading replaces the current state and does not merge into it: the earlier "open" of door is
    // lost and the dirty flag that write raised is cleared.
    vars.loadValues({{"coins", 9}, {"later", "saved"}});
    EXPECT_EQ(vars.get("coins"), Value(9));
    EXPECT_EQ(vars.get("door"), Value("closed"));  // absent from the file: its default
    EXPECT_TRUE(vars.get("later").isNil());
    EXPECT_FALSE(vars.dirty());
    EXPECT_EQ(informed, 0);
    // Saving includes the value still waiting for its declaration, so saving before "later" is
    // declared does not lose it.
    EXPECT_EQ(vars.savedValues(), (Values{{"coins", 9}, {"door", "closed"}, {"later", "saved"}}));

    vars.declare("later", "default");
    EXPECT_EQ(vars.get("later"), Value("saved"));
}

TEST(VariablesTest, WriteBeforeDeclarationSupersedesALoadedValue) {
    Variables vars;
    vars.loadValues({{"late", 1}});
    // The write has to discard the waiting 1 as well; otherwise the declaration that follows would
    // bring it back over the 2.
    vars.set("late", 2);
    vars.declare("late", 0);
    EXPECT_EQ(vars.get("late"), Value(2));
    EXPECT_EQ(vars.savedValues(), (Values{{"late", 2}}));
}

TEST(VariablesTest, ResetToDefaultsInformsListenersAndDropsPendingValues) {
    Variables vars;
    vars.declare("a", 1);
    vars.declare("t", "x");
    vars.loadValues({{"a", 5}, {"t", "y"}, {"pending", 3}});
    std::vector<std::string> seen;
    vars.addListener("a", [&](const std::string& n, const Value& v) {
        seen.push_back(n + "=" + v.toString());
        // Declaring during the walk must not disturb it.
        for (int i = 0; i < 20; ++i) vars.declare("extra" + std::to_string(i), i);
    });
    vars.resetToDefaults();
    EXPECT_EQ(vars.get("a"), Value(1));
    EXPECT_EQ(vars.get("t"), Value("x"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1"}));
    // Unlike loading, a reset leaves the store marked as changed.
    EXPECT_TRUE(vars.dirty());
    // The loaded 3 was dropped by the reset, so the declaration finds nothing waiting and takes
    // its own default.
    vars.declare("pending", 0);
    EXPECT_EQ(vars.get("pending"), Value(0));
}

}  // namespace
}  // namespace platform
