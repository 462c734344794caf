// The bar's hint button and its charge: after each hint that used it, the charge refills
// over 90, 60 or 30 s by `hint_skip_speed`; a press asks the hint system, which decides
// what to show.
#include <memory>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/device.h"
#include "game/foundation/util/numbers.h"
#include "game/frontend/game_ui.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/tooltips.h"
#include "platform/animator.h"

namespace ui::hopaUI {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr const char* kExecutedName = "ui.events.onHintExecuted";

// Sound for the player and the reason for the log. It returns void so that onHint() can leave with
// it.
void refuse(const char* why) {
    platform::Platform& p = game::platform();
    p.sounds.play("ui.unavailable");
    p.log.info(why);
}

// The target goes in under key 1, beside the named parameters. The table is taken by value, so the
// caller's own stays as it was.
void animate(platform::ObjectRef (*attach)(Table&), Object& target, Table params) {
    params.set(1, Value(target.ref()));
    attach(params);
}

// The label's green and blue channels: up by 255 loses its red tint, down takes it on.
void tintLabel(Object& label, double offset, double amplitude, double speed) {
    // The end value is offset plus amplitude: 0 and 255 lead up to 255, while 255 and -255 lead
    // down to 0. Red is not touched, so the lower end looks red.
    for (auto attach : {attachGreenChanger, attachBlueChanger})
        animate(attach, label, {{"offset", offset}, {"amplitude", amplitude}, {"speed", speed}});
}

// Shows the seconds left: of 90 with 30.5 charged, 59.5 remain. When nothing remains the tooltip
// is made transparent, and the next call during charging must set its alpha back to 255.
void hintTooltip(tooltips::Tooltip& tooltip) {
    const HintCharge& charge = hintCharge();
    const double duration = getHintFillDuration();
    if (charge.hint_fill_timer >= duration) {
        if (tooltip.tooltipContainer) tooltip.tooltipContainer->setAlpha(0);
        return;
    }
    platform::Platform& p = game::platform();
    if (tooltip.tooltipContainer) tooltip.tooltipContainer->setAlpha(255);
    tooltips::updateTooltipSingleLineText(
        tooltip, p.texts.get("ui.TOOLTIP_HINT_TIME_TO_FILL", p.scenes.currentChapter()) +
                     util::roundAsFloatInString(duration - charge.hint_fill_timer, 1));
}

// The magnifying glass wobbles once after every hint shown.
Value onHintExecuted(const Value&) {
    // The listener is registered without regard to the bar, so a hint may be executed when there
    // is no glass to move.
    ObjectRef glass = isActive() ? obj("hint_magnifying_glass", true) : ObjectRef();
    // A glass already in motion is left alone, so quick repeats do not stack animators on it.
    if (!glass || platform::isAnimating(*glass)) return Value();
    auto wobble = [&glass](platform::ObjectRef (*attach)(Table&), double offset, double amplitude) {
        animate(attach, *glass,
                {{"func", "sine"},
                 {"periods", 1},
                 {"speed", 1},
                 {"multiplier", -1},
                 {"offset", offset},
                 {"amplitude", amplitude}});
    };
    // Each offset is the resting value of its property: angle 0, scale 1, colour 255. One full
    // sine period returns to it, so the glass ends as it began.
    wobble(attachRotator, 0, -2);
    for (auto attach : {attachScalerX, attachScalerY}) wobble(attach, 1, -0.05);
    for (auto attach : {attachRedChanger, attachGreenChanger, attachBlueChanger})
        wobble(attach, 255, -55);
    return Value();
}

}  // namespace

HintCharge& hintCharge() {
    return game::current().state<HintCharge>();
}

double HINT_FILL_TIME(const std::string& selector) {
    if (selector == "debug") return 3;
    if (selector == "3") return 30;
    if (selector == "2") return 60;
    return 90;
}

// The variable is read as text because HINT_FILL_TIME selects by string; an unset one falls
// through to 90 s.
double getHintFillDuration() {
    platform::Platform& p = game::platform();
    if (p.log.debug() || hint::isCheatProfile()) return HINT_FILL_TIME("debug");
    return HINT_FILL_TIME(p.variables.get("hint_skip_speed").toString());
}

// Goes by the status, not the timer. After a discharge the status turns to "filling" with the next
// charge step.
bool isHintCharged() {
    return hintCharge().hint_charge_status == "full";
}

// Only the timer is reset here; updateHintCharge() does the rest. It works without a bar too,
// since the label is optional.
void dischargeHint() {
    hintCharge().hint_fill_timer = 0;
    if (ObjectRef label = obj("hint_label", true)) {
        // A tint still running from the last charge would go on writing the same channels, so it
        // is removed first.
        destroyObjectAnimators(*label);
        tintLabel(*label, 255, -255, 2);
    }
}

