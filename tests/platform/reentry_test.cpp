// Destruction while things run: the tree going mid-reset, handlers destroying their own
// ancestors, a hotspot that destroys its map and switches, delayed calls across scenes.
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/object_tree.h"
#include "platform/platform.h"
#include "support/platform_config.h"
#include "support/scenes.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Nothing is asserted: the test passes when the tree can be torn down between the start of a scene
// reset and its end. Retained objects sit under a plain container and inside a second scene layer,
// so the reset has something to hold in both places.
TEST(ProbeEdge, TreeGoesMidResetWithWaitingAndLayers) {
    auto tree = std::make_unique<ObjectTree>();
    tree->sceneRoot().setNamespace("c");
    Object& room = tree->create("Container", tree->sceneRoot(), Table{{"name", "room"}});
    tree->create("Container", room, Table{{"name", "v__retain"}});
    Object& layer = tree->create("Container", tree->sceneRoot(), Table{{"name", "layer"}});
    tree->setSceneLayer(layer, true);
    tree->create("Container", layer, Table{{"name", "k__retain"}});
    tree->beginSceneReset();
    tree.reset();
}

// The tree is a > b > c, and a click on c destroys a, which takes c along while c's own handler is
// still running. Until the handler returns, self must stay usable, but it has no parent and
// refuses new children.
TEST(ProbeEdge, HandlerDestroysGrandparentAndCreatesUnderItself) {
    ObjectTree tree;
    Object& a = tree.create("Container", tree.root(), Table{{"name", "a"}});
    Object& b = tree.create("Container", a, Table{{"name", "b"}});
    Object& c = tree.create("Container", b, Table{{"name", "c"}});
    ObjectRef aref = a.ref();
    c.bind("Click", [&](Object& self, const Args&) {
        aref->destroy();
        EXPECT_EQ(self.parent(), nullptr);
        EXPECT_THROW(tree.create("Container", self, {}), ScriptError);
        // Swaps out the very handler that is running. From here on only the parameter self is
        // used, none of the captures.
        self.unbind("Click");
        self.bind("Click", [](Object&, const Args&) {});
    });
    c.click();
    EXPECT_EQ(tree.find("ui.c"), nullptr);
}

// One click destroys the map it came through, asks for two resets and then for a switch to a new
// visit of the same scene. Every activation builds its own map and hotspot, so the click at the
// end has a fresh target.
TEST(ProbeEdge, ResetFromHotspotThatDestroysTheMapThenSwitch) {
    testing_support::TempDir data, saves;
    PlatformConfig config = testing_support::configOf(data, saves);
    Platform p(config);
    p.log.setQuiet(true);
    struct S : Scene {
        Platform& p;
        explicit S(Platform& pp) : p(pp) {}
        void activate(const std::string&, const std::string&) override {
            Object& map = p.tree.create("ActionMap", p.tree.sceneRoot(), Table{{"name", "m"}});
            map.set("regions",
                    tbl({tbl({{"color", "FF0000"}, {"x", 0}, {"y", 0}, {"w", 100}, {"h", 100}})}));
            auto h = std::make_shared<Hotspot>();
            ObjectRef mref = map.ref();
            h->handler = [this, mref] {
                mref->destroy();
                p.scenes.reset();
                p.scenes.reset();
                p.scenes.switchTo("c.S", "fade", 0.2);
                return true;
            };
            bindHotspot("FF0000", h);
        }
    };
    p.scenes.registerScene("c.S", [&] { return std::make_unique<S>(p); });
    p.start();
    p.scenes.switchTo("c.S", "none");
    p.step(0.1);
    p.pointer.clickAt(50, 50);
    // Ten steps make 0.5 s, longer than the 0.2 s fade, so the second click comes after the switch
    // has ended.
    for (int i = 0; i < 10; ++i) p.step(0.05);
    p.pointer.clickAt(50, 50);
    EXPECT_EQ(p.scenes.currentName(), "c.S");
}

TEST(ProbeEdge, DelayedCallsAcrossPauseResetAndSwitch) {
    testing_support::TempDir data, saves;
    PlatformConfig config = testing_support::configOf(data, saves);
    Platform p(config);
    p.log.setQuiet(true);
    std::vector<std::string> ran;
    using testing_support::EmptyScene;
    p.scenes.registerScene("c.A", [] { return std::make_unique<EmptyScene>(); });
    p.scenes.registerScene("c.B", [] { return std::make_unique<EmptyScene>(); });
    p.start();
    p.scenes.switchTo("c.A", "none");
    p.step(0.1);
    using K = SceneManager::CallKind;
    // The word is captured by value because the call runs long after note has returned; ran
    // outlives every call and can be a reference.
    auto note = [&](std::string w) { return [&ran, w] { ran.push_back(w); }; };
    p.scenes.delayedCall(0.2, note("A scene 0.2"));
    p.scenes.delayedCall(0.2, note("prog 0.2"), K::Program);
    p.scenes.pause();
    // Even a zero delay waits for the scene clock while paused, so this call is still pending at
    // the switch and dies there.
    p.scenes.delayedCall(0.0, note("A scene paused"));
    p.scenes.reset();
    p.step(0.3);
    EXPECT_EQ(ran, (std::vector<std::string>{"prog 0.2"}));
    p.scenes.switchTo("c.B", "none");
    p.step(0.1);  // switch while paused: A's scene calls die
    p.scenes.delayedCall(0.1, note("B scene 0.1"));
    p.scenes.delayedCall(0.1, note("prog 0.1"), K::Program);
    p.step(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"prog 0.2", "prog 0.1"}));
    p.scenes.unpause();
    // Both calls asked for 0.1 s, but the scene clock stood still during the 0.2 s step. It
    // reaches 0.05 here, too early for B's call, and 0.1 at the next step.
    p.step(0.05);
    EXPECT_EQ(ran.size(), 2u);
    p.step(0.05);
    EXPECT_EQ(ran, (std::vector<std::string>{"prog 0.2", "prog 0.1", "B scene 0.1"}));
}

}  // namespace
}  // namespace platform
