/*
 * Checks how a table of parameters becomes a video object, and what the game around it does while
 * the clip plays. The fixture writes a small media list with clip lengths in seconds, loads it and
 * enters a scene, so each test can step time past a known end. The first tests follow the choice
 * of clip and its errors, the middle ones tracking and placement. The last ones follow exclusive
 * clips, which take over the lock, walk hints, notifications and interface bars and give back what
 * they should at their end.
 */
#include "game/scenekit/video_helpers.h"

#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/notifications.h"
#include "game/gameplay/sparkles.h"
#include "game/runtime/say.h"
#include "game/runtime/story_fixture.h"
#include "game/scenekit/scene_preview.h"
#include "support/game_test.h"

namespace {

using platform::Table;
using platform::Value;
using testing_support::advance;

// Clips of the chapter "test": "Hall/film" and "Hall/both" (with a low-resolution
// variant), "Hall/low" (only the variant), "Hall/broken" (an empty file); the shared "fire".
class VideoHelpers : public story_test::StoryTest {
protected:
    // The order matters: the files are written first, then the media list is loaded again because
    // the platform exists before this body runs, and only then is the scene entered.
    VideoHelpers() {
        dir_.write("data/media.json", R"({ "videos": {
            "chapters/test/video/Hall/film": 2, "chapters/test/video/Hall/both": 2,
            "chapters/test/video/Hall/both_lowres": 2, "chapters/test/video/Hall/low_lowres": 2,
            "chapters/common/video/fire": 1 } })");
        // Present on disk but empty and without a length in the list, so it is found and then
        // fails to load.
        dir_.write("data/chapters/test/video/Hall/broken.ogv", "");
        platform().media.load(platform().data);
        enter();
    }
    // Takes the table by value because `smartVideoObject` edits the one it is given; the caller's
    // copy stays as it was.
    platform::ObjectRef make(Table params) { return smartVideoObject(params); }
    // Gives the name the object ended up with, or "(none)" for the empty reference that
    // `allow_nil` permits.
    std::string clipOf(Table params) {
        platform::ObjectRef v = make(std::move(params));
        return v ? v->text("video_clip_name") : "(none)";
    }
};

TEST_F(VideoHelpers, ShortNamesFindTheirClipAndKeepOrClimbToTheirName) {
    EXPECT_EQ(clipOf(Table{{"video", "Hall/film"}}), "Hall/film");
    EXPECT_EQ(clipOf(Table{{"video", "../video/Hall/film"}}), "../video/Hall/film");
    EXPECT_EQ(clipOf(Table{{"video", "fire"}, {"common_video_folder", true}}),
              "../../../../data/chapters/common/video/fire");
    platform::ObjectRef v = make(Table{{"video", "Hall/film"}, {"scale_xy", 2}});
    EXPECT_EQ(v->scaleX(), 2);
    EXPECT_EQ(v->scaleY(), 2);
    // Passed directly rather than through `make`, to see the edits: the sound's name is replaced
    // by its full path and the folder flag is removed. A table used again therefore no longer asks
    // for the common folder.
    Table shared{{"video", "fire"}, {"common_video_folder", true}, {"audio", "fire.ogg"}};
    smartVideoObject(shared);
    EXPECT_EQ(shared.get("audio").asText(), "data/chapters/common/video/fire.ogg");
    EXPECT_FALSE(shared.has("common_video_folder"));
}

TEST_F(VideoHelpers, WeakDevicesTakeTheLowResolutionClip) {
    struct Case {
        int cores, memory;
        std::string video, clip;
    };
    // One weakness is enough: a single core or 512 MB alone selects the variant. In the last case
    // the device is strong, but the variant is the only clip there is.
    const std::vector<Case> cases{{4, 4096, "Hall/both", "Hall/both"},
                                  {1, 4096, "Hall/both", "Hall/both_lowres"},
                                  {4, 512, "Hall/both", "Hall/both_lowres"},
                                  {4, 4096, "Hall/low", "Hall/low_lowres"}};
    for (const Case& c : cases) {
        platform().device.setCores(c.cores);
        platform().device.setMemoryMB(c.memory);
        EXPECT_EQ(clipOf(Table{{"video", c.video}}), c.clip) << c.cores << " " << c.memory;
    }
}

