/*
 * Checks the value type and the table built on it: list length and insertion order, which keys
 * count as the same, equality and hashing, text forms, and survival through copies and moves. The
 * subjects lean on one another, since key look-ups are expected to agree with value equality, and
 * a value holding a table shares that table instead of duplicating it. The key order of a table is
 * turned into plain texts by keysOf, so that a whole order can be compared in a single assertion.
 * Tests build their own tables and values and can run in any order.
 */
#include "platform/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/object_tree.h"

using platform::Table;
using platform::tbl;
using platform::Value;

namespace {

// Keys are rendered with toString, so the number 1 and the text "1" would look alike in the
// result; the tests here use it on tables with text keys.
std::vector<std::string> keysOf(const Table& t) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : t.entries()) keys.push_back(key.toString());
    return keys;
}

}  // namespace

TEST(TableList, LengthStopsAtTheFirstGap) {
    Table t{1, 2, 3};
    EXPECT_EQ(t.length(), 3u);
    t.set(5, "five");
    EXPECT_EQ(t.length(), 3u);  // 4 is missing
    // Filling 4 joins the 5 stored earlier to the run, so a single set takes the length from 3 to
    // 5.
    t.set(4, "four");
    EXPECT_EQ(t.length(), 5u);
    // With 2 gone the run ends at 1, although 3, 4 and 5 are still in the table.
    t.set(2, Value());  // setting nothing removes the entry
    EXPECT_EQ(t.length(), 1u);
    EXPECT_FALSE(t.has(2));
    t.set("x", 1);  // keyed entries are not part of the list
    EXPECT_EQ(t.length(), 1u);
    EXPECT_EQ(Table().length(), 0u);
}

TEST(TableList, ConstructorKeepsPositionsAcrossANothing) {
    // The null uses up position 3, so the last item lands on key 4 and does not slide down to 3.
    // The length still ends at 2, before the gap.
    Table t{1, 2, nullptr, 4};
    EXPECT_EQ(t.length(), 2u);
    EXPECT_EQ(t.get(4), Value(4));
    EXPECT_TRUE(t.get(3).isNil());
}

TEST(TableList, PushAppendsAfterTheListPart) {
    Table t;
    // Key 3 is set while 1 and 2 are missing, so the length is 0 and the pushes land on 1 and then
    // 2. After the second one the waiting 3 becomes part of the run, which makes the length 3.
    t.set(3, "three");
    t.push("one");
    t.push("two");
    EXPECT_EQ(t.get(1), Value("one"));
    EXPECT_EQ(t.get(2), Value("two"));
    EXPECT_EQ(t.get(3), Value("three"));
    EXPECT_EQ(t.length(), 3u);
}

TEST(TableOrder, IterationFollowsInsertion) {
    Table t;
    // The keys come out of alphabetical order, so a container that sorts them would fail here.
    for (const char* key : {"z", "a", "m", "b"}) t.set(key, 1);
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"z", "a", "m", "b"}));
    t.set("a", 2);  // changing a value keeps its place
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"z", "a", "m", "b"}));
}

TEST(TableOrder, RemovalAndReinsertion) {
    Table t;
    for (const char* key : {"a", "b", "c", "d"}) t.set(key, key);
    // A take hands back the value and removes the entry in the same call; taking an absent key
    // gives nil and does not throw.
    EXPECT_EQ(t.take("b"), Value("b"));
    EXPECT_TRUE(t.take("b").isNil());  // already gone
    // Both ways of removing are used on neighbours in the middle, so "d" moves from fourth to
    // second place in the order. A look-up that remembered the old place would miss it.
    t.set("c", Value());
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"a", "d"}));
    t.set("b", "again");  // a removed key comes back at the end
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"a", "d", "b"}));
    // Look-ups still find every entry after the positions moved.
    EXPECT_EQ(t.get("a"), Value("a"));
    EXPECT_EQ(t.get("d"), Value("d"));
    EXPECT_EQ(t.get("b"), Value("again"));
    EXPECT_EQ(t.size(), 3u);
    // Clearing has to drop the look-ups along with the entries, so a key found a moment ago must
    // read as nil.
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(t.get("a").isNil());
}

TEST(TableKeys, NumbersOfAnyTypeAreOneKey) {
    Table t;
    t.set(1, "int");
    EXPECT_EQ(t.get(1.0), Value("int"));
    // The double 1.0 overwrites what the int 1 stored, so the size stays 1 and reads by any number
    // type see the new text.
    t.set(1.0, "double");
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(t.get(std::size_t{1}), Value("double"));
    EXPECT_EQ(t.get(Value(1)), Value("double"));
    // The two zeros compare equal but differ in their sign bit, so a key hashed from the raw bits
    // would split them into two entries.
    t.set(-0.0, "zero");
    EXPECT_EQ(t.get(0), Value("zero"));
    EXPECT_TRUE(t.has(0));  // the number 0, not a null text
    t.set(1.5, "half");     // not cut to 1
    EXPECT_EQ(t.get(1), Value("double"));
    EXPECT_EQ(t.get(1.5), Value("half"));
    t.set(true, "yes");  // a boolean key is not the number 1
    EXPECT_EQ(t.get(1), Value("double"));
    EXPECT_EQ(t.get(true), Value("yes"));
}

