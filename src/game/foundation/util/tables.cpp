/*
 * Searches, counts, rearranges and draws from tables, by two kinds of walk: index loops from 1 to
 * length() see just the list part, while loops over entries() see named keys too. Random picks and
 * shuffles share one draw helper, and the generic iterations share one argument check. The
 * functions that take a non-const table change it in place; the others build a new result.
 */
#include "game/foundation/util/tables.h"
#include "game/foundation/util/strings.h"

#include <algorithm>
#include <cctype>

#include "game/core/game.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

namespace {

// An empty function object selects the platform's generator. Both ends of the range are included,
// which the callers rely on when they turn a draw into a position.
std::int64_t draw(const IrandFunction& irand, std::int64_t a, std::int64_t b) {
    return irand ? irand(a, b) : game::platform().random.integer(a, b);
}

const platform::TablePtr& tableArg(const char* iteration, const platform::Value& value) {
    if (!value.isTable())
        throw platform::ScriptError(std::string("bad argument #1 to '") + iteration +
                                    "' (table expected, got " + value.typeName() + ")");
    return value.asTable();
}

}  // namespace

namespace util {

platform::Table copyTable(const platform::Table& table) {
    return table;
}

bool isElementInArray(const platform::Table& array, const platform::Value& element) {
    for (std::size_t i = 1, n = array.length(); i <= n; ++i)
        if (array.get(i) == element) return true;
    return false;
}

std::optional<std::pair<platform::Value, platform::Value>> selectRandomTableElement(
    const platform::Table& table, const IrandFunction& irandFunction, bool returnKey) {
    // Must come before the draw, since an empty table would ask for a number in [1, 0].
    if (table.empty()) return std::nullopt;
    auto i = draw(irandFunction, 1, static_cast<std::int64_t>(table.size()));
    // The draw counts from 1 and the entry list from 0: with three entries a draw of 3 reads entry
    // 2.
    const auto& [key, value] = table.entries()[static_cast<std::size_t>(i - 1)];
    if (returnKey) return std::pair{key, platform::Value(i)};
    return std::pair{value, key};
}

bool tableHasValue(const platform::Table& table, const platform::Value& value) {
    return isItemInTable(value, table);
}

bool tableContainsValue(const platform::Table& table, const platform::Value& value) {
    return tableHasValue(table, value);
}

}  // namespace util

namespace table {

platform::Value removekey(platform::Table& array, const platform::Value& value) {
    std::size_t n = array.length();
    for (std::size_t i = 1; i <= n; ++i) {
        if (!(array.get(i) == value)) continue;
        // Copied out before the shift below overwrites this position.
        platform::Value found = array.get(i);
        // Closes the gap so that the list part stays unbroken. Removing b from {a, b, c} writes c
        // to position 2, then the take drops the leftover c at position 3.
        for (std::size_t j = i; j < n; ++j) array.set(j, array.get(j + 1));
        array.take(n);
        return found;
    }
    return {};
}

}  // namespace table

bool isItemInTable(const platform::Value& item, const platform::Table& table,
                   bool case_insensitive) {
    for (const auto& [k, v] : table.entries()) {
        // Case is ignored just between two texts; a pair with any other type falls through to
        // plain equality even when the flag is set.
        if (case_insensitive && item.isText() && v.isText()) {
            if (upperCase(std::string(item.asText())) == upperCase(std::string(v.asText())))
                return true;
        } else if (v == item) {
            return true;
        }
    }
    return false;
}

std::size_t countItemInstancesInTable(const platform::Value& item, const platform::Table& table) {
    std::size_t n = 0;
    for (const auto& [k, v] : table.entries())
        if (v == item) ++n;
    return n;
}

std::size_t getTotalTableCount(const platform::Table& tbl) {
    return tbl.size();
}

std::size_t getTableItemCount(const platform::Table& tbl, const platform::Value& item) {
    return countItemInstancesInTable(item, tbl);
}

