#pragma once
// A fresh game for the foundation tests: images "ui.lamp" (80 x 40) and "ui.items/cup"
// (30 x 20), a scene "test.Room" whose entry point makes its root object and then runs
// what the test gives it, and helpers to read errors.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/core/game.h"
#include "platform/error.h"
#include "support/errors.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace foundation_test {

using testing_support::advance;
using testing_support::errorOf;

class RoomScene : public platform::Scene {
public:
    explicit RoomScene(std::function<void(RoomScene&)>& build) : build_(build) {}
    void activate(const std::string&, const std::string&) override;

private:
    std::function<void(RoomScene&)>& build_;
};

class FoundationTest : public ::testing::Test {
protected:
    FoundationTest();

    platform::Platform& platform() { return game_.platform(); }
    platform::ObjectTree& tree() { return game_.platform().tree; }
    // Switches to test.Room, whose entry point runs `build` at every build (resets too).
    void enterRoom();
    // The room's root object (its "root_object"); null before enterRoom().
    platform::Object* roomRoot();

    testing_support::TempDir dir_;
    Game game_;
    std::function<void(RoomScene&)> build;
};

// The message functionError gives.
std::string reported(const std::string& who, const std::string& what);

}  // namespace foundation_test