TEST(TableKeys, TextsGivenAnyWay) {
    Table t;
    std::string key = "name";
    t.set(key, "a");
    EXPECT_EQ(t.get("name"), Value("a"));
    // A string view need not end in a null character, so this look-up has to go by the length of
    // the view.
    EXPECT_EQ(t.get(std::string_view("name")), Value("a"));
    EXPECT_TRUE(t.has(key));
    EXPECT_FALSE(t.has("1"));
    t.set(1, "one");
    EXPECT_TRUE(t.get("1").isNil());  // the text "1" is not the number 1
    EXPECT_EQ(t.take(key), Value("a"));
}

TEST(TableKeys, NilAndNanKeysAreRefused) {
    Table t;
    // A NaN equals nothing, itself included, so an entry stored under it could not be found again.
    // Only writing with a nil key throws; reading with one gives nil.
    EXPECT_THROW(t.set(Value(), 1), platform::ScriptError);
    EXPECT_THROW(t.set(std::nan(""), 1), platform::ScriptError);
    EXPECT_TRUE(t.get(Value()).isNil());
}

TEST(TableBuild, EntriesAndSameContent) {
    Value v = tbl({{"x", 5}, {"name", "a"}, {"list", tbl({1, 2})}});
    const Table& t = *v.asTable();
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"x", "name", "list"}));
    // The two inner lists are separate tables, so == on them would be false. The comparison by
    // content has to go down into them to find them alike.
    Value w = tbl({{"name", "a"}, {"x", 5}, {"list", tbl({1, 2})}});
    EXPECT_TRUE(t.sameContent(*w.asTable()));  // order does not matter, nested deeply
    // The push goes through a value fetched from w, yet it changes the list inside w, because
    // fetching a table value gives access to the same table.
    w.asTable()->get("list").asTable()->push(3);
    EXPECT_FALSE(t.sameContent(*w.asTable()));
}

TEST(TableBuild, DeepCopySharesNoNestedTable) {
    Value v = tbl({{"x", 5}, {"outer", tbl({{"inner", tbl({1, 2})}})}});
    const Table& t = *v.asTable();
    Table copy = t.deepCopy();
    EXPECT_EQ(keysOf(copy), keysOf(t));
    EXPECT_TRUE(copy.sameContent(t));
    // Table values compare by identity, so inequality here means that the copy holds a table of
    // its own.
    EXPECT_FALSE(copy.get("outer") == t.get("outer"));
    // The change is made two levels down: a copy that duplicated just the outer level would make
    // the original's length 3 as well.
    copy.get("outer").asTable()->get("inner").asTable()->push(3);
    EXPECT_EQ(t.get("outer").asTable()->get("inner").asTable()->length(), 2u);
}

