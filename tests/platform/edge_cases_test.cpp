// Edge cases across the platform: retained layout objects, the error boundary around the
// platform's own writes, same-named objects, handlers that replace themselves, and
// objects scaled to nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/layout.h"
#include "platform/object_tree.h"
#include "platform/platform.h"
#include "support/platform_config.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// A layout that holds a retained object with a child: rebuilding the scene after a
// reset must hand back the retained object unchanged, not add the layout's children to
// it a second time.
TEST(LayoutRetainEdge, RebuildAfterResetDoesNotAddChildrenToARetainedObjectAgain) {
    testing_support::TempDir temp;
    temp.write("room.layout", R"({ "name": "Room", "objects": [
        { "type": "Container", "name": "glow__retain", "children": [
            { "type": "ImageBox", "name": "spark" } ] } ] })");
    DataFolder data(temp.path());
    ObjectTree tree;
    tree.sceneRoot().setNamespace("chapter1");

    attachLayout(tree, data, "room.layout", tree.sceneRoot());
    Object* glow = tree.find("chapter1.glow__retain");
    ASSERT_NE(glow, nullptr);
    std::size_t objects = tree.objectCount();

    for (int reset = 0; reset < 3; ++reset) {
        tree.beginSceneReset();
        attachLayout(tree, data, "room.layout", tree.sceneRoot());
        tree.finishSceneReset();
    }
    EXPECT_EQ(tree.find("chapter1.glow__retain"), glow);
    EXPECT_EQ(glow->children().size(), 1u);
    EXPECT_EQ(tree.objectCount(), objects);
}

// A platform in a fresh temporary data and save folder, with scenes that count builds.
class EdgePlatform : public ::testing::Test {
protected:
    class Counted : public Scene {
    public:
        explicit Counted(int& builds) : builds_(builds) {}
        void activate(const std::string&, const std::string&) override { ++builds_; }

    private:
        int& builds_;
    };
    EdgePlatform() {
        PlatformConfig config = testing_support::configOf(data, saves);
        platform = std::make_unique<Platform>(config);
        platform->log.setQuiet(true);
        for (const char* name : {"ch.A", "ch.B"})
            platform->scenes.registerScene(name,
                                           [this] { return std::make_unique<Counted>(builds); });
        platform->start();
    }
    testing_support::TempDir data, saves;
    std::unique_ptr<Platform> platform;
    int builds = 0;
};

// A game listener on prev_scene that throws stays inside the platform's error boundary:
// the new scene is still built and the transition ends.
TEST_F(EdgePlatform, ListenerErrorOnPrevSceneStaysInsideTheBoundary) {
    platform->variables.addListener("prev_scene", [](const std::string&, const Value&) {
        throw ScriptError("listener failed");
    });
    platform->scenes.switchTo("ch.A", "none");
    EXPECT_NO_THROW(platform->step(0.1));
    EXPECT_EQ(platform->scenes.currentName(), "ch.A");
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(platform->scenes.inTransition());
    EXPECT_TRUE(platform->log.contains("listener failed"));
}

// The same write in a reset asked from inside a game call.
TEST_F(EdgePlatform, ListenerErrorOnPrevSceneDuringADeferredResetStaysInsideTheBoundary) {
    platform->scenes.switchTo("ch.A", "none");
    platform->step(0.1);
    ASSERT_EQ(builds, 1);
    platform->variables.addListener("prev_scene", [](const std::string&, const Value&) {
        throw ScriptError("listener failed");
    });
    platform->scenes.delayedCall(0, [this] { platform->scenes.reset(); });
    EXPECT_NO_THROW(platform->step(0.1));
    EXPECT_EQ(builds, 2);
}

