/*
 * Stores the state of achievements in a persisted list and decides when they are earned. Events
 * for solved minigames and taken collectibles, heard once initAchievementTracking has registered
 * the listeners, are measured against threshold tables, while the grant functions test their
 * conditions when called. Both ways lead to unlockAchievement, which checks the id and the stored
 * state, writes the new one and then tells the listeners. The state is read from the persisted
 * list at every query, so no second copy has to be kept in step.
 */
#include "game/gameplay/achievements.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/ui_state.h"
#include "game/frontend/difficulty.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/journal_diary.h"
#include "game/gameplay/persisted_records.h"
#include "game/runtime/debug_notification.h"
#include "platform/error.h"

namespace gameAchievements {

namespace {

using platform::Table;
using platform::Value;

// The diary entry that no scene unlocks; the diary's achievement passes over it.
constexpr const char* kUnreachableDiaryEntry = "man";

struct Threshold {
    int count;
    const char* id;
};
// The ids here must also stand in getAchievementIds(), or unlockAchievement raises when the count
// is reached.
constexpr std::array<Threshold, 4> kMinigameThresholds{
    {{1, "mystery_novice"}, {5, "mystery_tracker"}, {9, "mystery_expert"}, {13, "mystery_master"}}};
constexpr std::array<Threshold, 3> kCollectibleThresholds{
    {{1, "elephant_dreamer"},
     {5, "elephant_collector"},
     {collectibles::TOTAL_COLLECTIBLES, "elephant_master"}}};

void checkId(const std::string& id) {
    const std::vector<std::string> ids = getAchievementIds();
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        throw platform::ScriptError("Unknown achievement ID: " + id);
}

// Positions in the list start at 1, so 0 means not found. An id without a record gives nullopt,
// which equals neither the unlocked nor the disabled state.
std::optional<std::string> storedState(const std::string& id) {
    const Table list = persisted_records::read(kVariable);
    const std::size_t at = persisted_records::find(list, id);
    if (at == 0) return std::nullopt;
    return persisted_records::field(list.get(at), "state");
}

void writeState(const std::string& id, const std::string& state) {
    // The whole list is read, changed and written back. An existing record is altered in place, so
    // an id does not gain a second one.
    Table list = persisted_records::read(kVariable);
    const std::size_t at = persisted_records::find(list, id);
    if (at == 0)
        list.push(platform::tbl({{"id", id}, {"state", state}}));
    else
        list.get(at).asTable()->set("state", state);
    persisted_records::write(kVariable, list);
}

void warn(const std::string& id, const std::string& what) {
    game::platform().log.warning("WARNING: unlockAchievement: achievement \"" + id + "\"" + what);
}

// The unlock is stored before its listeners run: one that fails (a toast without its
// layout) is logged and neither undoes it nor stops what raised the unlock.
void announce(const std::string& id) {
    try {
        listener::call(listener::eventLists().find("onAchievementUnlocked"),
                       platform::tbl({{"id", id}}));
    } catch (const std::exception& e) {
        game::platform().log.error("onAchievementUnlocked of " + id + " failed: " + e.what());
    }
}

// Every threshold the count has reached whose achievement is still to be earned.
template <std::size_t N>
bool unlockReached(const std::array<Threshold, N>& thresholds, int count, const char* sound) {
    // Every row is looked at, not just the highest reached, so a tier missed earlier is made up
    // for. With 6 minigames solved and "mystery_novice" already unlocked, the row for 5 unlocks
    // and those for 9 and 13 are passed over.
    bool any = false;
    for (const Threshold& t : thresholds) {
        if (count < t.count || storedState(t.id) == STATE_UNLOCKED) continue;
        if (sound) game::platform().sounds.play(sound);
        // The call stands left of the || on purpose: the other way round, the first success would
        // keep later tiers from being unlocked.
        any = unlockAchievement(t.id) || any;
    }
    return any;
}

// The count comes from the persisted variable, not from the event's value, so a repeated event
// unlocks nothing twice.
Value onMinigameSolved(const Value&) {
    const double solved = game::platform().variables.getNumber("minigames_solved_count");
    unlockReached(kMinigameThresholds, static_cast<int>(solved), nullptr);
    return {};
}

Value onCollectibleItemTaken(const Value&) {
    unlockReached(kCollectibleThresholds, collectibles::getTakenCollectiblesCount(), "ui.elephant");
    return {};
}

}  // namespace

std::vector<std::string> getAchievementIds() {
    return {"tarnwick_maven",   "dashing_hero",       "silent_witness", "memoir_dealer",
            "mystery_novice",   "mystery_tracker",    "mystery_expert", "mystery_master",
            "elephant_dreamer", "elephant_collector", "elephant_master"};
}

int getTotalNumberOfAchievements() {
    return static_cast<int>(getAchievementIds().size());
}

// An unknown id raises; nullopt means a known achievement with no state stored yet.
std::optional<std::string> getAchievementStateIdiom(const std::string& id) {
    checkId(id);
    return storedState(id);
}

bool isAchievementUnlocked(const std::string& id) {
    return getAchievementStateIdiom(id) == STATE_UNLOCKED;
}

// Goes through the known ids rather than the stored list, so a record under any other id is not
// counted.
int getUnlockedAchievementsCount() {
    int n = 0;
    for (const std::string& id : getAchievementIds())
        if (storedState(id) == STATE_UNLOCKED) ++n;
    return n;
}

// Returns true only when this very call made the change. Disabled and already unlocked
// achievements are refused with a warning, without a write or an announcement; `silent` leaves out
// just the announcement.
bool unlockAchievement(const std::string& id, bool silent) {
    checkId(id);
    const std::optional<std::string> state = storedState(id);
    if (state == STATE_DISABLED) {
        warn(id, " cannot be unlocked because it has previously been disabled for this profile.");
        return false;
    }
    if (state == STATE_UNLOCKED) {
        warn(id, " is already unlocked.");
        return false;
    }
    // Some other state can be there because debugForceAchievementStateIdiom stores any string it
    // is given.
    if (state) warn(id, " already has the following state which will now be overridden: " + *state);
    writeState(id, STATE_UNLOCKED);
    game::platform().log.info("unlockAchievement: Achievement unlocked: " + id);
    if (!silent) announce(id);
    return true;
}

// Writes over whatever state is stored, an unlocked one included. From then on unlockAchievement
// refuses the id.
void disableAchievement(const std::string& id) {
    checkId(id);
    writeState(id, STATE_DISABLED);
    game::platform().log.info("disableAchievement: achievement \"" + id +
                              "\" has been disabled for this profile.");
}

// Does nothing unless the log is in debug mode. The id is not checked, unlike in the other
// functions that change a state.
void debugForceAchievementStateIdiom(const std::string& id, const std::string& state) {
    if (game::platform().log.debug()) writeState(id, state);
}

void initAchievementTracking() {
    listener::Namespace& events = listener::eventLists();
    // The list's name makes up both labels: "onMinigameSolved" is registered under the key
    // "gameAchievements.onMinigameSolved".
    auto listen = [&events](const char* list, listener::Callback callback) {
        listener::register_(events, list, std::move(callback),
                            {.functionName = std::string("ui.events.") + list,
                             .key = std::string("gameAchievements.") + list});
    };
    listen("onMinigameSolved", onMinigameSolved);
    // Skipping a minigame unlocks nothing; the listener just returns an empty value.
    listen("onMinigameSkipped", [](const Value&) { return Value(); });
    listen("onCollectibleItemTaken", onCollectibleItemTaken);
}

// Returning early when the achievement is already disabled avoids another write and another debug
// notification at each call.
void disableHigherTierAchievements() {
    if (ui::getCurrentDifficultyIdiom() == "hard" || storedState("dashing_hero") == STATE_DISABLED)
        return;
    disableAchievement("dashing_hero");
    ui::debugNotification("disabled dashing_hero");
}

bool grantGameFinished() {
    return unlockAchievement("tarnwick_maven");
}

// The difficulty at the time of the call is not all that counts: if disableHigherTierAchievements
// ran earlier below "hard", unlockAchievement still refuses, and this returns false.
bool grantGameFinishedAtHard() {
    if (ui::getCurrentDifficultyIdiom() != "hard") return false;
    return unlockAchievement("dashing_hero");
}

// A single counted hint is enough to rule the achievement out.
bool grantGameFinishedWithoutHints() {
    if (game::platform().variables.getNumber("hints_count") != 0) return false;
    return unlockAchievement("silent_witness");
}

// The first entry still locked ends the check. An empty pool has none, so it would count as
// complete.
bool grantAllDiaryEntries() {
    for (const std::string& entry : ui::journal::diary::entryPool().ids)
        if (entry != kUnreachableDiaryEntry && !ui::journal::isDiaryEntryUnlocked(entry))
            return false;
    return unlockAchievement("memoir_dealer");
}

namespace {

// Achievements answer the difficulty box's request (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersAchievements = [] {
    // Set during static initialisation, so the difficulty box can make its request without
    // initAchievementTracking having run.
    ui_state::answers().disable_higher_tier_achievements = [] { disableHigherTierAchievements(); };
    return true;
}();

}  // namespace

}  // namespace gameAchievements

namespace ui {

// Outside Android the id is returned unchanged. An Android application id containing ".amazon" is
// put before it with a dot, so "game.amazon" and "silent_witness" give
// "game.amazon.silent_witness". Any other Android build logs an error and gets nullopt, which
// callers must expect.
std::optional<std::string> getFullAchievementName(const std::string& id) {
    const platform::Device& device = game::platform().device;
    if (device.platformName() != "android") return id;
    if (device.applicationId().find(".amazon") != std::string::npos)
        return device.applicationId() + "." + id;
    // The table of Google Play ids is empty in this game.
    game::platform().log.error("Could not find fitting Google Play achievement ID for: " + id);
    return std::nullopt;
}

}  // namespace ui
