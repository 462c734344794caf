#pragma once
// Table and array helpers over platform::Table. An array is the list part (1 to the first
// gap); walks over all entries follow the table's order. Random choices take an integer
// function of a closed range, the platform's generator by default (rand2-based ones fit
// too). No state.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/value.h"

// An integer in [a, b].
using IrandFunction = std::function<std::int64_t(std::int64_t a, std::int64_t b)>;

namespace util {

// A new table with the same entries (nested tables shared).
platform::Table copyTable(const platform::Table& table);
// Whether an element of the array equals it.
bool isElementInArray(const platform::Table& array, const platform::Value& element);
// With n entries and a random position i in [1, n] in the table's order: (key, i) when
// returnKey, else (value, key); nothing for an empty table.
std::optional<std::pair<platform::Value, platform::Value>> selectRandomTableElement(
    const platform::Table& table, const IrandFunction& irandFunction = {}, bool returnKey = false);

}  // namespace util

namespace table {
// Removes the first array element equal to the value (later ones move down) and returns
// it; nothing when none is equal.
platform::Value removekey(platform::Table& array, const platform::Value& value);
}  // namespace table

// --- Searching and counting ---
// Whether a value equals item; with case_insensitive, texts compare upper-cased.
bool isItemInTable(const platform::Value& item, const platform::Table& table,
                   bool case_insensitive = false);
std::size_t countItemInstancesInTable(const platform::Value& item, const platform::Table& table);
// The key of an entry equal to element (for an array the lowest index), or nothing.
platform::Value getElementIndex(const platform::Table& table, const platform::Value& element);
bool isTableEmpty(const platform::Table& table);
// The first key, or nothing.
platform::Value getKey(const platform::Table& table);
platform::Table getTableKeys(const platform::Table& table);

// --- New arrays ---
platform::Table reversedTable(const platform::Table& array);
// The distinct values in the order first met.
platform::Table removeDuplicate(const platform::Table& table);
// Both missing: true; one missing: false; else whether each key of the first has an equal
// value in the second (keys only the second has are not looked at).
bool areTableValuesEqual(const platform::Table* first, const platform::Table* second);

// --- Changing arrays ---
void extendTable(platform::Table& destination, const platform::Table& second);
platform::Table& append(platform::Table& array, const platform::Table& appendix);
// Fisher-Yates from the end: j in [1, i] for i from n down to 2.
void shuffleTable(platform::Table& array, const IrandFunction& irandFunction = {});
platform::Table& getShuffledTable(platform::Table& array, const IrandFunction& irandFunction = {});
// The elements that are numbers (or texts holding one), as numbers, in order.
std::vector<double> unpackToNumbers(const platform::Table& array);

// --- The game's generic iterations over a value ---
// Every entry / the list part; "bad argument #1 to '<pairs|ipairs>' (table expected, got
// <type>)" for anything but a table.
std::vector<platform::Table::Entry> pairs(const platform::Value& table);
std::vector<platform::Value> ipairs(const platform::Value& table);
