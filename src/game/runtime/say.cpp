/*
 * Turns a text key into the one comment bar on screen and times its stay. The key is completed
 * with the chapter and its text measured; then the same key pulses a standing bar, while a
 * different one rolls it up and builds a new bar. Both paths set the same named hold timer, and
 * timer and click both end in dismissSay. The last key outlives its bar, so the code tests for the
 * bar object before it trusts that key.
 */
#include "game/runtime/say.h"

#include <algorithm>
#include <cmath>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/foundation/util/device.h"
#include "game/runtime/say_bar.h"

namespace ui {

namespace {

constexpr double kTransitionRetry = 0.1;  // seconds between tries while a transition runs
// Added to the text or voice time, so the bar outlasts its voice a little.
constexpr double kHoldMargin = 0.25;

// A literal text ("{%s} {...}") is its own key.
std::string fullKey(const std::string& text_key) {
    // Any dot marks a complete key; "DOOR" in chapter "ch1" becomes "ch1.DOOR".
    if (text_key.find('.') != std::string::npos || text_key.starts_with("{%s} ")) return text_key;
    return game::platform().scenes.currentChapter() + "." + text_key;
}

// The voice-over's sound name, "" for none (see Decisions).
std::string voiceOf(const platform::Value& extra) {
    platform::Value sound = extra.isTable() ? extra.asTable()->get("sound") : extra;
    if (!sound.isText() || sound.asText().empty()) return "";
    if (sound.asText().find('.') != std::string::npos) return std::string(sound.asText());
    return game::platform().scenes.currentChapter() + "." + std::string(sound.asText());
}

// The text's height is clamped before the margins are added: with the normal metrics a 20 high
// text gives a label of 30 and a bar of 30 + 2 * 5 = 40.
SayGeometry measure(const std::string& key) {
    platform::Platform& p = game::platform();
    const SayConfig& config = ui::sayState().config;
    SayGeometry g;
    g.metrics = isMobile() ? config.mobile : config.normal;
    ScreenOffsets insets = getScreenUIOffsets();
    g.bar_w = p.tree.root().w();
    g.label_x = g.metrics.label_x + insets.left;
    g.label_w = g.bar_w - g.label_x;
    std::string text = p.texts.get(key, p.scenes.currentChapter());
    g.label_h =
        p.textMetrics().wrappedHeight(text, platform::parseFontRef(g.metrics.font), g.label_w);
    g.label_w -= insets.right;
    g.label_h = std::clamp(g.label_h, g.metrics.min_h, g.metrics.max_h);
    g.bar_h = g.label_h + 2 * g.metrics.label_y;
    return g;
}

// A fade-out under way (a click's dismissal) gives way to the pulse's fade-in.
void pulse(platform::Object& bar) {
    // Not recursive and limited to the fader, so an unroll still running on the bar goes on.
    destroyBarAnimators(bar, "AlphaChanger", false);
    sinFader(bar, 255, 10);
    platform::Object* label = bar.child("vantrel_say_label");
    if (!label) return;
    for (auto attach : {attachScalerX, attachScalerY}) {
        platform::Table p{{1, platform::Value(label->ref())},
                          {"func", "sine"},
                          {"periods", 0.5},
                          {"offset", 1},
                          {"amplitude", 0.05},
                          {"speed", 1}};
        attach(p);
    }
}

// The old bar rolls up towards its bottom edge and goes when that ends.
void rollUp(platform::Object& old) {
    platform::ObjectRef copy = getObjectCopyRecursive(old);
    // The copy's label is covered too; a fade or unroll copied along would otherwise run against
    // the roll-up.
    destroyBarAnimators(*copy);
    copy->set("pivot_y", copy->h());
    copy->set("scale_y", 1);
    sinScaleY(*copy, 0, 4);
    event::animationDestructor(copy);
    old.destroy();
}

// Only one hold timer exists at a time: a comment said while it runs replaces the remaining time
// instead of adding a second timer, which could dismiss the newer bar too early.
void startHoldTimer(double hold) {
    if (event::EventPtr timer = event::get(kSayTimerName)) {
        timer->params.time_remaining = hold;
        return;
    }
    event::EventPtr timer = event::genDelayedEvent(
        {.f = [](event::Params&) { dismissSay(2); }, .delay = hold, .name = kSayTimerName});
    timer->type = event::EventType::system;
    timer->pausable = true;
    event::addUpdateEvent(timer);
}

}  // namespace

// The transition test comes before anything is resolved, so a waiting key without a dot takes the
// chapter current when the retry gets through. The retry holds copies of its arguments because it
// runs after this call has returned.
platform::ObjectRef say(const std::string& text_key, const platform::Value& extra) {
    platform::Platform& p = game::platform();
    if (p.scenes.inTransition()) {
        p.scenes.delayedCall(
            kTransitionRetry, [text_key, extra] { say(text_key, extra); },
            platform::SceneManager::CallKind::Program);
        return {};
    }
    SayState& state = ui::sayState();
    std::string key = fullKey(text_key);
    SayGeometry g = measure(key);
    std::string voice = voiceOf(extra);
    double hold = getSayHoldDuration(g.metrics.font, g.label_w, g.label_h, voice) + kHoldMargin;

    platform::ObjectRef bar = p.tree.findRef(kSayBarName);
    // A bar that is fading out still counts as standing here. This branch does not reach
    // startVoice, so a repeated comment does not start its voice again.
    if (bar && key == state.last_say_key) {
        pulse(*bar);
    } else {
        if (bar) rollUp(*bar);
        bar = buildSayBar(g, key, voice);
    }
    state.last_say_key = key;
    state.said.push_back(key);
    startHoldTimer(hold);
    bar->bind("Click", [](platform::Object&, const platform::Args&) {
        game::platform().sounds.play("ui.click_old");
        dismissSay(9);
    });
    return bar;
}

// Without a bar the timer and the voice are still cancelled.
void dismissSay(double speed) {
    platform::Platform& p = game::platform();
    if (platform::ObjectRef bar = p.tree.findRef(kSayBarName)) {
        sinFader(*bar, 0, speed);
        event::safeAnimationCallback(bar, [bar] {
            // A pulse may have faded the bar in again before this runs, so only a bar that is
            // fully transparent is destroyed.
            if (bar && bar->alpha() == 0) bar->destroy();
        });
    }
    if (event::exists(kSayTimerName)) event::destroy(kSayTimerName);
    SayState& state = ui::sayState();
    if (state.voice) state.voice->destroy();
    state.voice = {};
}

// The line count is the label height over the height of one line: 60 high with lines of 20 gives
// 60 * 4 / 20 + 1.5 = 13.5 s. From say the height is already clamped, so a single line of 20 in a
// 30 high label counts as 1.5 lines, 7.5 s. A sound without a known duration leaves the text's
// time; its name is used as given, with no chapter added.
double getSayHoldDuration(const std::string& font_name, double say_label_w, double say_label_h,
                          const platform::Value& extra) {
    platform::Platform& p = game::platform();
    platform::FontRef font = platform::parseFontRef(font_name);
    double line = p.textMetrics().wrappedHeight("line", font, say_label_w);
    double time = say_label_h * 4 / line + 1.5;
    platform::Value sound = extra.isTable() ? extra.asTable()->get("sound") : extra;
    if (sound.isText())
        if (auto duration = p.media.soundDuration(std::string(sound.asText())))
            time = std::max(time, *duration);
    return time;
}

bool isSayTextKeyDisplayed(const std::string& text_key) {
    const std::string& last = ui::sayState().last_say_key;
    if (!game::platform().tree.find(kSayBarName)) return false;
    if (text_key.find('.') != std::string::npos) return text_key == last;
    // With "ch1.DOOR" as the last key, "DOOR" matches. A last key without a dot matches no short
    // key.
    std::size_t dot = last.find('.');
    return dot != std::string::npos && last.substr(dot + 1) == text_key;
}

void sayGeneric() {
    // The floor makes whole numbers of the draw: 9.7 gives "ui.GENERIC_9". The dot in the key
    // keeps fullKey from adding the chapter.
    int n = static_cast<int>(std::floor(game::platform().random.real(1, 10)));
    say("ui.GENERIC_" + std::to_string(n));
}

void OnUseItemFail(const std::string&) {
    if (platform::Object* fx = game::platform().tree.find("ui.fx_cursor_invalid_combine"))
        fx->destroy();
    sayGeneric();
}

void debugPrint(const std::string& text) {
    // The "{%s} " prefix is what makes fullKey pass the text through without a chapter.
    say("{%s} {" + text + "}");
}

std::string lastSaid() {
    const std::vector<std::string>& said = ui::sayState().said;
    return said.empty() ? "" : said.back();
}

// A bar still fading out reports its key; lastSaid answers even after the bar is gone.
std::string barKey() {
    if (!game::platform().tree.find(kSayBarName)) return "";
    return ui::sayState().last_say_key;
}

}  // namespace ui

namespace ui {

SayState& sayState() {
    return game::current().state<SayState>();
}

}  // namespace ui
