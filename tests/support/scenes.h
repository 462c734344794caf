#pragma once
// Scenes that stand in for a real one where a test only needs a current scene.

#include <string>

#include "platform/scene.h"

namespace testing_support {

// A scene with nothing in it.
class EmptyScene : public platform::Scene {
public:
    void activate(const std::string&, const std::string&) override {}
};

// A scene that counts its builds: a reset builds it again.
class CountingScene : public platform::Scene {
public:
    explicit CountingScene(int& builds) : builds_(builds) {}
    void activate(const std::string&, const std::string&) override { ++builds_; }

private:
    int& builds_;
};

}  // namespace testing_support
