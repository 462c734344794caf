/*
 * Checks when a video's fade-out begins and which arguments it refuses. The first part runs two
 * clips in game time, the second calls vidFadeOut with bad targets and times and compares the
 * messages.
 */
#include "game/foundation/objects/video_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;

class VideoFade : public FoundationTest {};

TEST_F(VideoFade, AVideoFadeStartsTheSameTimeBeforeItsEndWhateverTheSign) {
    enterRoom();
    // A 10 second clip with a fade of 2 starts fading at second 8: opaque at 7.9, less so at 8.2.
    // The sign makes no difference.
    for (double minus : {2.0, -2.0}) {
        Table p{{"name", "clip"}, {"duration", 10}};
        ObjectRef clip = VideoObject(p);
        vidFadeOut(clip, minus);
        advance(7.9);
        EXPECT_EQ(clip->alpha(), 255) << minus;
        advance(0.3);
        EXPECT_LT(clip->alpha(), 255) << minus;
        clip->destroy();
    }
    Table p{{"name", "clip"}, {"duration", 3}};
    ObjectRef clip = VideoObject(p);
    // Assigning to p hands Container a named table that it can bind to and change.
    ObjectRef box = Container(p = Table{{"name", "box"}});
    struct Case {
        ObjectRef obj;
        double minus;
        std::string error;
    };
    // The length is judged without its sign: -4 stands for 4 seconds, too long for a clip of 3.
    const std::vector<Case> cases{
        {ObjectRef(), 1, "vidFadeOut() - Target object does not exist."},
        {box, 1, "vidFadeOut() - Target object is not a video object."},
        {clip, 0, "vidFadeOut() - Fade time cannot be 0."},
        {clip, -4,
         "vidFadeOut() - Fade time parameter must be shorter than the video object duration."}};
    for (const Case& c : cases) EXPECT_EQ(errorOf([&] { vidFadeOut(c.obj, c.minus); }), c.error);
}

}  // namespace
}  // namespace foundation_test
