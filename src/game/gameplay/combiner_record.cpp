/*
 * Keeps the placed items and the open flag of each ring as text inside one persisted variable.
 * Reading fetches the whole text, finds the piece that belongs to the uid and parses it; writing
 * builds a new whole text with that piece replaced or appended and stores it again. Nothing is
 * cached between calls, so a caller that changes one value first reads the record, alters it and
 * writes it back. Creating the record before the first read keeps that read from warning.
 */
#include "game/gameplay/combiner_record.h"

#include <algorithm>

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/state/vars.h"
#include "game/gameplay/combiner_internal.h"

namespace combiner {

namespace detail {

// The pieces of a text cut at the separator; an empty text gives none.
std::vector<std::string> cut(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t start = 0;
    for (;;) {
        // Without a further separator end is npos, and substr clamps the oversized count to the
        // rest of the text. Neighbouring separators give empty pieces: "a//b" becomes "a", "" and
        // "b", which lets readPiece reject a lost item name.
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

// The order matters beyond this function: slot k of the ring shows element k - 1 of this list.
// {cog, spring, cog} gives {cog, spring}, so cog gets slot 1.
std::vector<std::string> distinctItems(const std::vector<std::string>& items) {
    std::vector<std::string> distinct;
    for (const std::string& item : items)
        if (std::ranges::find(distinct, item) == distinct.end()) distinct.push_back(item);
    return distinct;
}

}  // namespace detail

namespace {

using detail::cut;

// The values of a record's piece, whose text up to its first ":" is the uid.
std::optional<CombinerValues> readPiece(std::string_view piece) {
    const std::size_t colon = piece.find(':');
    const std::size_t bar = piece.find('|');
    // The bar has to follow the colon, or the length taken for the items below would wrap around.
    if (colon == std::string_view::npos || bar == std::string_view::npos || bar < colon)
        return std::nullopt;
    CombinerValues values;
    values.str_items = std::string(piece.substr(colon + 1, bar - colon - 1));
    // Takes everything behind the first bar, so trailing text such as "1x" fails the comparison
    // instead of being read as 1.
    const std::string_view opened = piece.substr(bar + 1);
    if (opened != "0" && opened != "1") return std::nullopt;
    values.int_opened = opened == "1" ? 1 : 0;
    // Only "none" standing alone means an empty ring. Within a list, as in "cog/none", it makes
    // the piece unreadable, and so does an empty item text.
    if (values.str_items == kNothingPlaced) return values;
    const std::vector<std::string> items = cut(values.str_items, '/');
    if (items.empty() || std::ranges::any_of(items, [](const std::string& item) {
            return item.empty() || item == kNothingPlaced;
        }))
        return std::nullopt;
    return values;
}

std::string storeText() {
    return game::platform().variables.getText(kStoreVariable);
}

void writeStore(const std::string& text) {
    setVarValueSilent(kStoreVariable, text);
}

}  // namespace

// Item order and origin are both part of the key, so the same recipe at another place has its own
// record. Item names must not hold "," or ":", at which findRecord cuts the store and the key.
std::string combinerUid(const std::vector<std::string>& items, long long x, long long y) {
    std::string uid = "combiner";
    for (const std::string& item : items) uid += "." + item;
    return uid + "." + std::to_string(x) + "." + std::to_string(y) + ":";
}

// The uid already ends in ":", so an empty closed ring reads "combiner.cog.400.300:none|0,".
std::string recordText(const std::string& uid, const CombinerValues& values) {
    return uid + values.str_items + "|" + std::to_string(values.int_opened) + ",";
}

std::optional<FoundRecord> findRecord(std::string_view store, std::string_view uid) {
    if (store == kEmptyStore) return std::nullopt;
    std::size_t start = 0;
    while (start < store.size()) {
        std::size_t end = store.find(',', start);
        // A last piece without its terminator reaches to the end of the store.
        if (end == std::string_view::npos) end = store.size();
        const std::string_view piece = store.substr(start, end - start);
        const std::string_view key = piece.substr(0, piece.find(':'));
        // Compares the key with the uid less its closing ":". The equal length keeps
        // "combiner.cog.400.30" from matching the uid "combiner.cog.400.300:".
        if (key.size() + 1 == uid.size() && uid.starts_with(key) && uid.back() == ':')
            return FoundRecord{start, piece.size(), readPiece(piece)};
        start = end + 1;
    }
    return std::nullopt;
}

std::string withRecord(std::string_view store, const std::string& uid,
                       const CombinerValues& values) {
    const std::string record = recordText(uid, values);
    // The marker word gives way to the first record; appending would leave "empty" glued to the
    // front of its uid.
    if (store == kEmptyStore) return record;
    const std::optional<FoundRecord> found = findRecord(store, uid);
    if (!found) return std::string(store) + record;
    std::string text(store);
    // The piece and its terminator; a last piece written without one gets it.
    const std::size_t length = found->length + (found->begin + found->length < text.size() ? 1 : 0);
    return text.replace(found->begin, length, record);
}

std::vector<std::string> placedItems(const CombinerValues& values) {
    if (values.str_items == kNothingPlaced) return {};
    return cut(values.str_items, '/');
}

int countOf(const std::vector<std::string>& items, const std::string& item) {
    return static_cast<int>(std::ranges::count(items, item));
}

// Counts must be equal, not just sufficient: for {cog, cog, spring}, one cog or three both fail.
// Placed items that the recipe does not name are not looked at, and an empty recipe counts as
// solved.
bool isSolved(const std::vector<std::string>& recipe, const CombinerValues& values) {
    const std::vector<std::string> placed = placedItems(values);
    return std::ranges::all_of(recipe, [&](const std::string& item) {
        return countOf(placed, item) == countOf(recipe, item);
    });
}

CombinerValues getCombinerValues(const std::string& combiner_uid) {
    // The result holds offsets and its own copy of the items, so it outlives the temporary store
    // text.
    const std::optional<FoundRecord> found = findRecord(storeText(), combiner_uid);
    if (!found) {
        warning("Combiner uid key \"" + combiner_uid +
                "\" not found in serialized global game var \"" + kStoreVariable +
                "\"; it reads as an empty ring.");
        return {};
    }
    if (!found->values) {
        warning("Combiner record \"" + combiner_uid + "\" in \"" + kStoreVariable +
                "\" cannot be read; it reads as an empty ring.");
        return {};
    }
    return *found->values;
}

bool isRecipeComplete(const std::vector<std::string>& recipe, long long x, long long y) {
    const std::optional<FoundRecord> found = findRecord(storeText(), combinerUid(recipe, x, y));
    return found && found->values && isSolved(recipe, *found->values);
}

void setCombinerValues(const std::string& combiner_uid, const CombinerValues& values) {
    writeStore(withRecord(storeText(), combiner_uid, values));
}

void createCombinerRecord(const std::string& combiner_uid) {
    const platform::Value store = game::platform().variables.get(kStoreVariable);
    if (!store.isText())
        functionError("genAssignCombiner", std::string(kStoreVariable) +
                                               " variable type is unexpected: " + store.typeName() +
                                               ".\nExpected string.");
    const std::optional<FoundRecord> found = findRecord(store.asText(), combiner_uid);
    // A readable record is kept, so entering the scene again does not lose the placed items.
    if (found && found->values) return;
    if (found)
        warning("Combiner record \"" + combiner_uid + "\" in \"" + kStoreVariable +
                "\" cannot be read; the ring starts again empty.");
    setCombinerValues(combiner_uid, {});
}

}  // namespace combiner
