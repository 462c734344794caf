#pragma once
// The combiners' records in the persisted text `varstash_combiners`: one record per combiner,
// one after another, each ending with ",":
//
//   <uid><str_items>|<int_opened>,
//
// The uid is "combiner", a "." and each recipe item in recipe order, then ".", the origin's
// x, ".", its y and ":" ("combiner.cog.spring.400.300:"). `str_items` is "none" or the placed
// items joined by "/" in the order of placement; `int_opened` is 1 while the ring is open.
// The store "empty" is an empty store too. Records are added and rewritten, never removed.
//
// Decisions:
// - A record that is missing when it is read, or whose text does not read (no "|", an
//   `int_opened` other than 0 and 1, an empty item name), reads as an empty, closed ring
//   ("none", 0) with a warning naming the record; the next write puts a whole record in its
//   place. A scene whose record was damaged can always be entered again.
// - A write replaces the record's text as it stands in the store (a damaged one too) and
//   appends the record when the store lacks it, so no write is lost.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace combiner {

inline constexpr const char* kStoreVariable = "varstash_combiners";
inline constexpr const char* kEmptyStore = "empty";
inline constexpr const char* kNothingPlaced = "none";

// One record's values.
struct CombinerValues {
    std::string str_items = kNothingPlaced;
    int int_opened = 0;
    friend bool operator==(const CombinerValues&, const CombinerValues&) = default;
};

// --- The text ---
std::string combinerUid(const std::vector<std::string>& items, long long x, long long y);
// The whole record: uid, items, "|", opened and the terminator.
std::string recordText(const std::string& uid, const CombinerValues& values);

// A record found in a store: where its piece lies (the terminator not included) and its
// values, nothing when the piece does not read.
struct FoundRecord {
    std::size_t begin = 0;
    std::size_t length = 0;
    std::optional<CombinerValues> values;
};
// The first piece of the store whose text up to its first ":" is the uid.
std::optional<FoundRecord> findRecord(std::string_view store, std::string_view uid);
// The store with the record written: the found piece replaced, or the record appended.
std::string withRecord(std::string_view store, const std::string& uid,
                       const CombinerValues& values);

// The placed items, in the order of placement (none for "none").
std::vector<std::string> placedItems(const CombinerValues& values);
// How many of the item the list holds.
int countOf(const std::vector<std::string>& items, const std::string& item);
// Every recipe item is placed exactly as often as the recipe names it.
bool isSolved(const std::vector<std::string>& recipe, const CombinerValues& values);

// --- The persisted store ---
// The record's values; a missing or damaged record warns and reads as ("none", 0).
CombinerValues getCombinerValues(const std::string& combiner_uid);
// Whether the combiner of that recipe and origin has every item placed, by its record;
// false, without a word, when it has none yet or one that does not read. A scene asks it
// to go on from a completed recipe whose finished callback a restart cut off.
bool isRecipeComplete(const std::vector<std::string>& recipe, long long x, long long y);
// Writes the record silently (no scene reset).
void setCombinerValues(const std::string& combiner_uid, const CombinerValues& values);
// Adds the record ("none", 0) when the store lacks it, and puts one in place of a record that
// does not read, with its warning. Raises "varstash_combiners variable type is unexpected:
// <type>.\nExpected string." from genAssignCombiner when the store is not text.
void createCombinerRecord(const std::string& combiner_uid);

}  // namespace combiner
