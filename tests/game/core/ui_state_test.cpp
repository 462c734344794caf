// The interface parts answer every entry of the record the lower floors read: an entry left
// empty would quietly answer "nothing stands" and the runtime would act on a wrong picture.

#include "game/core/ui_state.h"

#include <gtest/gtest.h>

namespace {

TEST(UiState, EveryEntryIsAnsweredByItsPart) {
    const ui_state::Answers& a = ui_state::answers();
    const std::pair<const char*, bool> entries[] = {
        {"bar_stands", bool(a.bar_stands)},
        {"bar_shown", bool(a.bar_shown)},
        {"bar_root", bool(a.bar_root)},
        {"bar_inventory_pane", bool(a.bar_inventory_pane)},
        {"hide_bar", bool(a.hide_bar)},
        {"destroy_bar", bool(a.destroy_bar)},
        {"add_item", bool(a.add_item)},
        {"minigame_frame_stands", bool(a.minigame_frame_stands)},
        {"minigame_frame_root", bool(a.minigame_frame_root)},
        {"minigame_frame_pane", bool(a.minigame_frame_pane)},
        {"journal_open", bool(a.journal_open)},
        {"open_journal", bool(a.open_journal)},
        {"tutorial_modal", bool(a.tutorial_modal)},
        {"stop_tutorial", bool(a.stop_tutorial)},
        {"cancel_hint_animation", bool(a.cancel_hint_animation)},
        {"stop_auto_guided_hint", bool(a.stop_auto_guided_hint)},
        {"guided_hint_arrow", bool(a.guided_hint_arrow)},
        {"guided_hint_item_arrow", bool(a.guided_hint_item_arrow)},
        {"disable_higher_tier_achievements", bool(a.disable_higher_tier_achievements)},
        {"close_combiner", bool(a.close_combiner)},
        {"found_item", bool(a.found_item)},
        {"show_walk_label", bool(a.show_walk_label)},
        {"hide_walk_label", bool(a.hide_walk_label)},
    };
    for (const auto& [name, answered] : entries) EXPECT_TRUE(answered) << name;
}

}  // namespace