// `allow_nil` turns a clip that is not found into an empty reference. A clip that is found but
// does not load raises even with the flag.
TEST_F(VideoHelpers, AMissingClipIsExcusedOnlyByAllowNilAndABrokenOneNever) {
    EXPECT_EQ(clipOf(Table{{"video", "Hall/none"}, {"allow_nil", true}}), "(none)");
    EXPECT_EQ(testing_support::errorOf([this] {
                  make(Table{{"video", "Hall/none"}});
              }),
              "\n\n*** Function smartVideoObject error ***\nReason: Hall/none video not found!");
    EXPECT_EQ(testing_support::errorOf([this] {
                  make(Table{{"video", "Hall/broken"}, {"allow_nil", true}});
              }),
              "\n\n*** Function smartVideoObject error ***\nReason: Hall/broken video failed to "
              "load!");
}

TEST_F(VideoHelpers, OnlyClipsThatStillPlayCountAsCutScenes) {
    make(Table{{"video", "Hall/film"}, {"looping", 1}});
    EXPECT_FALSE(isSomeCutscenePlaying()) << "a looping clip is never tracked";
    // The first clip plays from 0 to 2 s and the next from 1 to 3 s. At 2.2 s only the second
    // still counts, and at 3.2 s neither does.
    platform::ObjectRef short_clip = make(Table{{"video", "Hall/film"}});
    advance(1);
    make(Table{{"video", "Hall/film"}});
    advance(1.2);
    EXPECT_EQ(short_clip->text("playback_state"), "done");
    EXPECT_TRUE(isSomeCutscenePlaying());
    EXPECT_EQ(video_helpers::state().cutscenes_playing.size(), 1u);
    advance(1);
    EXPECT_FALSE(isSomeCutscenePlaying());
}

// The source frame is stretched to the canvas, each axis by its own factor: 1820 / 1024 across and
// 1024 / 576 down. So x is 54 * 1.7773 = 95.98 and y is 133 * 1.7778 = 236.44; the clip's width
// and height scale the same way.
TEST_F(VideoHelpers, ACutOutClipIsPlacedOnTheDestinationCanvas) {
    Table p{{"video", "Hall/film"},
            {"x", 54},
            {"y", 133},
            {"source_frame_size", platform::tbl({{"w", 1024}, {"h", 576}})},
            {"video_clip_size", platform::tbl({{"w", 976}, {"h", 448}})},
            {"destination_canvas_size", platform::tbl({{"w", 1820}, {"h", 1024}})}};
    platform::ObjectRef v = smarterVideoObject(p);
    EXPECT_NEAR(v->x(), 95.98, 0.01);
    EXPECT_NEAR(v->y(), 236.44, 0.01);
    EXPECT_NEAR(v->w(), 1734.69, 0.01);
    EXPECT_NEAR(v->h(), 796.44, 0.01);
}