platform::Value getElementIndex(const platform::Table& table, const platform::Value& element) {
    // The list part goes first, so an array answers with its lowest index whatever order the
    // entries are held in. The second walk then reaches values under other keys.
    for (std::size_t i = 1, n = table.length(); i <= n; ++i)
        if (table.get(i) == element) return platform::Value(i);
    for (const auto& [k, v] : table.entries())
        if (v == element) return k;
    return {};
}

bool isTableEmpty(const platform::Table& table) {
    return table.empty();
}

platform::Value getKey(const platform::Table& table) {
    return table.empty() ? platform::Value() : table.entries().front().first;
}

platform::Table getTableKeys(const platform::Table& table) {
    platform::Table keys;
    for (const auto& [k, v] : table.entries()) keys.push(k);
    return keys;
}

platform::Table reversedTable(const platform::Table& array) {
    platform::Table out;
    std::size_t n = array.length();
    // The unsigned counter stops at 0 without wrapping, and an empty array never enters the loop.
    // With n = 3, element 3 goes to position 1 and element 1 to position 3.
    for (std::size_t i = n; i >= 1; --i) out.set(n - i + 1, array.get(i));
    return out;
}

platform::Table removeDuplicate(const platform::Table& table) {
    platform::Table out;
    // Holds the values met so far as keys, so each check is one lookup instead of a search through
    // out.
    platform::Table seen;
    double n = 0;
    for (const auto& [k, v] : table.entries()) {
        if (seen.has(v)) continue;
        seen.set(v, true);
        // Numbering is separate from the source keys, so the result is an array without gaps: {5,
        // 7, 5} gives {5, 7}.
        out.set(++n, v);
    }
    return out;
}

bool areTableValuesEqual(const platform::Table* first, const platform::Table* second) {
    if (!first && !second) return true;
    if (!first || !second) return false;
    // The comparison is one-sided: {a=1} against {a=1, b=2} is true, but with the arguments
    // swapped it is false.
    for (const auto& [k, v] : first->entries())
        if (!(second->get(k) == v)) return false;
    return true;
}

void extendTable(platform::Table& destination, const platform::Table& second) {
    append(destination, second);
}

platform::Table& append(platform::Table& array, const platform::Table& appendix) {
    std::size_t n = array.length();
    // Both lengths are read before the first write, so appending an array to itself ends: {1, 2}
    // becomes {1, 2, 1, 2}.
    for (std::size_t i = 1, m = appendix.length(); i <= m; ++i) array.set(++n, appendix.get(i));
    return array;
}

void shuffleTable(platform::Table& array, const IrandFunction& irandFunction) {
    for (auto i = static_cast<std::int64_t>(array.length()); i >= 2; --i) {
        // Position i itself is in the range, so an element may stay where it is. Arrays of fewer
        // than two elements make no draw at all.
        std::int64_t j = draw(irandFunction, 1, i);
        platform::Value a = array.get(i);
        array.set(i, array.get(j));
        array.set(j, a);
    }
}

platform::Table& getShuffledTable(platform::Table& array, const IrandFunction& irandFunction) {
    shuffleTable(array, irandFunction);
    return array;
}

std::vector<double> unpackToNumbers(const platform::Table& array) {
    std::vector<double> out;
    for (std::size_t i = 1, n = array.length(); i <= n; ++i) {
        platform::Value v = array.get(i);
        // Texts that don't parse, and values of other types, are left out, so the result can be
        // shorter than the array and its positions need not match.
        if (v.isNumber())
            out.push_back(v.asNumber());
        else if (v.isText())
            if (auto parsed = parseNumber(v.asText())) out.push_back(*parsed);
    }
    return out;
}

std::vector<platform::Table::Entry> pairs(const platform::Value& table) {
    // The entries are gathered into a list of the caller's own, so its loop doesn't walk the table
    // itself.
    const platform::Table::Entries entries = tableArg("pairs", table)->entries();
    return {entries.begin(), entries.end()};
}

std::vector<platform::Value> ipairs(const platform::Value& table) {
    const platform::TablePtr& t = tableArg("ipairs", table);
    std::vector<platform::Value> out;
    for (std::size_t i = 1, n = t->length(); i <= n; ++i) out.push_back(t->get(i));
    return out;
}
