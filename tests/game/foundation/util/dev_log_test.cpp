/*
 * Checks the developer log functions, which add their own name and the caller's file and line to
 * the message. They are tried with debug mode off and then on, where each writes one line at its
 * own level, and a true second argument raises the same text as an error.
 */
#include "game/foundation/util/dev_log.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

class DevLog : public FoundationTest {};

TEST_F(DevLog, DeveloperLinesNameTheCallerAndOnlyInDebugMode) {
    platform().log.clearRecent();
    // The flag that asks for an error is set, and still nothing is raised while debug mode is off.
    EXPECT_EQ(errorOf([] { devLog("quiet", true); }), "(no error)");
    EXPECT_TRUE(platform().log.recent().empty());

    platform().log.setDebug(true);
    struct Case {
        // A function pointer carries no default arguments, so the loop has to pass the source
        // location itself.
        void (*fn)(const std::string&, bool, std::source_location);
        const char* who;
        platform::Log::Level level;
    };
    const std::vector<Case> cases{{devLog, "devLog", platform::Log::Level::Info},
                                  {devWarn, "devWarn", platform::Log::Level::Warning},
                                  {devError, "devError", platform::Log::Level::Error}};
    for (const Case& c : cases) {
        platform().log.clearRecent();
        std::source_location here = std::source_location::current();
        c.fn("x", false, here);
        std::string expected = std::string("x | (") + c.who +
                               " from \"tests/game/foundation/util/dev_log_test.cpp\" line " +
                               std::to_string(here.line()) + ")";
        ASSERT_EQ(platform().log.recent().size(), 1u);
        EXPECT_EQ(platform().log.recent().back().text, expected);
        EXPECT_EQ(platform().log.recent().back().level, c.level);
        EXPECT_EQ(errorOf([&] { c.fn("x", true, here); }), expected);
    }
    // The call must stay on the line right below this one, or the expected number is wrong.
    int line = __LINE__ + 1;
    devWarn("here");
    EXPECT_TRUE(platform().log.contains("line " + std::to_string(line) + ")"));
}

}  // namespace
}  // namespace foundation_test