// The hints are hidden through the helper's own state, not by writing the player's option, so the
// variable reads 1 even while they are hidden.
TEST_F(VideoHelpers, AnExclusiveClipHoldsTheSceneAndTheWalkHintsInItsOwnState) {
    platform().variables.set("walk_hints_enabled", 1);
    int called = 0;
    Table p{{"video", "Hall/film"}, {"callback", Value([&](const platform::Args&) {
                                         ++called;
                                         return Value();
                                     })}};
    exclusiveVideoObject(p);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(video_helpers::walkHintsShown());
    EXPECT_EQ(platform().variables.getNumber("walk_hints_enabled"), 1) << "the option stays";
    // Just past the two-second clip: the callback has run once, and the lock and the hints are
    // back.
    advance(2.2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_TRUE(video_helpers::walkHintsShown());
    // With no clip there is no end to release a lock, so none may be left behind.
    Table missing{{"video", "Hall/none"}, {"allow_nil", true}};
    exclusiveVideoObject(missing);
    EXPECT_FALSE(platform().scenes.isLocked()) << "no clip leaves no lock";
}

TEST_F(VideoHelpers, AnExclusiveClipClearsTheScreenAndBringsTheWalkIconsBackAtItsEnd) {
    // The file's name carries the notification's kind, "newDiaryEntry", which the test shows
    // below.
    dir_.write("data/ui/layout/notifications/notification_newDiaryEntry.layout",
               R"({"name": "toast", "objects": [{"type": "Container", "name": "container",
                   "w": 400, "h": 100, "children": [{"type": "Label", "name": "label"},
                   {"type": "ImageButton", "name": "button"}]}]})");
    platform().variables.set("walk_hints_enabled", 1);
    platform::Object& hall = platform().tree.create("Container", platform().tree.sceneRoot());
    scene().ns().set("scene_root_container", Value(hall.ref()));
    // Registers a bare container as a walk icon, in the list that the exclusive clip empties.
    auto icon = [&] {
        platform::ObjectRef made = platform().tree.create("Container", hall).ref();
        whint::state().icons.push_back(made);
        return made;
    };
    platform::ObjectRef before = icon();
    ui::say("HELLO");
    ui::notifications::new_("newDiaryEntry", platform().tree.root(), {.text = "news"});
    ASSERT_EQ(ui::notifications::state().active.size(), 1u);
    Table p{{"video", "Hall/film"}};
    exclusiveVideoObject(p);
    EXPECT_TRUE(ui::notifications::state().active.empty());
    // The list is emptied at once, while the icon's object lives on until its fade is over.
    EXPECT_TRUE(whint::state().icons.empty());
    advance(1);
    EXPECT_EQ(find(ui::kSayBarName), nullptr);
    EXPECT_FALSE(before) << "the walk icon faded out";
    // Added halfway through the clip, after the first clearing, so only the work done at the
    // clip's end can remove it; 2.5 s is past that end.
    platform::ObjectRef stale = icon();
    advance(1.5);
    EXPECT_FALSE(stale) << "the walk icons are made anew at the end";
}

// The two helpers that put something alone on screen hide the system's interface bars and
// show them again at their end by one rule: where the device lets them, and for a clip
// unless it holds them. The inventory bar is none of those bars.
TEST_F(VideoHelpers, ExclusiveClipsAndScenePreviewsHideAndShowTheSameBars) {
    // The expected result is `may_show` without `hold_ui`: the bars return only if the device
    // allows it and the clip does not hold them.
    struct Case {
        const char* what;
        bool preview, may_show, hold_ui;
        bool shown_after;
    };
    const Case cases[] = {
        {"clip", false, true, false, true},
        {"clip, the device keeps the bars hidden", false, false, false, false},
        {"clip holding the bars", false, true, true, false},
        {"preview", true, true, false, true},
        {"preview, the device keeps the bars hidden", true, false, false, false},
    };
    platform::Device& device = platform().device;
    // The inventory bar must exist for the checks that it stays visible.
    ui::hopaUI::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the bars showing, whatever the case before left behind.
        device.setInterfaceBarsHidden(false);
        device.setInterfaceBarsMayShow(c.may_show);
        if (c.preview) {
            scenePreview("test.Hall", 1, 0, "test.Hall");
        } else {
            Table p{{"video", "Hall/film"}, {"hold_ui", c.hold_ui}};
            exclusiveVideoObject(p);
        }
        EXPECT_TRUE(device.interfaceBarsHidden());
        // Long enough to outlast both the two-second clip and the preview.
        advance(3);
        EXPECT_EQ(!device.interfaceBarsHidden(), c.shown_after);
        EXPECT_TRUE(ui::hopaUI::isVisible()) << "the inventory bar stays";
    }
    // Overlapping clips: the bars come back when the last one ends.
    device.setInterfaceBarsHidden(false);
    // The last case left this off, and with it off the bars would not return after the clips
    // either.
    device.setInterfaceBarsMayShow(true);
    Table first{{"video", "Hall/film"}};
    exclusiveVideoObject(first);
    advance(1);
    Table second{{"video", "Hall/both"}};
    exclusiveVideoObject(second);
    // The first clip ended at 2 s and the second runs from 1 to 3 s, so at 2.5 s the first one's
    // end must not have brought the bars back.
    advance(1.5);
    EXPECT_TRUE(device.interfaceBarsHidden()) << "the second clip still plays";
    advance(1);
    EXPECT_FALSE(device.interfaceBarsHidden());
}

}  // namespace
