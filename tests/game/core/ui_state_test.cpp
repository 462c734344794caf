// The interface parts answer every entry of the record the lower floors read: an entry left
// empty would quietly answer "nothing stands" and the runtime would act on a wrong picture.

#include "game/core/ui_state.h"

#include <gtest/gtest.h>

namespace {

TEST(UiState, EveryEntryIsAnsweredByItsPart) {
    EXPECT_EQ(ui_state::unanswered(), std::vector<std::string>{});
}

}  // namespace
