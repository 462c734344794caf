/*
 * Builds the game that the foundation tests run in and the scene they enter. The constructor
 * registers the scene and starts the platform, enterRoom() then switches to it, and activation
 * makes the root object before it runs the test's own build function.
 */
#include "game/foundation/foundation_fixture.h"
#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "support/game_test.h"

namespace foundation_test {

namespace {

// The image list must be on disk before the game is constructed from this configuration, so the
// write happens inside the initialiser of game_.
platform::PlatformConfig withImages(const testing_support::TempDir& dir) {
    dir.write("data/images.json", R"({ "ui.lamp": [80, 40], "ui.items/cup": [30, 20] })");
    return testing_support::configIn(dir);
}

}  // namespace

void RoomScene::activate(const std::string&, const std::string&) {
    // Made once per visit and kept through resets, as the scene runtime does.
    if (ns().get("root_object").isNil()) {
        platform::ObjectTree& tree = game::platform().tree;
        platform::Table name{{"name", "primary_scene_root"}};
        platform::Object& root = tree.create("Container", tree.sceneRoot(), name);
        tree.setSceneLayer(root, true);
        ns().set("root_object", root.ref());
    }
    if (build_) build_(*this);
}

FoundationTest::FoundationTest() : game_(withImages(dir_)) {
    platform().log.setQuiet(true);
    game::installEntryPoints();
    // The scene holds a reference to the build member, so a test can assign it after construction,
    // before entering the room.
    game_.registerScene("test.Room", [this] { return std::make_unique<RoomScene>(build); });
    tree().viewport().setSize(1820, 1024);
    platform().start();
}

void FoundationTest::enterRoom() {
    platform().scenes.switchTo("test.Room", "none");
    platform().step(0);
}

platform::Object* FoundationTest::roomRoot() {
    platform::Scene* scene = platform().scenes.current();
    return scene ? scene->ns().get("root_object").asObject().get() : nullptr;
}

std::string reported(const std::string& who, const std::string& what) {
    return "\n\n*** Function " + who + " error ***\nReason: " + what;
}

}  // namespace foundation_test
