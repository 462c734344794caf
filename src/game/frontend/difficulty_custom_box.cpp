// The custom difficulty box "difficultyCustom": four option toggles, the hint and skip
// recharge speed (three circles and two arrows), its title naming the preset the choice
// equals, Start and Cancel.
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <string>

#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/numbers.h"
#include "game/foundation/util/strings.h"
#include "game/frontend/box_shade.h"
#include "game/frontend/difficulty.h"
#include "game/frontend/difficulty_boxes.h"
#include "game/frontend/msgbox_util.h"
#include "game/runtime/tooltips.h"
#include "platform/object.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;

// Each name serves twice: as the persisted variable and, after "toggle_", as the name of the
// control in the layout. Together with hint_skip_speed they make up the five options a preset
// compares.
constexpr std::array<const char*, 4> kToggledOptions = {
    "tutorial_enabled", "sparkles_enabled", "combiner_hints_enabled", "map_objectives_enabled"};
// Indexed by speed minus kMinSpeed, so speed 3 reads entry 2, "FAST". A change of the speed range
// needs a matching change here.
constexpr const char* kSpeedNames[] = {"SLOW", "NORMAL", "FAST"};
constexpr int kMinSpeed = 1, kMaxSpeed = 3;

// A variable that holds no number counts as off.
bool varIsOne(const char* name) {
    const platform::Value v = getVarValue(name);
    return v.isNumber() && v.asNumber() == 1;
}

// Accepts the number 1 and the text "1", as a setting may hold either.
bool settingIsOne(const char* key) {
    const platform::Value v = game::platform().settings.get(key);
    return (v.isNumber() && v.asNumber() == 1) || (v.isText() && v.asText() == "1");
}

// The working copy of the choice, shared by the click handlers through a shared_ptr. Clicks change
// it and call refresh, which redraws the controls from it; apply writes it to the variables.
struct CustomBox {
    game::LayoutGetter get;
    bool new_game = false;
    std::map<std::string, bool> toggle_states;
    int recharge_speed_value = kMaxSpeed;

    // The result is used without a test, so the layout must contain every name asked for in this
    // file.
    Object& obj(const std::string& name) const { return *get(name, false); }

    // The toggles are written as the numbers 1 and 0 because the preset comparison accepts nothing
    // but numbers.
    platform::Table props() const {
        platform::Table t;
        t.set("hint_skip_speed", recharge_speed_value);
        for (const auto& [option, on] : toggle_states) t.set(option, on ? 1 : 0);
        return t;
    }

    // Sets every control from the working copy, whatever a click has just done to it, so it must
    // run after each change. It needs `get` to be set.
    void refresh() const {
        for (const auto& [option, on] : toggle_states) obj("toggle_" + option).set("checked", on);
        Object& tutorial = obj("toggle_tutorial_enabled");
        const bool started = varIsOne("game_started");
        const bool complete = varIsOne("tutorial_complete");
        // Before a game has started the tutorial can be switched freely. Afterwards it can be
        // changed only while the stored variable is still on and the tutorial is not complete, so
        // once off it can't be switched on again in a running game.
        tutorial.set("enabled", (varIsOne("tutorial_enabled") && !complete) || !started);
        if (complete)
            tooltips::attachTooltip(tutorial,
                                    {.text_key = "ui.TOOLTIP_DIFFICULTY_TUTORIAL_COMPLETE"});
        // The circles fill up to the chosen speed: at 2 the first and second are checked and the
        // third is not.
        for (int i = kMinSpeed; i <= kMaxSpeed; ++i)
            obj("toggle_difficulty_custom_speed_" + std::to_string(i))
                .set("checked", i <= recharge_speed_value);
        obj("btn_difficulty_custom_speed_increase")
            .set("enabled", recharge_speed_value < kMaxSpeed);
        obj("btn_difficulty_custom_speed_decrease")
            .set("enabled", recharge_speed_value > kMinSpeed);
        obj("label_difficulty_custom_speed_label")
            .set("text_key", std::string("ui.DIFFICULTY_CUSTOM_RECHARGE_SPEED_LABEL_") +
                                 kSpeedNames[recharge_speed_value - kMinSpeed]);
        // The title follows the choice at once: speed 2 with combiner hints and map objectives on,
        // sparkles and tutorial off, equals "medium" and gives the key ending in MEDIUM. A mix
        // that equals no preset ends in CUSTOM.
        obj("label_difficulty_custom_title")
            .set("text_key",
                 "ui.DIFFICULTY_PRESET_TITLE_" + upperCase(getDifficultyIdiomFromProps(props())));
    }
};
using Box = std::shared_ptr<CustomBox>;

void playButtonSound() {
    game::platform().sounds.play(kDifficultyButtonSound);
}

// Switching the tutorial off once a game has started asks first; Yes stops it at once.
void askTutorialOff(Object& toggle) {
    // The click has already cleared the toggle, so it is set back while the question is open;
    // answering No then needs no further work.
    toggle.set("checked", true);
    messageBox({.text_key = "ui.TUTORIAL_HOT_DISABLE_WARNING",
                .yes_button = buttonAction([] {
                    ui_state::stopTutorial();
                    setVarValueSilent("tutorial_enabled", 0);
                }),
                .no_button = true});
}