// Called by updateHintCharge() at the step that turns "filling" into "full". Without a progress
// bar or background only the sound and the label's tint happen.
void onHintCharged() {
    platform::Platform& p = game::platform();
    p.sounds.play("ui.hint_charged");
    if (ObjectRef label = obj("hint_label", true)) tintLabel(*label, 0, 255, 4);
    ObjectRef fill = obj("hint_fill_progressbar", true), bg = obj("hintbar_bg", true);
    ObjectRef frame = obj("hintbar_frame", true);
    if (!fill || !bg) return;
    // The flash sits at the place of the progress bar and one step below the frame: a frame at z 5
    // puts it at 4, no frame at -1.
    Table flash{{"parent", Value(bg)},
                {"image", getHopaUiTexturePrefix() + "add_hintbar_loading"},
                {"x", fill->x()},
                {"y", fill->y()},
                {"alpha", 0},
                {"z_order", (frame ? frame->zOrder() : 0) - 1},
                {"hit_test", "disabled_recursive"}};
    ObjectRef glow = ImageBox(flash);
    // Half a sine period takes alpha from 0 up to 255 and back to 0, so the glow is invisible
    // again when its animation ends.
    animate(
        attachAlphaChanger, *glow,
        {{"func", "sine"}, {"periods", 0.5}, {"offset", 0}, {"amplitude", 255}, {"speed", 0.5}});
    event::animationDestructor(glow);
}

void onHint() {
    // Counted before the checks, so refused presses are included.
    ++state().hints;
    platform::Platform& p = game::platform();
    if (!isHintCharged()) return refuse("Aborting use of HOPA hint tool, hint not full yet.");
    if (!gameUI::isSceneInteractable())
        return refuse("Aborting use of HOPA hint tool, scene is in non-interactable state.");
    // The mark against repeated presses is kept in the scene's own namespace; with no current
    // scene this check is passed over.
    platform::Scene* scene = p.scenes.current();
    if (scene && scene->ns().get("hint_activated").truthy())
        return refuse(
            "Aborting use of HOPA hint tool, activated too soon after previous one (anti-spam).");
    p.log.info("Executing HOPA hint tool");
    p.log.info("HOPA hint successfully executed");
    if (scene) {
        // Set before the hint system is asked, so a press that yields no hint blocks the next
        // second as well. The delayed call looks up the current scene again and holds no pointer
        // to this one, which may be gone by then.
        scene->ns().set("hint_activated", true);
        p.scenes.delayedCall(1, [] {
            if (platform::Scene* now = game::platform().scenes.current())
                now->ns().set("hint_activated", Value());
        });
    }
    const std::optional<hint::HintResult> answer = hint::OnHintButton();
    // No answer, or one of status none, leaves the charge full and plays no sound.
    if (!answer || answer->status == hint::HintResult::Status::none) return;
    // A shown hint costs the charge, and so does the code HINT_TASK_DISCHARGE whatever the status.
    // Any other answer is free but still plays the sound below.
    const bool costs = answer->status == hint::HintResult::Status::shown ||
                       answer->code == hint::HINT_TASK_DISCHARGE;
    if (costs) dischargeHint();
    p.sounds.play("ui.tool_hint_hopa");
}

void hopaConfigInit() {
    listener::register_(listener::eventLists(), "onHintExecuted", onHintExecuted,
                        {.functionName = kExecutedName, .key = kExecutedName});
}

namespace detail {

void wireHintButton() {
    ObjectRef button = obj("hintbar_frame");
    button->bind("Click", [](Object& sender, const platform::Args&) {
        const platform::HitTest hit = sender.hitTest();
        if (sender.visible() && sender.alpha() > 0 && sender.enabled() &&
            hit != platform::HitTest::Disabled && hit != platform::HitTest::DisabledRecursive)
            onHint();
    });
    // The input mode is read once, at the wiring; the tooltip's text is renewed by hintTooltip().
    if (getWrappedInputMode() == "mouse")
        tooltips::attachTooltip(*button, {.text_key = "ui.TOOLTIP_HINT_TIME_TO_FILL",
                                          .visibleSingleLineUpdateCallback = hintTooltip});
}

void updateHintCharge(double dt) {
    HintCharge& charge = hintCharge();
    const double duration = getHintFillDuration();
    if (charge.hint_fill_timer < duration) {
        charge.hint_charge_status = "filling";
        charge.hint_fill_timer += dt;
        if (ObjectRef fill = obj("hint_fill_progressbar", true))
            fill->set("progress", std::min(1.0, charge.hint_fill_timer / duration));
    } else if (charge.hint_charge_status == "filling") {
        if (ObjectRef fill = obj("hint_fill_progressbar", true)) fill->set("progress", 1);
        // The status changes here once per charge, which keeps the sound and the flash from
        // repeating every frame.
        charge.hint_charge_status = "full";
        onHintCharged();
    }
}

}  // namespace detail

}  // namespace ui::hopaUI
