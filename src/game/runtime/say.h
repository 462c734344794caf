#pragma once
// The comment bar of ui: one short text at a time in a strip across the top of the screen.
// `say` shows a comment; the same key again pulses the bar, another key rolls the old bar
// up while a new one unrolls. The bar holds for a time from its text's lines and its
// voice-over, then fades out; a click dismisses it at once. During a scene transition a
// comment waits (asked again every 0.1 s) until the transition is over.
//
// Objects: the bar "ui.vantrel_text_container" (an ImageButton, z-order 750, gone at a
// scene change), its smart label "ui.vantrel_say_label"; the hold timer is the system,
// pausable delayed event "say_destructor"; the per-frame check "sayContainerScale" on ui's
// onUpdate list opens the bar fully while a message box is up.
//
// Decisions:
// - A voice-over `sound` without a dot is a sound of the current chapter ("<chapter>." in
//   front); a dotted one is used as given. The hold time measures the sound that is played
//   (the full name), so a 6 s voice holds its bar 6.25 s.
// - The voice-over is a LoopSound object (it stands for the voice while it plays) and is
//   played through the platform's sounds once when it starts.
// - `said` records every comment shown, for the script player's report; it is not
//   the bar (a bar may be gone while its key stays the last one).

#include <string>
#include <vector>

#include "platform/object_ref.h"
#include "platform/value.h"

namespace ui {

// The bar's look by UI idiom ("mobile"; every other idiom takes the normal values).
struct SayMetrics {
    std::string font;
    double min_h, max_h;  // the label's least and greatest height
    double label_x;       // left margin of the label
    double label_y;       // top and bottom margin of the label
};

// The comment bar's configuration (keys of ui).
struct SayConfig {
    std::string say_background_image = "0x0000007f";
    SayMetrics normal{":1.4", 30, 100, 5, 5};
    SayMetrics mobile{"default2x:1.2", 70, 400, 5, 5};
};

// Module state (held by the Game).
struct SayState {
    SayConfig config;
    std::string last_say_key;       // the full key last shown; never cleared
    platform::ObjectRef voice;      // the current voice-over, or none
    std::vector<std::string> said;  // every full key shown, oldest first
};
// The comments said in the running game.
SayState& sayState();

inline constexpr const char* kSayBarName = "ui.vantrel_text_container";
inline constexpr const char* kSayLabelName = "ui.vantrel_say_label";
inline constexpr const char* kSayTimerName = "say_destructor";

// --- Comments ---
// Shows a comment (a key without a dot belongs to the current chapter); `extra` is nothing,
// a sound name or a table whose `sound` is the voice-over. The bar, or none when the call
// waits out a scene transition.
platform::ObjectRef say(const std::string& text_key, const platform::Value& extra = {});
// Fades the bar out at `speed` and removes it; cancels the hold timer and the voice-over.
void dismissSay(double speed = 9);
// Seconds to hold a label of that font, width and height: 4 s per line of its height plus
// 1.5 s, or the voice-over's duration when that is longer (`extra` as for say).
double getSayHoldDuration(const std::string& font_name, double say_label_w, double say_label_h,
                          const platform::Value& extra = {});
// The bar is up with that key: a key without a dot is compared with the part of the last
// key after its first dot.
bool isSayTextKeyDisplayed(const std::string& text_key);
// One of the generic remarks "ui.GENERIC_<n>", n from 1 to 9, without voice.
void sayGeneric();
// An item used where it has no effect: removes "ui.fx_cursor_invalid_combine" and says a
// generic remark.
void OnUseItemFail(const std::string& item);
// Says the text itself.
void debugPrint(const std::string& text);

// --- Queries ---
// The last full key said, "" when none.
std::string lastSaid();
// The key the bar shows, "" when there is no bar.
std::string barKey();

}  // namespace ui