TEST(ValueEquality, ByValueForPlainTypes) {
    struct Case {
        Value a, b;
        bool equal;
    };
    // Values of different kinds are unequal even where C++ would convert them: nothing is not
    // false, true is not 1, "1" is not 1 and an empty text is not nothing. Integers and doubles
    // are the same kind, so 1 equals 1.0. NaN keeps the floating-point rule and differs from
    // itself.
    const Case cases[] = {
        {Value(), Value(), true},
        {Value(), Value(false), false},
        {Value(true), Value(true), true},
        {Value(true), Value(1), false},
        {Value(1), Value(1.0), true},
        {Value(0.0), Value(-0.0), true},
        {Value(std::nan("")), Value(std::nan("")), false},
        {Value("a"), Value(std::string("a")), true},
        {Value("1"), Value(1), false},
        {Value(""), Value(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.toString() << " vs " << c.b.toString();
        // The operands are swapped to show that the answer does not depend on which side a value
        // stands.
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.toString() << " vs " << c.a.toString();
        // Equal values must hash alike, or a hashed look-up would miss them. Unequal values may
        // share a hash, so nothing is asked of them.
        if (c.equal) {
            EXPECT_EQ(c.a.hash(), c.b.hash()) << c.a.toString();
        }
    }
}

TEST(ValueEquality, ByIdentityForTablesAndFunctions) {
    Value t1 = tbl({1}), t2 = tbl({1});
    EXPECT_FALSE(t1 == t2);  // same content, other table
    Value t1_copy = t1;
    EXPECT_TRUE(t1 == t1_copy);
    t1_copy.asTable()->push(2);  // a copy shares the table
    EXPECT_EQ(t1.asTable()->length(), 2u);

    platform::Function f = [](const platform::Args&) { return Value(1); };
    Value f1(f), f2(f);
    EXPECT_FALSE(f1 == f2);  // each wraps its own function
    Value f1_copy = f1;
    EXPECT_TRUE(f1 == f1_copy);

    // Both t1 and t1_copy refer to the table used as the key, so either finds the entry; the push
    // above did not change that identity.
    Table keyed;  // tables as keys, by identity
    keyed.set(t1, "first");
    EXPECT_EQ(keyed.get(t1_copy), Value("first"));
    EXPECT_TRUE(keyed.get(t2).isNil());
}

TEST(ValueEquality, ObjectsByHandleIdentity) {
    platform::ObjectTree tree;
    platform::Object& a = tree.create("Container", tree.root());
    platform::Object& b = tree.create("Container", tree.root());
    Value by_pointer(&a);  // a handle, not the boolean a pointer would convert to
    EXPECT_TRUE(by_pointer.isObject());
    EXPECT_TRUE(by_pointer == Value(a.ref()));
    EXPECT_FALSE(by_pointer == Value(&b));
    EXPECT_EQ(by_pointer.hash(), Value(a.ref()).hash());
    // The cast picks the object pointer constructor, since a bare nullptr would not say which kind
    // of pointer is meant. A null object pointer gives nil and not an object value.
    EXPECT_TRUE(Value(static_cast<platform::Object*>(nullptr)).isNil());
    // The value stays an object value and stays truthy after the object is gone, so a truth test
    // does not tell whether the object still lives; exists() on the handle does.
    a.destroy();  // a gone object's handle keeps its identity
    EXPECT_TRUE(by_pointer == Value(by_pointer.asObject()));
    EXPECT_FALSE(by_pointer.asObject().exists());
    EXPECT_TRUE(by_pointer.truthy());
}

TEST(ValueTruthiness, OnlyNothingAndFalseAreFalse) {
    struct Case {
        Value value;
        bool truthy;
    };
    // Zero, the empty text, NaN and an empty table count as true, unlike zero or NaN-like checks
    // in other languages, so a truth test on a value says nothing about emptiness.
    const Case cases[] = {
        {Value(), false},  {Value(false), false},       {Value(true), true}, {Value(0), true},
        {Value(""), true}, {Value(std::nan("")), true}, {tbl(), true},       {Value("false"), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.truthy(), c.truthy) << c.value.toString();
}

TEST(ValueToString, Numbers) {
    struct Case {
        double number;
        const char* text;
    };
    // Whole numbers get no decimal point and negative zero loses its sign. The sum 0.1 + 0.2 keeps
    // the digits that set it apart from 0.3. Exponents appear for 1e20 and 1e-7, while
    // 123456789012 and 0.0001 are still written out.
    const Case cases[] = {
        {3, "3"},
        {-1, "-1"},
        {0.5, "0.5"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1000000, "1000000"},
        {123456789012, "123456789012"},
        {0.0001, "0.0001"},
        {1e20, "1e+20"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::nan(""), "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.number).toString(), c.text);
}

TEST(ValueToString, OtherTypes) {
    EXPECT_EQ(Value().toString(), "nil");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value("text").toString(), "text");
    EXPECT_EQ(tbl().toString(), "table");
}

TEST(ValueReads, FallbacksAndCalls) {
    // A read of the wrong kind gives the fallback and does not convert: the number 2 is not read
    // as the text "2", nor 1 as true. Without a given fallback, text reads give the empty text and
    // table reads a null pointer.
    EXPECT_EQ(Value("x").asNumber(7), 7);
    EXPECT_EQ(Value(2).asText("none"), "none");
    EXPECT_EQ(Value(2).asText(), "");
    EXPECT_FALSE(Value(1).asBool());
    EXPECT_EQ(Value(1).asTable(), nullptr);
    // An empty table pointer or function turns into nil on construction, so an isNil test catches
    // it before a read or a call.
    EXPECT_TRUE(Value(platform::TablePtr()).isNil());
    EXPECT_TRUE(Value(platform::Function()).isNil());

    Value add(
        [](const platform::Args& args) { return Value(args[0].asNumber() + args[1].asNumber()); });
    EXPECT_EQ(add.call({2, 3}), Value(5));
    // The catch checks the exact message, which names the kind of the value; FAIL covers the case
    // where the call returns normally and nothing would be checked.
    try {
        Value(3).call();
        FAIL() << "calling a number";
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "attempt to call a number value");
    }
}

// Texts on both sides of the length kept in the value itself, made every way a text is
// given: equal, hashed alike, found as keys by a plain or an indexed table, and kept by a
// copy whose original is gone.
TEST(ValueText, EveryLengthAndFormIsOneText) {
    // The third text has exactly kShortText characters and the fourth one more, so an off-by-one
    // where the storage changes would show in one of them.
    const std::string kLengths[] = {"", "a", std::string(Value::kShortText, 's'),
                                    std::string(Value::kShortText + 1, 'l'),
                                    "chapter1.items/a_rather_long_image_name"};
    for (const std::string& text : kLengths) {
        SCOPED_TRACE("length " + std::to_string(text.size()));
        // Going through c_str() drops the known length, so this form has to find the end of the
        // text by itself.
        Value from_literal{text.c_str()}, from_string{text}, from_view{std::string_view(text)};
        EXPECT_EQ(from_literal, from_string);
        EXPECT_EQ(from_view, from_string);
        EXPECT_EQ(from_literal.hash(), from_view.hash());
        EXPECT_TRUE(from_view.isText(text));
        EXPECT_FALSE(from_view.isText(text + "x"));
        EXPECT_STREQ(from_view.typeName(), "string");
        EXPECT_EQ(from_view.toString(), text);
        Value copy;
        {
            Value original(text);
            copy = original;
        }
        EXPECT_EQ(copy.asText(), text);
        Table small, indexed;
        // These twelve entries are what makes this table the indexed one of the pair. Their keys,
        // k0 to k11, match none of the texts under test, so the set below adds a thirteenth entry.
        for (int i = 0; i < 12; ++i) indexed.set("k" + std::to_string(i), i);
        small.set(text, 1);
        indexed.set(text, 2);
        EXPECT_EQ(small.get(text), Value(1));
        EXPECT_EQ(indexed.get(std::string_view(text)), Value(2));
        EXPECT_EQ(indexed.take(text), Value(2));
        EXPECT_FALSE(indexed.has(text));
    }
    // The shorter text is a prefix of the longer, so a comparison that stopped at the shared
    // characters would call them equal.
    EXPECT_NE(Value(std::string(Value::kShortText, 'a')),
              Value(std::string(Value::kShortText + 1, 'a')));
    EXPECT_FALSE(Value(1).isText("1"));
}

TEST(TableBuild, RepeatedKeysInALiteralActAsSetsInOrder) {
    // The pairs are applied from left to right: "a" becomes 1 and then 3, "b" is stored and then
    // removed by its null, and "c" is given nothing to store. That leaves "a" alone.
    Table t{{"a", 1}, {"b", 2}, {"a", 3}, {"b", nullptr}, {"c", nullptr}};
    EXPECT_EQ(keysOf(t), (std::vector<std::string>{"a"}));
    EXPECT_EQ(t.get("a"), Value(3));
    // The parentheses around the table keep the preprocessor from splitting the macro's arguments
    // at the commas inside the braces.
    EXPECT_THROW((Table{{"a", 1}, {nullptr, 2}}), platform::ScriptError);
}

// Every kind over every other: a value keeps what it was given through copies, moves and
// assignments, and an assignment from inside what the target holds reads it before letting
// go (the sanitizer build catches the other order).
TEST(ValueCopies, EveryKindSurvivesCopiesMovesAndAssignments) {
    platform::ObjectTree tree;
    platform::Object& object = tree.create("Container", tree.root());
    const std::string long_text = "chapter1.items/a_rather_long_image_name";
    // The last line of this test calls the function by its index 6, so a kind inserted before it
    // shifts that index.
    const std::vector<Value> kinds = {Value(),
                                      Value(true),
                                      Value(-2.5),
                                      Value("name"),
                                      Value(long_text),
                                      tbl({1, 2}),
                                      Value([](const platform::Args&) { return Value(7); }),
                                      Value(&object)};
    for (const Value& from : kinds) {
        SCOPED_TRACE(std::string("from ") + from.typeName() + " " + from.toString());
        for (const Value& onto : kinds) {
            Value copied = onto;
            copied = from;
            EXPECT_EQ(copied, from);
            Value moved = onto, source = from;
            // The result is compared with from and not with source, whose content has been moved
            // away.
            moved = std::move(source);
            EXPECT_EQ(moved, from);
            Value built(std::move(moved));
            EXPECT_EQ(built, from);
            const Value& same = built;  // self-assignment, written so that it compiles quietly
            built = same;
            EXPECT_EQ(built, from);
        }
        if (from.isNil()) continue;  // a list cannot hold nothing
        Value holder = tbl({from, from});
        holder = holder.asTable()->entries()[0].second;  // the table goes with this assignment
        EXPECT_EQ(holder, from);
    }
    Value text(long_text);
    Value taken(std::move(text));
    EXPECT_TRUE(text.isNil());  // a moved text leaves nothing behind
    EXPECT_EQ(taken.asText(), long_text);
    // The loops worked on copies, so the function in the list must still be callable after its
    // copies were moved and overwritten.
    EXPECT_EQ(kinds[6].call().asNumber(), 7);
}
