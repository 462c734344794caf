/*
 * Decides whether the player may be asked to rate the game, shows the request and records a yes.
 * canShowRateMeBox answers whether a scene may offer it, and the action made by ratemeboxAction
 * calls triggerRateMeBox, which checks again, notes the location and opens the system box or
 * queues the game's own. In both variants agreeing runs OnRateMeBoxRate. The text keys of the
 * trigger come from chooseRateMeKey, which builds on getStoreSuffix and, on android, getStoreName.
 * The app_rated setting and the last location in RateMeState are what prevent a repeat.
 */
#include "game/frontend/rate_me.h"
#include "game/foundation/util/strings.h"

#include <cctype>

#include "game/core/game.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/util/device.h"

namespace ui {

namespace {

bool appRated() {
    return game::platform().settings.get("app_rated").toString() == "1";
}

// The maker's service is there but has no rating link for this build.
bool noRatingLink() {
    const platform::MakerService& maker = game::platform().wrenfold;
    return maker.present() && maker.ratingLink().empty();
}

bool hasText(const std::string& key) {
    platform::Platform& p = game::platform();
    return p.texts.exists(key, p.scenes.currentChapter());
}

std::string textOf(const std::string& key) {
    platform::Platform& p = game::platform();
    return p.texts.get(key, p.scenes.currentChapter());
}

void showSystemBox() {
    // Raised before the box is shown, so that either button's handler can only clear it
    // afterwards. The handlers capture nothing and fetch the state anew when they run.
    rateMeState().rateMeBoxVisible = true;
    game::platform().systemBox.show({.title = textOf(chooseRateMeKey("ui.RATEME_TITLE")),
                                     .text = textOf(chooseRateMeKey("ui.RATEME_TEXT")),
                                     .ok = {textOf(chooseRateMeKey("ui.RATEME_REVIEW")),
                                            [] {
                                                OnRateMeBoxRate();
                                                rateMeState().rateMeBoxVisible = false;
                                            }},
                                     .cancel = {textOf(chooseRateMeKey("ui.RATEME_LATER")),
                                                [] { rateMeState().rateMeBoxVisible = false; }}});
}

void queueGameBox() {
    MessageBoxParams params;
    params.type = "RateMeBox";
    params.priority = 1;
    params.ok_button = chooseRateMeKey("ui.RATEME_REVIEW");
    params.title_text_key = chooseRateMeKey("ui.RATEME_TITLE");
    params.text_key = chooseRateMeKey("ui.RATEME_TEXT");
    messageBox(std::move(params));
}

}  // namespace

std::string getStoreSuffix() {
    bool mobile = isMobile();
    if (currentPlatformIs({"winrt"})) return mobile ? "WINRT_MOBILE" : "WINRT";
    if (currentPlatformIs({"ios"})) return mobile ? "IPHONE" : "IPAD";
    if (currentPlatformIs({"mac"})) return "MAS";
    // On android any store name but Amazon's, even an empty one, gives GOOGLE_PLAY. Platforms that
    // match no case here use their own name in upper case.
    if (currentPlatformIs({"android"}))
        return getStoreName() == "Amazon App Store" ? "AMAZON" : "GOOGLE_PLAY";
    return upperCase(game::platform().device.platformName());
}

std::string getStoreName() {
    platform::Platform& p = game::platform();
    const std::optional<std::string>& store = p.device.storeName();
    // Without a reported store the debug setting decides: two short names are translated, and any
    // other value is returned as it is, or "" when the setting is nil.
    if (!store) {
        platform::Value forced = p.settings.get("debug_force_store");
        std::string name = forced.isNil() ? "" : forced.toString();
        if (name == "amazon") return "Amazon App Store";
        if (name == "gplay") return "Google Play Store";
        return name;
    }
    if (!store->empty() && *store != "undefined") return *store;
    // An empty or "undefined" store name falls back to the application id, where ".amazon" is
    // tried before ".android". If neither occurs, the caller gets the empty or "undefined" name
    // back.
    const std::string& id = p.device.applicationId();
    if (id.find(".amazon") != std::string::npos) return "Amazon App Store";
    if (id.find(".android") != std::string::npos) return "Google Play Store";
    return *store;
}

std::string chooseRateMeKey(const std::string& base_key) {
    std::string store_key = base_key + "_" + getStoreSuffix();
    // On an iPhone "ui.RATEME_TITLE" tries "ui.RATEME_TITLE_IPHONE", then
    // "ui.RATEME_TITLE_IPHONE_FULL", then "ui.RATEME_TITLE_FULL". The order puts store-specific
    // texts ahead of general ones.
    for (const std::string& key : {store_key, store_key + "_FULL", base_key + "_FULL"})
        if (hasText(key)) return key;
    return base_key;
}

bool canShowRateMeBox() {
    platform::Platform& p = game::platform();
    const std::string& location = p.scenes.currentName();
    platform::Table& chapter = p.scenes.chapterNamespace(p.scenes.currentChapter());
    if (chapter.get("__failsafe_query_location") == platform::Value(location)) return false;
    // Written before the rating checks, so a query that they refuse still makes the next one at
    // the same location return false.
    chapter.set("__failsafe_query_location", location);
    if (appRated() || noRatingLink()) return false;
    return rateMeState().rateme_last_query_location != location;
}

SceneActionPtr ratemeboxAction() {
    // Copied now, because the action may run later, when the current scene could be a different
    // one.
    std::string location = game::platform().scenes.currentName();
    return genExecute([location](const platform::Value&) -> platform::Value {
        triggerRateMeBox(location);
        return {};
    });
}

void triggerRateMeBox(const std::string& query_location) {
    platform::Platform& p = game::platform();
    if (appRated()) {
        p.log.info("Aborting RateMe box at location '" + query_location + "', app already rated.");
        return;
    }
    if (noRatingLink()) {
        p.log.info("Aborting RateMe box at location '" + query_location +
                   "', no wrenfold rate-me link for this build provided");
        return;
    }
    if (rateMeState().rateme_last_query_location == query_location) {
        p.log.info("Aborting RateMe box, trying to show it on the same location(" + query_location +
                   ") that the user previously chose to review later.");
        return;
    }
    p.log.info("Showing RateMe box");
    // Noted when the box is triggered, not when a button is pressed, so a second trigger at this
    // location is refused whatever the answer was.
    rateMeState().rateme_last_query_location = query_location;
    platform::Value type = p.settings.get("rate_me_type");
    if (type == platform::Value("system"))
        showSystemBox();
    else if (type == platform::Value("game"))
        queueGameBox();
    else
        p.log.info("undefined type of rate me box!");
}

void OnRateMeBoxRate() {
    platform::Platform& p = game::platform();
    p.log.info("App rated.");
    // Set before anything is saved, so that the file written below already holds the rating. The
    // profiles are saved even when there is no settings file.
    p.settings.set("app_rated", 1);
    if (p.wrenfold.present()) p.wrenfold.rateApp();
    if (!p.settings.file().empty()) p.settings.save();
    p.profiles.save();
    p.scenes.reset();
}

void createMessageBox_RateMeBox(platform::Object& container, const MessageBoxParams& params) {
    // The queued record is const, so its copy takes the fixed texts and the two buttons. Later
    // only resets the scene; the location was already noted by the trigger.
    MessageBoxParams box = params;
    box.title_text_key = "RATEME_TITLE";
    box.text_key = "wrenfold.WrenfoldRateMeText";
    box.rate_button = buttonAction(OnRateMeBoxRate);
    box.later_button = buttonAction([] { game::platform().scenes.reset(); });
    createMessageBox(container, "", box);
}

}  // namespace ui

namespace ui {

RateMeState& rateMeState() {
    return game::current().state<RateMeState>();
}

}  // namespace ui
