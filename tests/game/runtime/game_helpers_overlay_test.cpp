// The timed colour overlay with its caption: what it lays over the scene, its timing, and
// how it ends.
#include "game/runtime/game_helpers_overlay.h"

#include <gtest/gtest.h>

#include "game/foundation/objects/memoisers_and_device.h"
#include "game/runtime/game_helpers_fixture.h"
#include "game/runtime/say.h"

namespace {

using testing_support::advance;
using testing_support::errorOf;

// Runs the overlay on the simulated clock and looks at it between advances. Its life is a fade-in,
// a caption that starts after its own delay, a return delay, and then one ending: the callback if
// there is one, otherwise a switch to the destination or, by default, to the current scene. Time
// adds up through a test, so each check depends on the sum of the advances before it.
class Overlay : public testing_support::HelpersGame {};

TEST_F(Overlay, TheCurtainFadesInWithItsCaptionThenCallsBackAfterTheReturnDelay) {
    // The comment bar is up and the view is scaled and shifted beforehand, so that the later
    // checks can show the overlay removing the one and bringing the other back to scale 1 at 0.
    ui::say("REMARK");
    ASSERT_NE(platform().tree.find(ui::kSayBarName), nullptr);
    platform::Object& view = sceneParentRoot();
    view.setScale(2, 2);
    view.setPosition(-300, -100);
    int calls = 0;
    game::SceneTransitionOverlayParams params;
    params.text_key = "SCENE_TRANSITION_CANVAS";
    params.text_color = "FFFFFF";
    params.return_callback = [&] { ++calls; };
    platform::ObjectRef overlay = game::createSceneTransitionOverlay(params);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->parent(), root());
    EXPECT_EQ(overlay->zOrder(), 600);
    EXPECT_EQ(overlay->text("image"), "0x000000");
    EXPECT_DOUBLE_EQ(overlay->w(), root()->w());
    EXPECT_DOUBLE_EQ(overlay->alpha(), 0);
    ASSERT_EQ(overlay->children().size() >= 1, true);
    platform::Object* label = nullptr;
    // The caption is found by its kind, as the overlay's return value gives no direct way to it.
    for (const auto& child : overlay->children())
        if (child->kind() == "Label") label = child.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text("text_key"), "SCENE_TRANSITION_CANVAS");
    EXPECT_EQ(label->text("font"), "default2x:1.5");
    EXPECT_EQ(label->text("color"), "FFFFFF");
    EXPECT_EQ(label->text("effect"), "border");
    EXPECT_DOUBLE_EQ(label->h(), overlay->h());

    advance(2.9, 0.1);
    EXPECT_EQ(platform().tree.find(ui::kSayBarName), nullptr) << "the comment goes";
    EXPECT_GT(overlay->alpha(), 0);
    EXPECT_DOUBLE_EQ(label->alpha(), 0) << "the caption waits 3 s";
    EXPECT_DOUBLE_EQ(view.scaleX(), 1) << "the view zooms out at speed 0.5";
    EXPECT_DOUBLE_EQ(view.x(), 0);
    advance(1.8, 0.1);  // the caption is full at 3 + sqrt(2) s (acceleration 1)
    EXPECT_DOUBLE_EQ(label->alpha(), 255);
    EXPECT_DOUBLE_EQ(overlay->alpha(), 255);
    // This makes 6.2 s in all, about 1.8 s after the caption became full at 4.41 s, and the return
    // delay is still running. The next 0.6 s reach 6.8 s, so the callback falls between the two.
    advance(1.5, 0.1);
    EXPECT_EQ(calls, 0);
    advance(0.6, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform().scenes.currentName(), "test.Room") << "a callback replaces the switch";
    // Three more seconds show that the callback is not repeated.
    advance(3, 0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Overlay, WithoutACallbackItSwitchesToTheDestinationWithItsFade) {
    game::SceneTransitionOverlayParams params;
    params.overlay_color = "102030";
    // Without a label delay the caption is full after sqrt(2) = 1.41 s, and the return delay of
    // 0.5 s puts the switch at about 1.91 s: not yet at 1.8 s, under way at 2.1 s.
    params.label_delay = 0;
    params.return_delay = 0.5;
    params.destination_scene = "test.Hall";
    params.fade_time = 1;
    platform::ObjectRef overlay = game::createSceneTransitionOverlay(params);
    EXPECT_EQ(overlay->text("image"), "0x102030");
    advance(1.8, 0.1);
    EXPECT_FALSE(platform().scenes.inTransition());
    advance(0.3, 0.1);
    EXPECT_TRUE(platform().scenes.inTransition());
    // Longer than the fade of 1 s, so the transition has ended when the scene name is read.
    advance(1.2, 0.1);
    EXPECT_EQ(platform().scenes.currentName(), "test.Hall");
}

TEST_F(Overlay, ByDefaultItRebuildsTheCurrentSceneAndABadColourIsRefused) {
    EXPECT_EQ(errorOf([] {
                  game::SceneTransitionOverlayParams params;
                  params.overlay_color = "black";
                  game::createSceneTransitionOverlay(params);
              }),
              "createSceneTransitionOverlay: overlay_color 'black' is not six hexadecimal digits");
    game::createSceneTransitionOverlay({});
    // Read before the overlay ends. The scene name is "test.Room" with or without a switch, so
    // only the change of prev_scene shows that a switch took place.
    const std::string prev = platform().variables.get("prev_scene").toString();
    advance(9, 0.1);
    EXPECT_EQ(platform().scenes.currentName(), "test.Room");
    EXPECT_EQ(platform().variables.get("prev_scene").toString(), "test.Room")
        << "switched to itself";
    EXPECT_NE(prev, "test.Room");
}

}  // namespace
