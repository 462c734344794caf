// The journal's statistics page: the player, the difficulty and the counters the game keeps.
#include <cstdio>

#include "game/core/game.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/util/dev_log.h"
#include "game/foundation/util/strings.h"
#include "game/frontend/difficulty.h"
#include "game/frontend/layout_tags.h"
#include "game/gameplay/achievements.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/journal.h"
#include "platform/error.h"
#include "platform/object.h"

namespace ui::journal::info {

namespace {

using platform::Object;
using platform::ObjectRef;

// Fills the statistics page by placing a layout and adding a coloured value to the caption each
// label already shows. Most values are written once, when the page is built. The play time and the
// clicks are instead rewritten whole by refreshTimeAndClicks, which schedules its own next run and
// stops when the time label is gone. Game variables supply the counters, and number and
// formatPlayTime turn them into text.
std::string coloured(const std::string& value) {
    return std::string("[c:") + VALUE_COLOR + "]" + value + "[/c]";
}

// Cuts the fraction off instead of rounding: 12.9 is shown as 12.
std::string number(const char* variable) {
    return std::to_string(static_cast<long long>(game::platform().variables.getNumber(variable)));
}

std::string text(const std::string& key) {
    platform::Platform& p = game::platform();
    return p.texts.get(key, p.scenes.currentChapter());
}

// Searches the left page before the right one and throws if neither has the name, so the layout
// must contain each label asked for here.
Object& label(const TargetContainers& targets, const std::string& name) {
    for (Object* page : {&targets.leftPage, &targets.rightPage})
        if (Object* found = getChildObjectByNameRecursive(page, name)) return *found;
    throw platform::ScriptError("info page: object not found: " + name);
}

// Builds on the text already shown, so a second call on the same label would add a second value.
// Use it only on a freshly placed label.
void appendValue(Object& label, const std::string& value) {
    label.set("text", msgboxUtil::shownText(label) + coloured(value));
}

std::string clicksCaption() {
    platform::Platform& p = game::platform();
    const std::string key = "ui.JOURNAL_INFO_CAPTION_CLICKS";
    // The touch wording needs both a device other than a pc and an existing text; otherwise the
    // plain caption serves.
    if (p.device.idiom() != "pc" && p.texts.exists(key + "_TOUCH", p.scenes.currentChapter()))
        return text(key + "_TOUCH");
    return text(key);
}

// Writes the time and the clicks, then again after the period while the time label stands.
void refreshTimeAndClicks(ObjectRef time, ObjectRef clicks) {
    // Returning before the delayedCall below ends the chain, so a closed page needs no cancelling.
    if (!time) return devLog("stopped updateElapsedTimeAndClicks");
    const double played = game::platform().variables.getNumber("play_time");
    // The caption is fetched anew because this label is written repeatedly, and appendValue would
    // pile up the values.
    time->set("text", text("ui.JOURNAL_INFO_CAPTION_TIME") + coloured(formatPlayTime(played)));
    if (clicks) clicks->set("text", clicksCaption() + coloured(number("clicks_count")));
    game::platform().scenes.delayedCall(
        REFRESH_PERIOD, [time, clicks] { refreshTimeAndClicks(time, clicks); },
        platform::SceneManager::CallKind::Program);
}

}  // namespace

// Hours are not wrapped into days, and zero or negative input gives 00:00:00. For 3725.9 seconds,
// whole is 3725 and minutes is 62, which gives 01:02:05.
std::string formatPlayTime(double seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    const long long minutes = whole / 60;
    char out[32];
    std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", minutes / 60, minutes % 60, whole % 60);
    return out;
}

Navigation _renderCategoryContent(int, const TargetContainers& targets) {
    // The layout must be placed first, since label searches the target pages for objects it
    // brings.
    placeLayoutPages(kLayout, "leftPage", "rightPage", targets);
    platform::Platform& p = game::platform();
    appendValue(label(targets, "info_label_player"), p.profiles.currentName());
    appendValue(label(targets, "info_label_difficulty"),
                text("ui.DIFFICULTY_PRESET_TITLE_" + upperCase(ui::getCurrentDifficultyIdiom())));
    appendValue(label(targets, "info_label_achievements"),
                std::to_string(gameAchievements::getUnlockedAchievementsCount()) + " / " +
                    std::to_string(gameAchievements::getTotalNumberOfAchievements()));
    appendValue(label(targets, "info_label_hints"), number("hints_count"));
    appendValue(label(targets, "info_label_collectibles"),
                std::to_string(::collectibles::getTakenCollectiblesCount()) + " / " +
                    std::to_string(::collectibles::TOTAL_COLLECTIBLES));
    appendValue(label(targets, "info_label_minigames_solved"),
                number("minigames_solved_count") + " / " + std::to_string(TOTAL_MINIGAMES));
    appendValue(label(targets, "info_label_minigames_skipped"), number("minigames_skipped_count"));
    refreshTimeAndClicks(label(targets, "info_label_time").ref(),
                         label(targets, "info_label_clicks").ref());
    return {false, false};
}

int getCurrentNumberOfPages() {
    return 1;
}

}  // namespace ui::journal::info
