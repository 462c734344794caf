#include "game/foundation/foundation_fixture.h"
#include "game/runtime/entry_points.h"
#include "game/runtime/ui.h"

namespace foundation_test {

namespace {

platform::PlatformConfig configIn(const testing_support::TempDir& dir) {
    dir.write("data/images.json", R"({ "ui.lamp": [80, 40], "ui.items/cup": [30, 20] })");
    platform::PlatformConfig c;
    c.data_dir = dir.path() / "data";
    c.save_dir = dir.path() / "saves";
    return c;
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

FoundationTest::FoundationTest() : game_(configIn(dir_)) {
    platform().log.setQuiet(true);
    game::installEntryPoints();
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

void FoundationTest::advance(double seconds, double dt) {
    for (double t = 0; t < seconds - 1e-9; t += dt) platform().step(dt);
}

std::string errorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const platform::ScriptError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string reported(const std::string& who, const std::string& what) {
    return "\n\n*** Function " + who + " error ***\nReason: " + what;
}

}  // namespace foundation_test