// find() gives the object of a shared full name attached last, also after a namespace
// change on an ancestor re-indexed its subtree.
TEST(IndexEdge, NamespaceChangeKeepsTheLastCreatedOfASharedName) {
    ObjectTree tree;
    Table named_first{{"name", "first"}}, named_second{{"name", "second"}}, named_a{{"name", "a"}},
        named_box{{"name", "box"}};
    Object& box = tree.create("Container", tree.root(), named_box);
    Object& first = tree.create("Container", box, named_first);
    Object& second = tree.create("Container", box, named_second);
    tree.create("Container", second, named_a);                 // older "ui.a"
    Object& newer = tree.create("Container", first, named_a);  // newer "ui.a"
    ASSERT_EQ(tree.find("ui.a"), &newer);

    box.setNamespace("inv");
    EXPECT_EQ(tree.find("inv.a"), &newer);
}

// A listener that removes itself while it runs keeps running safely.
TEST(PointerEdge, InputModeListenerMayRemoveItself) {
    ObjectTree tree;
    EntryPoints entry;
    Pointer pointer(tree, entry);
    std::vector<std::string> heard;
    std::string tag = "the input mode listener of the options dialog";
    pointer.setInputModeListener([&pointer, &heard, tag](const std::string& mode) {
        pointer.setInputModeListener({});    // done after the first change
        heard.push_back(tag + ": " + mode);  // reads the closure's own copy
    });
    pointer.setInputMode("touch");
    pointer.setInputMode("mouse");
    EXPECT_EQ(heard, (std::vector<std::string>{tag + ": touch"}));
}

// The same for a hotspot handler that clears itself ("this action is used up").
class OneShotRoom : public Scene {
public:
    OneShotRoom(Platform& platform, std::vector<std::string>& heard)
        : platform_(platform), heard_(heard) {}
    void activate(const std::string&, const std::string&) override {
        Object& map =
            platform_.tree.create("ActionMap", platform_.tree.sceneRoot(), Table{{"name", "amp"}});
        map.set("regions",
                tbl({tbl({{"color", "FF0000"}, {"x", 0}, {"y", 0}, {"w", 100}, {"h", 100}})}));
        auto hotspot = std::make_shared<Hotspot>();
        std::string line = "the drawer opens and the hotspot is used up";
        Hotspot* self = hotspot.get();
        hotspot->handler = [this, self, line] {
            self->handler = nullptr;
            heard_.push_back(line);
            return false;
        };
        bindHotspot("FF0000", hotspot);
    }

private:
    Platform& platform_;
    std::vector<std::string>& heard_;
};

TEST_F(EdgePlatform, HotspotHandlerMayClearItself) {
    std::vector<std::string> heard;
    platform->scenes.registerScene("ch.Drawer",
                                   [&] { return std::make_unique<OneShotRoom>(*platform, heard); });
    platform->scenes.switchTo("ch.Drawer", "none");
    platform->step(0.1);
    platform->pointer.clickAt(50, 50);
    platform->pointer.clickAt(50, 50);
    EXPECT_EQ(heard, (std::vector<std::string>{"the drawer opens and the hotspot is used up"}));
}

// An object scaled to 0 (a pop-in tween's start) covers no point of the screen.
TEST(HitTestEdge, ObjectScaledToZeroCoversNothing) {
    ObjectTree tree;
    tree.root().setSize(1820, 1024);
    Object& behind =
        tree.create("Container", tree.root(), Table{{"name", "behind"}, {"w", 100}, {"h", 100}});
    Object& popup = tree.create("Container", tree.root(),
                                Table{{"name", "popup"},
                                      {"x", 800},
                                      {"y", 800},
                                      {"w", 100},
                                      {"h", 100},
                                      {"scale_x", 0},
                                      {"scale_y", 0}});
    struct Case {
        Point at;
        Object* expected;
    };
    for (const Case& c :
         {Case{{50, 50}, &behind}, Case{{1500, 100}, &tree.root()}, Case{{850, 850}, &tree.root()}})
        EXPECT_EQ(tree.top().hitTestAt(c.at), c.expected)
            << c.at.x << "," << c.at.y << " hit " << tree.top().hitTestAt(c.at)->name();
    (void)popup;
}

}  // namespace
}  // namespace platform
