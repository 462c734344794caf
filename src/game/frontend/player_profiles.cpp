/*
 * Cleans a typed name, finds a profile by its name and switches to a profile. cleanPlayerName
 * reads the bytes through readCodePoint, keeps whole characters and then trims them to the
 * caller's measure; hasPlayerName counts on text cleaned this way. changeProfile stands apart from
 * the names and works on the profile store and the settings.
 */
#include "game/frontend/player_profiles.h"

#include <cstdint>
#include <exception>

#include "game/core/game.h"

namespace ui {

namespace {

// The length of the UTF-8 sequence that starts at `i` and its code point; 0 when the
// bytes there make none.
std::size_t readCodePoint(std::string_view text, std::size_t i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (n == 0 || i + n > text.size()) return 0;
    // Masks off the length bits of the lead byte: 0x1F is left for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The least code point for each length. A longer form than needed is refused: C0 80 decodes to
    // 0, below the 0x80 that two bytes require.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    out = cp;
    return n;
}

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::string cleanPlayerName(std::string_view typed,
                            const std::function<bool(std::string_view)>& fits) {
    std::string name;
    std::vector<std::size_t> starts;  // of each kept character
    for (std::size_t i = 0; i < typed.size();) {
        char32_t cp = 0;
        const std::size_t n = readCodePoint(typed, i, cp);
        // Skips a single byte, so reading resumes at the next valid character.
        if (n == 0) {
            ++i;
            continue;
        }
        if (!isControl(cp)) {
            starts.push_back(name.size());
            name.append(typed.substr(i, n));
        }
        i += n;
    }
    // Cutting at the start of the last kept character never splits a sequence; the loop ends with
    // an empty name at the latest.
    while (!starts.empty() && !fits(name)) {
        name.resize(starts.back());
        starts.pop_back();
    }
    return name;
}

bool hasPlayerName(std::string_view name) {
    // Blanks: spaces and no-break spaces (C2 A0); in cleaned UTF-8 these bytes alone
    // make nothing else.
    return name.find_first_not_of(" \xC2\xA0") != std::string_view::npos;
}

std::optional<std::string> getProfileDir(const std::vector<platform::ProfileEntry>& profiles,
                                         const std::string& name) {
    for (const platform::ProfileEntry& entry : profiles)
        if (entry.name == name) return entry.folder;
    return std::nullopt;
}

bool changeProfile(const std::string& dir) {
    platform::Platform& p = game::platform();
    // Loaded before a setting is touched, so a failure leaves the settings as they were.
    if (!p.profiles.change(dir)) return false;
    p.settings.set(platform::Profiles::kSetting, dir);
    p.settings.set("first_run", 0);
    try {
        p.settings.save();
    } catch (const std::exception& e) {
        // The profile has already changed by now, so a failed save is logged and the result stays
        // true.
        p.log.error(e.what());
    }
    return true;
}

}  // namespace ui
