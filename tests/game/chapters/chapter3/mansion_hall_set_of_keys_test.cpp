// The hall doors' key picker on the game's data, opened over a close-up of the chapter: its
// hint questions while it stands and after, the highlighted key, and a pick that plays the
// picker's exit before it tells the key.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/runtime/zoom_scene.h"

namespace {

using chapter3::hall_zooms::highlightSetOfKeys;
using chapter3::hall_zooms::isSetOfKeysOpened;
using chapter3::hall_zooms::openSetOfKeys;
using platform::Value;

class SetOfKeysTest : public testing_support::Chapter3SceneTest {
protected:
    // A close-up open over a scene of the chapter, as a door's is when the keys are used.
    void SetUp() override {
        set("master_bedroom_intro_done", 1);
        zoom_scene::setActiveZoomScene("zoomsquarebox/zoom_square_box");
        open("chapter3.MasterBedroom");
        ASSERT_TRUE(zoom_scene::isZoomActive());
        zoom_ = zoom_scene::state().zoomContainer.get();
        ASSERT_NE(zoom_, nullptr);
    }
    platform::Object* key(const std::string& name) {
        return getChildObjectByNameRecursive(zoom_, name);
    }
    // The scene's question, as the hint system asks it.
    Value ask(const std::string& hook, platform::Args args = {}) {
        const Value fn = platform().scenes.current()->ns().get(hook);
        EXPECT_TRUE(fn.isFunction()) << hook;
        return fn.isFunction() ? fn.call(args) : Value();
    }

    platform::Object* zoom_ = nullptr;
};

TEST_F(SetOfKeysTest, AskedWhileItStandsItHighlightsTheKeyAndAPickIsToldAfterItsExit) {
    std::optional<int> told;
    openSetOfKeys(*zoom_, [&](int k) { told = k; });
    EXPECT_TRUE(isSetOfKeysOpened());
    EXPECT_TRUE(ask("isZoomSetOfKeysOpened").truthy());
    for (const char* name : {"key_1", "key_4"}) {
        const Value shown = ask("highlightSetOfKeys", {Value(name)});
        ASSERT_TRUE(shown.isObject()) << name;
        EXPECT_EQ(shown.asObject().get(), key(name)) << name;
    }
    platform::Object* glow = key("key_4_add");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->alpha(), 0);
    frames(90);  // the pulse starts a second in
    EXPECT_GT(glow->alpha(), 0);

    key("key_3")->raise("Click");
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(told) << "told only after the exit";
    EXPECT_TRUE(isSetOfKeysOpened());
    ASSERT_TRUE(until([&] { return told.has_value(); }, 3));
    EXPECT_EQ(*told, 3);
    EXPECT_FALSE(isSetOfKeysOpened());
    EXPECT_FALSE(ask("isZoomSetOfKeysOpened").truthy());
    EXPECT_FALSE(highlightSetOfKeys("key_1"));
    EXPECT_EQ(key("key_3"), nullptr) << "the picker is destroyed";
}

// The close-up closed with the picker up takes the picker with it, once the close-up's fade
// has ended and it is destroyed.
TEST_F(SetOfKeysTest, ClosingTheZoomWithThePickerUpEndsIt) {
    openSetOfKeys(*zoom_, [](int) { ADD_FAILURE() << "no key was picked"; });
    ASSERT_TRUE(isSetOfKeysOpened());
    zoom_scene::close();
    ASSERT_TRUE(until([&] { return !zoom_scene::state().zoomContainer; }, 3));
    EXPECT_FALSE(isSetOfKeysOpened());
    EXPECT_FALSE(ask("isZoomSetOfKeysOpened").truthy());
}

}  // namespace
