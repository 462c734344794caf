/*
 * Checks the text form of tables in both directions: values are written to one canonical text,
 * hand-written text is read back, and whole files of name = value lines become lists of
 * assignments. The case tables for reading go through reread, which reads a text and writes the
 * result again, so one expected string fixes keys, values and entry order together. A fault in the
 * writer would therefore show in those tests too. Random tables then tie both halves together, and
 * the last tests turn to files, with their names, line numbers and errors.
 */
#include "game/foundation/state/table_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/util/numbers.h"
#include "platform/error.h"
#include "support/errors.h"

namespace {

using platform::tbl;
using platform::Value;
using testing_support::errorOf;

// The canonical text of what a text reads as, or "FAIL".
std::string reread(const std::string& text) {
    // A failed read gives an empty result, so v has to be tested before it is dereferenced.
    // Because write settles the spelling, "{ a = 1 }" and "{a=1}" come out the same here.
    auto v = table_text::read(text);
    return v ? table_text::write(*v) : "FAIL";
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(TableTextWriter, WritesTheFormsOfTheGame) {
    struct Case {
        Value value;
        std::string expected;
    };
    // A list position is written out as a key, so a one-record list starts with [1]=. Numbers keep
    // at most 14 significant digits: 1/3 ends after fourteen threes, and 123456789012345678
    // becomes 1.2345678901235e+17, losing its last digits.
    const Case cases[] = {
        {tbl({tbl({{"id", "intro"}, {"seen", 0}})}), "{[1]={id='intro',seen=0}}"},
        {tbl(), "{}"},
        {tbl({{"note", "it's"}}), "{note='it\\'s'}"},
        {tbl({{"a", 3}, {"b", 0.5}, {"c", -1}, {"d", 1e20}, {"e", true}, {"f", false}}),
         "{a=3,b=0.5,c=-1,d=1e+20,e=true,f=false}"},
        {tbl({{-2, "neg"}, {0, "zero"}}), "{[-2]='neg',[0]='zero'}"},
        // Only the quote is escaped: backslashes, double quotes and line breaks stay.
        {Value("a\\b\"c\nd"), "'a\\b\"c\nd'"},
        {Value(1.0 / 3), "0.33333333333333"},
        {Value(123456789012345678.0), "1.2345678901235e+17"},
        // Longer than the room the text starts with, and longer again once escaped.
        {tbl({{"quotes", std::string(300, '\'')}, {"n", -0.0}}),
         "{quotes='" + repeated("\\'", 300) + "',n=-0}"},
        {Value(std::string(5000, 'x') + "'"), "'" + std::string(5000, 'x') + "\\''"},
    };
    for (const Case& c : cases) EXPECT_EQ(table_text::write(c.value), c.expected);
}

// What would not read back is refused, naming the entry.
TEST(TableTextWriter, RefusesWhatWouldNotReadBack) {
    auto self = platform::Table::make();
    // The table now holds a handle to itself, so following its entries has no end. The writer has
    // to recognise the cycle as such, since the message expected for it differs from the one for
    // deep nesting.
    self->set("me", Value(self));
    auto deep = tbl();
    Value inner = deep;
    // Copies of a Value share one table, so filling inner also grows deep. The loop hangs
    // kMaxDepth tables under the outermost one, which is one level more than the writer accepts:
    // 101 tables for a limit of 100.
    for (int i = 0; i < table_text::kMaxDepth; ++i) {
        Value next = tbl();
        inner.asTable()->set("x", next);
        inner = next;
    }
    struct Case {
        Value value;
        std::string expected;
    };
    // The path in a message joins keys and list positions with dots. A bad key is reported at the
    // table that holds it ('r' for the key '1x'), a bad value at its own place ('r.1.x'), and a
    // bad key in the outermost table has no path at all.
    const Case cases[] = {
        {tbl({{"a b", 1}}), "table text: the key 'a b' is not a name"},
        {tbl({{"r", tbl({{"1x", 1}})}}), "table text at 'r': the key '1x' is not a name"},
        {tbl({{"r", tbl({tbl({{"x", -std::numeric_limits<double>::infinity()}})})}}),
         "table text at 'r.1.x': the number -inf"},
        {tbl({{"a.b", 1}}), "the key 'a.b' is not a name"},
        {tbl({{1.5, 1}}), "the number key 1.5 is not a whole number within 2^53"},
        {tbl({{1e300, 1}}), "is not a whole number within 2^53"},
        {tbl({{"n", std::numeric_limits<double>::infinity()}}),
         "table text at 'n': the number inf"},
        {tbl({{"n", std::nan("")}}), "the number nan is not finite"},
        {tbl({{"t", "ends\\"}}), "table text at 't': a text that ends in a backslash"},
        {tbl({{"f", [](const platform::Args&) { return Value(); }}}), "a function value"},
        {tbl({{true, 1}}), "a boolean key cannot be written"},
        {Value(self), "the table holds itself"},
        {deep, "tables nested deeper than 100 levels"},
    };
    for (const Case& c : cases) {
        std::string message = errorOf([&] { table_text::write(c.value); });
        // Some expected strings are only the middle or the end of a message, so this searches for
        // them instead of comparing whole texts.
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
    self->clear();  // the cycle would outlive the test
}

TEST(TableTextReader, ReadsTheGrammar) {
    struct Case {
        std::string text;
        std::string expected;  // the canonical text, or FAIL
    };
    // Spaces and line breaks may stand around names, values, "=" and ",", but not inside the
    // brackets of a number key: "{[ 1]=2}" fails. A bracket key must be a whole number, and
    // leading zeros are dropped, so [007] is the key 7.
    const Case cases[] = {
        {"{[1]={id='intro',seen=0},[2]={id='note',seen=1}}",
         "{[1]={id='intro',seen=0},[2]={id='note',seen=1}}"},
        {" { a = 1 ,\n\t b = { } } ", "{a=1,b={}}"},
        {"{a=1,a=2}", "{a=2}"},  // the later entry wins
        {"{[-3]=true,[007]=false}", "{[-3]=true,[7]=false}"},
        {"'it\\'s'", "'it\\'s'"},
        {"'a\\b'", "'a\\b'"},  // a backslash before anything else stands for itself
        {"'\\\\''", "'\\\\''"},
        {"5", "5"},
        {"-2.5e-3", "-0.0025"},
        {"1E+2", "100"},
        {"true", "true"},
        {"{_x9=1}", "{_x9=1}"},
        // Failures.
        {"{a=", "FAIL"},  // cut off after its first "="
        {"{a=1 b=2}", "FAIL"},
        {"{1=2}", "FAIL"},
        {"{[1.5]=2}", "FAIL"},
        {"{[ 1]=2}", "FAIL"},
        {"{['a']=2}", "FAIL"},
        {"{a=nil}", "FAIL"},
        {"{a=\"x\"}", "FAIL"},
        {"'abc\\'", "FAIL"},  // the closing quote is escaped
        {"'open", "FAIL"},
        {".5", "FAIL"},
        {"5.", "FAIL"},
        {"+5", "FAIL"},
        {"1e", "FAIL"},
        {"1e999", "FAIL"},
        {"{[99999999999999999999]=1}", "FAIL"},
        {"{} {}", "FAIL"},
        {"", "FAIL"},
        {"{a=1} # note", "FAIL"},  // comments belong to files only
        {"{a=f()}", "FAIL"},
    };
    for (const Case& c : cases) EXPECT_EQ(reread(c.text), c.expected) << c.text;
}

// Entries without keys take list positions 1, 2, ... among themselves; one closing comma.
TEST(TableTextReader, ReadsListEntriesAndAClosingComma) {
    struct Case {
        std::string text;
        std::string expected;  // the canonical text, or FAIL
    };
    // What follows a word decides its role, even across a line break: in "{true ,false\n=2}" the
    // comma makes true a list value, while the "=" makes false a key. List positions ignore keyed
    // entries, so in "{[1]='a','b'}" the 'b' also takes position 1 and replaces 'a'.
    const Case cases[] = {
        {"{'a','b',3}", "{[1]='a',[2]='b',[3]=3}"},
        {"{ {cmd='x'}, {cmd='y'} }", "{[1]={cmd='x'},[2]={cmd='y'}}"},
        {"{true,false,-1.5}", "{[1]=true,[2]=false,[3]=-1.5}"},
        {"{x=1,'a',y=2,'b'}", "{x=1,[1]='a',y=2,[2]='b'}"},  // counted among list entries
        {"{[5]='e','a'}", "{[5]='e',[1]='a'}"},
        {"{[1]='a','b'}", "{[1]='b'}"},  // the later entry wins, whatever its form
        {"{'b',[1]='a'}", "{[1]='a'}"},
        {"{{{}},{1,{2}}}", "{[1]={[1]={}},[2]={[1]=1,[2]={[1]=2}}}"},
        {"{true=1,false=2}", "{true=1,false=2}"},  // still name keys
        {"{true ,false\n=2}", "{[1]=true,false=2}"},
        {"{a=1,}", "{a=1}"},
        {"{'a' , \n}", "{[1]='a'}"},
        {"{{},}", "{[1]={}}"},
        {"{}", "{}"},
        // Failures.
        {"{,}", "FAIL"},
        {"{ , }", "FAIL"},
        {"{a=1,,}", "FAIL"},
        {"{,a=1}", "FAIL"},
        {"{'a',,'b'}", "FAIL"},
        {"{'a';'b'}", "FAIL"},
        {"{a=1;}", "FAIL"},
        {"{a}", "FAIL"},  // a word alone is no value
        {"{nil}", "FAIL"},
        {"{'a' 'b'}", "FAIL"},
        {"{1=2}", "FAIL"},
        {"{'a'=1}", "FAIL"},
        {"{[1]}", "FAIL"},
        {"{-}", "FAIL"},
        {"{'a',", "FAIL"},
        {"'a',", "FAIL"},  // a closing comma belongs to a table
    };
    for (const Case& c : cases) EXPECT_EQ(reread(c.text), c.expected) << c.text;
}

// Tables longer than the room a table starts with, whose rest holds what could be taken for
// the end of an entry or of the table: texts with commas, braces and quotes, nested
// tables, records of uneven sizes in one list, a closing comma, comments in a file.
TEST(TableTextReader, ReadsLongAndUnevenTablesWhole) {
    struct Case {
        std::string what;
        std::vector<std::string> pieces;  // the entries as written in the list
        std::vector<Value> values;        // and what each reads as
        std::string closing = "}";
    };
    std::vector<Case> cases(4);
    cases[0].what = "records";
    // The writer itself supplies these pieces, so each is in canonical form. Ids grow from entry_1
    // to entry_300, which makes the records differ in length.
    for (int i = 1; i <= 300; ++i) {
        Value record = tbl({{"id", "entry_" + std::to_string(i)}, {"seen", i % 2}});
        cases[0].pieces.push_back(table_text::write(record));
        cases[0].values.push_back(record);
    }
    cases[1].what = "texts and tables that hold marks";
    auto nested = platform::Table::make();
    // Built in the order of its text, "{1,{'}',2},x='{,'}", because the results are compared as
    // written text and entries are written in the order they were first set.
    nested->set(1, 1);
    nested->set(2, tbl({Value("}"), Value(2)}));
    nested->set("x", "{,");
    const std::pair<std::string, Value> marked[] = {
        {"'a,b}'", Value("a,b}")},
        {"'{'", Value("{")},
        {"'it\\'s, }\\''", Value("it's, }'")},
        {"'a\\\\b'", Value("a\\\\b")},  // a backslash before anything else stays
        {"{1,{'}',2},x='{,'}", nested},
        {"true", Value(true)},
        {"-1.5", Value(-1.5)},
    };
    // Ten rounds of the seven pieces give a list of 70 entries in which each kind of piece is
    // followed by a different one.
    for (int i = 0; i < 10; ++i)
        for (const auto& [piece, value] : marked) {
            cases[1].pieces.push_back(piece);
            cases[1].values.push_back(value);
        }
    cases[2].what = "records of uneven sizes";
    // Large records stand next to small ones, and the size 0 gives "{}", so the length of one
    // entry says nothing about the next.
    for (int size : {2, 20, 1, 17, 3, 0, 5, 40, 2, 2}) {
        auto record = platform::Table::make();
        for (int k = 1; k <= size; ++k) record->set("f" + std::to_string(k), k);
        cases[2].pieces.push_back(table_text::write(*record));
        cases[2].values.push_back(Value(record));
    }
    cases[3].what = "a closing comma";
    for (int i = 0; i < 30; ++i) {
        cases[3].pieces.push_back(std::to_string(i));
        cases[3].values.push_back(Value(i));
    }
    cases[3].closing = ",\n}";
    for (const Case& c : cases) {
        auto expected = platform::Table::make();
        for (const Value& v : c.values) expected->push(v);
        // Joins the pieces with the given separator, which is put before each piece but the first.
        // What follows the last piece comes from closing alone, so a closing comma appears just in
        // the case that asks for it.
        auto listText = [&c](const std::string& between) {
            std::string text = "{";
            for (std::size_t i = 0; i < c.pieces.size(); ++i)
                text += (i ? between : "") + c.pieces[i];
            return text + c.closing;
        };
        EXPECT_EQ(reread(listText(", ")), table_text::write(*expected)) << c.what;
        // The same within a file, its lines broken by comments that hold marks too.
        const std::string file = "long = " + listText(", # a '{', a '}'\n") + "\nafter = 1\n";
        const auto all = table_text::readAssignments(file, "long.vars");
        ASSERT_EQ(all.size(), 2u) << c.what;
        EXPECT_EQ(table_text::write(all[0].value), table_text::write(*expected)) << c.what;
        // One entry is noted for each piece of the outer list; the fields of nested records are
        // not counted.
        EXPECT_EQ(all[0].entries.size(), c.pieces.size()) << c.what;
        // The second assignment reads properly only if the long table ended at its own closing
        // brace and not before or after it.
        EXPECT_EQ(all[1].value, Value(1)) << c.what;
    }
}

// --- Round trip over random tables within the grammar ---

class RandomTables {
public:
    // With a fixed seed the same build draws the same tables on each run, so a failure can be
    // repeated. The draws depend on the order of the calls to pick, so adding one changes the
    // tables that follow.
    explicit RandomTables(unsigned seed) : rng_(seed) {}

    // Makes a table from up to six draws. Keys can repeat, and a later draw then replaces the
    // earlier value, so the table may hold fewer entries. One value in five is a nested table
    // until depth 4, where the recursion stops: table(0) has at most five levels, far from the
    // writer's limit.
    Value table(int depth) {
        auto t = platform::Table::make();
        int n = pick(0, 6);
        for (int i = 0; i < n; ++i) {
            Value key = pick(0, 1) ? Value(static_cast<double>(pick(-5, 40))) : Value(name());
            t->set(key, depth < 4 && pick(0, 4) == 0 ? table(depth + 1) : scalar());
        }
        return Value(t);
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A name has one to nine characters. The first comes from a set without digits, because the
    // writer refuses a key such as '1x'.
    std::string name() {
        static const std::string first = "abcXYZ_", rest = "abcXYZ_019";
        std::string s(1, first[pick(0, 6)]);
        for (int i = pick(0, 8); i > 0; --i) s += rest[pick(0, 9)];
        return s;
    }

    // Two of the five draws, 3 and 4, fall to the default branch, so texts come up twice as often
    // as each other kind.
    Value scalar() {
        switch (pick(0, 4)) {
            case 0:
                return Value(pick(0, 1) == 1);
            case 1:
                return Value(static_cast<double>(pick(-100000, 100000)));
            case 2: {
                // Any double, as the text can keep it: 14 significant digits.
                double d = std::uniform_real_distribution<double>(-1e6, 1e6)(rng_) *
                           std::pow(10.0, pick(-30, 30));
                // Going through the text once cuts the number to the digits that survive writing.
                // A raw double with more digits would come back slightly different and fail the
                // comparison of contents.
                return Value(*parseNumber(numberText(d)));
            }
            default: {
                static const std::string chars = "ab '\\\"\n{}=,#\t\x01\xff";
                std::string s;
                for (int i = pick(0, 12); i > 0; --i) s += chars[pick(0, 13)];
                while (!s.empty() && s.back() == '\\') s.pop_back();
                // The text may be empty by now. Backslashes at its end had to go because one
                // before the closing quote would escape that quote, and the writer refuses such a
                // text.
                return Value(s);
            }
        }
    }

    std::mt19937 rng_;
};

TEST(TableTextRoundTrip, EveryWrittenTableReadsBackTheSame) {
    RandomTables random(20240601);
    for (int i = 0; i < 500; ++i) {
        Value t = random.table(0);
        std::string text = table_text::write(t);
        auto back = table_text::read(text);
        // Stops the test on a failed read, since the lines below dereference the result and use it
        // as a table.
        ASSERT_TRUE(back && back->isTable()) << text;
        EXPECT_TRUE(back->asTable()->sameContent(*t.asTable())) << text;
        // Comparing the text as well holds the entry order and the spelling of numbers to what was
        // first written.
        EXPECT_EQ(table_text::write(*back), text);
    }
}

// A list written without keys (and with a closing comma) reads as the same list with keys.
TEST(TableTextRoundTrip, AListWithoutKeysReadsAsTheListWithKeys) {
    RandomTables random(7);
    // The length runs through 0 to 6. Odd positions hold tables and even ones numbers, and a comma
    // follows each element, the last included: i = 3 gives a table, the number 1, a table, then
    // ",\n}". Length 0 leaves "{}", as a comma alone would not read.
    for (int i = 0; i < 200; ++i) {
        auto list = platform::Table::make();
        std::string text = "{";
        for (int n = 1; n <= i % 7; ++n) {
            Value element = n % 2 ? random.table(1) : Value(static_cast<double>(i - n));
            list->set(n, element);
            text += table_text::write(element) + (n % 3 ? ", " : ",\n");
        }
        text += "}";
        auto back = table_text::read(text);
        ASSERT_TRUE(back && back->isTable()) << text;
        EXPECT_EQ(table_text::write(*back), table_text::write(*list)) << text;
    }
}

// --- Assignment files ---

TEST(TableTextAssignments, ReadsDeclarationsWithCommentsAndLongTables) {
    const std::string text =
        "# chapter variables\n"
        "\n"
        "ho_rope_taken = 0   # found in the riverside\n"
        "door_state = 'closed # not a comment'\n"
        "namedState_door = {closed=0, open=1,\n"
        "    # the last step\n"
        "    done=100}\n"
        "ratio=-0.5\n";
    auto all = table_text::readAssignments(text, "chapter1.vars");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].name, "ho_rope_taken");
    EXPECT_EQ(all[0].line, 3);
    EXPECT_EQ(all[1].value, Value("closed # not a comment"));
    EXPECT_EQ(table_text::write(all[2].value), "{closed=0,open=1,done=100}");
    EXPECT_EQ(all[2].line, 5);
    EXPECT_EQ(all[3].line, 8);
    EXPECT_EQ(all[3].value, Value(-0.5));
}

// Each entry of an assigned table keeps its key and the line its value opens on.
TEST(TableTextAssignments, NoteTheLineOfEachEntry) {
    const std::string text =
        "n = 5\n"
        "list = {\n"
        "  {x=1, y={2}},  # first\n"
        "  [1] =\n"
        "    'again',\n"
        "  name = true, 'it\\'s\n"
        "two lines', false,\n"
        "}\n";
    auto all = table_text::readAssignments(text, "list.vars");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].entries.empty());
    struct Expected {
        Value key;
        int line;
    };
    const Expected expected[] = {{1, 3}, {1, 5}, {"name", 6}, {2, 6}, {3, 7}};
    ASSERT_EQ(all[1].entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(all[1].entries[i].key, expected[i].key) << i;
        EXPECT_EQ(all[1].entries[i].line, expected[i].line) << i;
    }
    EXPECT_EQ(table_text::write(all[1].value),
              "{[1]='again',name=true,[2]='it\\'s\ntwo lines',[3]=false}");
}

TEST(TableTextAssignments, AnythingElseIsADataErrorWithItsLine) {
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"a = 1\nb = 2 3\n", 2},
        {"a = 1\n\n= 3\n", 3},
        {"a 3\n", 1},
        {"a =\n3\n", 1},
        {"a = 'open\n\nb = 1\n", 1},
        {"a = 1; b = 2\n", 1},
        {"a = {x=1,\ny=}\n", 2},
        {"f()\n", 1},
        {"a = x\n", 1},
        {"a = {'x',\n,}\n", 2},
        {"a = {1,\n2}, 3\n", 2},
        {"a = {'x', \n'y'\n'z'}\n", 3},
    };
    for (const Case& c : cases) {
        try {
            // Must throw; reaching the next statement means that a bad text was accepted. Any
            // other type of exception passes the handler below and fails the test as well.
            table_text::readAssignments(c.text, "bad.vars");
            ADD_FAILURE() << "read: " << c.text;
        } catch (const platform::DataError& e) {
            EXPECT_EQ(e.file(), "bad.vars");
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
        }
    }
}

}  // namespace
