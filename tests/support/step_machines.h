#pragma once
// Step machines held against the game's data: each named-states table with its steps and
// their numbers, and its holder declared at the step of value 0 that a new game starts at.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/foundation/state/named_states.h"
#include "game/foundation/state/vars.h"
#include "support/game_test.h"

namespace testing_support {

struct StepMachine {
    const char* table;
    const char* holder;  // "" for a table that holds no variable's step
    std::map<std::string, double> steps;
};

// A game on the game's own data with every variable declared and the named states read.
class StepMachinesTest : public ::testing::Test {
protected:
    StepMachinesTest() : game_(config(saves_)) {
        game_.platform().log.setQuiet(true);
        vars::declareAll();
        named_states::loadOnce();
    }
    static platform::PlatformConfig config(const TempDir& saves) {
        platform::PlatformConfig c = configIn(saves);
        c.data_dir = HOPA_DATA_DIR;
        return c;
    }

    // Each machine's table reads with exactly its steps; `where` names the files looked in.
    static void expectTablesRead(const std::vector<StepMachine>& machines, const char* where) {
        for (const StepMachine& m : machines) {
            const platform::Table* table = named_states::find(m.table);
            ASSERT_NE(table, nullptr) << m.table << " is in no named-states file of " << where;
            std::map<std::string, double> read;
            for (const auto& [key, value] : table->entries())
                read[key.toString()] = value.asNumber();
            EXPECT_EQ(read, m.steps) << m.table;
        }
    }

    // A new game's profile holds every holder at its first step.
    void expectHoldersAtFirstStep(const std::vector<StepMachine>& machines) {
        platform::Variables& variables = game_.platform().variables;
        for (const StepMachine& m : machines) {
            if (*m.holder == '\0') continue;
            EXPECT_TRUE(variables.isDeclared(m.holder)) << m.holder << " (" << m.table << ")";
            EXPECT_EQ(variables.get(m.holder), platform::Value(0)) << m.holder;
        }
    }

    TempDir saves_;
    Game game_;
};

}  // namespace testing_support