// Reads `checked` as the state after the click. The tutorial question returns before the working
// copy is changed, so that copy still has the tutorial on while the player decides.
void onToggle(const Box& box, const std::string& option, Object& toggle) {
    playButtonSound();
    const bool on = toggle.get("checked").truthy();
    if (option == "tutorial_enabled" && !on && varIsOne("game_started")) {
        askTutorialOff(toggle);
        return;
    }
    box->toggle_states[option] = on;
    box->refresh();
}

void setSpeed(const Box& box, int speed) {
    playButtonSound();
    // The clamp lets the arrows pass speed + 1 or speed - 1 unchecked: 3 + 1 = 4 becomes 3 again.
    box->recharge_speed_value = std::clamp(speed, kMinSpeed, kMaxSpeed);
    box->refresh();
}

// Stores the choice before the box closes and before a new game starts, so the new game reads the
// new values. Higher-tier achievements are disabled whichever options were chosen.
void apply(const Box& box) {
    setVarValueSilent("hint_skip_speed", box->recharge_speed_value);
    for (const auto& [option, on] : box->toggle_states) setVarValueSilent(option, on ? 1 : 0);
    ui_state::disableHigherTierAchievements();
    cancelActiveMessageBox();
    if (!box->new_game) return;
    // Reached only when the box was opened for a new game; the scenes are locked before
    // startNewGame is called.
    game::platform().scenes.lock();
    callStartNewGame();
}

// The working copy is simply dropped. When a new game was being set up, the player returns to the
// preset chooser, which is opened after this box has closed.
void cancel(const Box& box) {
    cancelActiveMessageBox();
    if (box->new_game) messageBox({.type = "difficultyWindow"});
}

void onClick(Object& object, std::function<void()> fn) {
    object.bind("Click", [fn = std::move(fn)](Object&, const platform::Args&) { fn(); });
}

// Every handler holds the shared box, so the working copy lives as long as the controls it is
// bound to.
void wireControls(const Box& box) {
    for (const char* option : kToggledOptions) {
        const std::string name = option;
        box->obj("toggle_" + name).bind("Click", [box, name](Object& t, const platform::Args&) {
            onToggle(box, name, t);
        });
    }
    for (int i = kMinSpeed; i <= kMaxSpeed; ++i)
        onClick(box->obj("toggle_difficulty_custom_speed_" + std::to_string(i)),
                [box, i] { setSpeed(box, i); });
    // The arrows read the speed at the time of the click, while each circle above keeps its own
    // fixed number.
    onClick(box->obj("btn_difficulty_custom_speed_increase"),
            [box] { setSpeed(box, box->recharge_speed_value + 1); });
    onClick(box->obj("btn_difficulty_custom_speed_decrease"),
            [box] { setSpeed(box, box->recharge_speed_value - 1); });
    onClick(box->obj("button_cancel"), [box] { cancel(box); });
    Object& start = box->obj("button_apply");
    onClick(start, [box] { apply(box); });
    // Only one of the two tooltips is attached, and the new-game one comes first; the debug text
    // shows only in developer mode outside a new game.
    if (box->new_game)
        tooltips::attachTooltip(start, {.text_key = "ui.TOOLTIP_DIFFICULTY_START"});
    else if (settingIsOne("developer_mode"))
        tooltips::attachTooltip(
            start, {.text = "[c:FFFF00]Debug[/c] hint/skip recharge speed is in effect."});
}

}  // namespace

// Fills the working copy from the stored variables, then attaches the layout, draws the state and
// binds the clicks.
game::LayoutFile createMessageBox_difficultyCustom(Object& parent, const MessageBoxParams&) {
    auto box = std::make_shared<CustomBox>();
    for (const char* option : kToggledOptions) box->toggle_states[option] = varIsOne(option);
    // A value that is no number falls back to 3. Others are cut to a whole number and clamped, so
    // 2.9 gives 2, 0 gives 1 and 7 gives 3, which keeps the index into kSpeedNames in range.
    box->recharge_speed_value =
        std::clamp(static_cast<int>(numberOf(getVarValue("hint_skip_speed"), kMaxSpeed)), kMinSpeed,
                   kMaxSpeed);
    // Read once here, so apply and cancel follow the answer from when the box was built, even if
    // the scene changes later.
    box->new_game = isStartingNewGame();

    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, kDifficultyCustomLayout);
    // Without a container there are no controls to look up, so drawing and binding are skipped.
    if (!layout.container) return layout;
    box->get = layout.get;
    util::centerObject(*layout.container);
    msgboxUtil::createFrameShadow(box->obj("frame"));
    // The warning about changing the difficulty concerns a running game and is hidden for a new
    // one.
    box->obj("label_difficulty_change_warning").set("visible", !box->new_game);
    box->refresh();
    wireControls(box);
    return layout;
}

}  // namespace ui
