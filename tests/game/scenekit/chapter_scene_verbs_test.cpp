// The scene kit's actions and the fixed verbs of a layout's regions: each fixed verb clicked
// doing what its code twin does, a build's own binding winning over it, a fixed zoom's body
// found by name and reaching its scene, the story's finish of a fixed zoom, and the errors
// of names that match nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_action.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/chapter_scene.h"
#include "support/boxes.h"
#include "support/errors.h"
#include "support/game_test.h"
#include "support/sim_clock.h"

namespace {

using platform::ObjectRef;
using scenekit::Color;
using scenekit::SceneWords;
using testing_support::advance;

// Each constant pairs the layout with a region's colour and must match the JSON in the fixture.
// The hatch has a fixed zoom, the exit a fixed walk and the lady a fixed comment.
constexpr Color kHatch{"Hall", "6B2CDD"}, kExit{"Hall", "FE4848"}, kLady{"Hall", "C1C585"};

// The build and the zoom bodies both belong to the fixture and are held by reference, so a test
// can change them between builds without registering the scene again.
class Probe : public scenekit::ChapterScene {
public:
    Probe(std::function<void(Probe&)>& build, scenekit::ZoomBodies& bodies)
        : build_(build), bodies_(bodies) {}
    using ChapterScene::finished;
    using ChapterScene::obj;
    using ChapterScene::on;
    // Asks for a zoom by name alone, without giving a body here, so a test can hold the callback
    // and run it at a moment of its own choosing.
    zoom_scene::BodyCallback zoomOf(std::string_view name) { return zoom(name); }

private:
    void build() override {
        if (build_) build_(*this);
    }
    // Returns a copy of the fixture's current table, so a change to bodies_ shows only the next
    // time the base asks for it.
    scenekit::ZoomBodies zoomBodies() const override { return bodies_; }
    std::function<void(Probe&)>& build_;
    scenekit::ZoomBodies& bodies_;
};

class ChapterSceneVerbsTest : public testing_support::GameTest {
protected:
    ChapterSceneVerbsTest() {
        testing_support::copyGameUiLayouts(dir_);
        dir_.write("data/chapters.json", R"({ "chapters": [ { "name": "test" } ] })");
        // The hatch's "body" value names both the layout file in zoomScenes and the key looked up
        // in bodies_. The tests run these regions by colour rather than by pointer, so their small
        // sizes don't matter.
        dir_.write("data/chapters/test/layout/Hall/Hall.layout", R"({ "name": "Hall", "objects": [
            { "type": "Container", "name": "room" },
            { "type": "ActionMap", "name": "amp_main", "w": 1820, "h": 1024, "regions": [
              { "color": "6B2CDD", "name": "hall_hatch", "x": 0, "y": 0, "w": 10, "h": 10,
                "zoom": { "body": "zoomHatch", "image": "zoomhatch/zoom_hatch",
                          "x": 850, "y": 730 } },
              { "color": "FE4848", "name": "hall_to_lobby", "x": 20, "y": 0, "w": 10, "h": 10,
                "walk": { "scene": "Lobby", "cursor": "walk_n", "sound": "ui.steps_wood" } },
              { "color": "C1C585", "name": "hall_lady_done", "x": 40, "y": 0, "w": 10, "h": 10,
                "say": "COMMENT_LADY_DONE" } ] } ] })");
        // CC0000 carries a fixed comment while DD0000 has no verb, which leaves it for a body to
        // bind.
        dir_.write("data/chapters/test/layout/Hall/zoomScenes/zoomHatch.layout",
                   R"({ "name": "zoomHatch", "objects": [
            { "type": "ActionMap", "name": "amp_hatch", "w": 100, "h": 100, "regions": [
              { "color": "CC0000", "x": 0, "y": 0, "w": 50, "h": 50, "say": "COMMENT_RUSTY" },
              { "color": "DD0000", "x": 50, "y": 0, "w": 50, "h": 50 } ] } ] })");
        // The Lobby has no regions, so a hatch or zoom colour answering there would have to come
        // from another scene's layout.
        dir_.write("data/chapters/test/layout/Lobby/Lobby.layout",
                   R"({ "name": "Lobby", "objects": [] })");
        for (const char* name : {"test.Hall", "test.Lobby"})
            game_.registerScene(name, [this] { return std::make_unique<Probe>(build_, bodies_); });
        game::installEntryPoints();
        platform().start();
    }
    platform::Scene& current() { return *platform().scenes.current(); }
    // Null means either that nothing is bound or that the hotspot is of another type. A test that
    // needs to know the colour is unbound has to ask hotspot itself.
    SceneActionPtr actionOf(Color color) {
        return std::dynamic_pointer_cast<SceneAction>(current().hotspot(std::string(color.hex)));
    }
    // The list belongs to the say state and grows through a test, so expectations name everything
    // said so far, in order.
    const std::vector<std::string>& said() { return ui::sayState().said; }

    std::function<void(Probe&)> build_;
    scenekit::ZoomBodies bodies_;
};

TEST_F(ChapterSceneVerbsTest, FixedWalksAndSaysDoWhatTheirCodeTwinsDo) {
    enter("test.Hall");
    const SceneActionPtr walk = actionOf(kExit), twin = SceneWords::walk("Lobby", "walk_n");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->cursor, twin->cursor);
    // The literal is checked too, since two equally wrong cursors would pass the comparison with
    // the twin.
    EXPECT_EQ(walk->cursor, "walk_n");
    EXPECT_EQ(walk->scene_name, twin->scene_name);
    const SceneActionPtr say = actionOf(kLady);
    ASSERT_TRUE(say);
    EXPECT_EQ(say->cursor, SceneWords::say("COMMENT_LADY_DONE")->cursor);

    platform().runHotspot(std::string(kLady.hex));
    // The layout gives the bare key, and the chapter's name is put before it when it is said.
    EXPECT_EQ(said(), std::vector<std::string>{"test.COMMENT_LADY_DONE"});
    platform().runHotspot(std::string(kExit.hex));
    // The walk needs time to pass before the Lobby counts as current, and three seconds is well
    // beyond its default fade.
    advance(3);
    EXPECT_EQ(platform().scenes.currentName(), "test.Lobby");
    EXPECT_EQ(platform().sounds.count("ui.steps_wood"), 1u)
        << "the layout's sound, not the default";
}

TEST_F(ChapterSceneVerbsTest, TheWordsMakeWalksCommentsAndSteps) {
    enter("test.Hall");
    EXPECT_EQ(SceneWords::walk("Lobby")->cursor, "walk");
    int runs = 0;
    const SceneActionPtr step = SceneWords::run([&] { ++runs; }, "use");
    EXPECT_EQ(step->cursor, "use");
    // A step given no cursor has an empty one, unlike a walk, which falls back to "walk".
    EXPECT_EQ(SceneWords::run([] {})->cursor, "");
    static_cast<Probe&>(current()).on(kLady, step);
    platform().runHotspot(std::string(kLady.hex));
    EXPECT_EQ(runs, 1);

    // An empty sound means a silent walk, not the default one. Any other name replaces the default
    // steps.
    for (const std::string sound : {"", "ui.steps_wooden_floor"}) {
        // Each pass ends in the Lobby, so the Hall is entered again. That also builds it anew, and
        // the walk has to be bound once more.
        enter("test.Hall");
        static_cast<Probe&>(current()).on(kExit, SceneWords::walk("Lobby", "walk_n", sound));
        // Sound counts add up over the test, so the default steps are compared with their number
        // just before the walk.
        const std::size_t steps = platform().sounds.count("ui.steps_concrete");
        platform().runHotspot(std::string(kExit.hex));
        advance(3);
        EXPECT_EQ(platform().scenes.currentName(), "test.Lobby");
        EXPECT_EQ(platform().sounds.count("ui.steps_concrete"), steps) << sound;
        if (!sound.empty()) {
            EXPECT_EQ(platform().sounds.count(sound), 1u);
        }
    }
    enter("test.Hall");
    const std::size_t steps = platform().sounds.count("ui.steps_concrete");
    // The handler is called directly, without being bound to a colour, and plays its steps at
    // once, before any time passes.
    SceneWords::walk("Lobby", "walk_n")->handler();
    EXPECT_EQ(platform().sounds.count("ui.steps_concrete"), steps + 1) << "the default steps";

    // A walk's fade: its half second unless given.
    for (const double fade : {0.5, 2.0}) {
        SCOPED_TRACE(fade);
        enter("test.Hall");
        // The 0.5 pass leaves the fade out, so it tests the default and not a given value.
        // Comparing doubles with == is sound here because both sides are the same literal.
        static_cast<Probe&>(current()).on(kExit, fade == 0.5
                                                     ? SceneWords::walk("Lobby")
                                                     : SceneWords::walk("Lobby", "", "", fade));
        platform().runHotspot(std::string(kExit.hex));
        advance(1.5);
        // After 1.5 seconds the default walk is over and the 2 second one is still running. One
        // more second makes 2.5, past both.
        EXPECT_EQ(platform().scenes.inTransition(), fade > 1.5);
        advance(1);
        EXPECT_FALSE(platform().scenes.inTransition());
        EXPECT_EQ(platform().scenes.currentName(), "test.Lobby");
    }
}

// The kiosk lady's case: a fixed comment, and a talk while the story says so.
TEST_F(ChapterSceneVerbsTest, ABuildsBindingWinsOverTheFixedVerb) {
    build_ = [](Probe& s) {
        s.on(kLady, SceneWords::walk("Lobby", "talk", ""));
        // A null action counts as a binding of the build: it takes the colour away from the fixed
        // zoom instead of leaving it to it.
        s.on(kHatch, nullptr);
    };
    enter("test.Hall");
    ASSERT_TRUE(actionOf(kLady));
    EXPECT_EQ(actionOf(kLady)->cursor, "talk");
    EXPECT_EQ(current().hotspot(std::string(kHatch.hex)), nullptr) << "no fixed zoom made";
    // runHotspot returns false when the colour has nothing to run.
    EXPECT_FALSE(platform().runHotspot(std::string(kHatch.hex)));
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_TRUE(said().empty());
}

TEST_F(ChapterSceneVerbsTest, AFixedZoomOpensItsNamedBodyThatReachesTheScene) {
    ObjectRef room_seen;
    int bodies = 0;
    // Inside a body, obj looks in the zoom's layout while sceneObj and sceneFind look in the
    // layout of the scene that owns it. sceneFind gives an empty reference for a missing name.
    bodies_ = {{"zoomHatch", [&](scenekit::ZoomBody& zoom) {
                    ++bodies;
                    room_seen = zoom.sceneObj("room");
                    EXPECT_FALSE(zoom.sceneFind("lamp"));
                    EXPECT_TRUE(zoom.obj("amp_hatch"));
                    zoom.on(Color{"Hall/zoomScenes/zoomHatch", "DD0000"}, zoom.say("COMMENT_BOLT"));
                }}};
    enter("test.Hall");
    ASSERT_TRUE(platform().runHotspot(std::string(kHatch.hex)));
    EXPECT_TRUE(zoom_scene::isZoomActive());
    EXPECT_EQ(zoom_scene::activeZoomScene(), "zoomhatch/zoom_hatch");
    EXPECT_EQ(zoom_scene::state().origin_x, 850);
    EXPECT_EQ(zoom_scene::state().origin_y, 730);
    // The body has already run when runHotspot returns, with no step in between.
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(room_seen.get(), static_cast<Probe&>(current()).obj("room").get());
    platform().runHotspot("CC0000");  // the zoom layout's own fixed comment
    platform().runHotspot("DD0000");  // the body's
    EXPECT_EQ(said(), (std::vector<std::string>{"test.COMMENT_RUSTY", "test.COMMENT_BOLT"}));

    // A body run while another scene is current binds nothing there.
    zoom_scene::BodyCallback hatch_body = static_cast<Probe&>(current()).zoomOf("zoomHatch");
    // The callback outlives the visit to the Hall, and the open zoom is cleared so that only the
    // direct call below can run the body.
    zoom_scene::clearActiveZoomScene();
    enter("test.Lobby");
    platform::Object& picture = platform().tree.create("Container", platform().tree.sceneRoot(),
                                                       platform::Table{{"name", "picture"}});
    // The owner scene is checked before the zoom layout's verbs are bound. Otherwise its fixed
    // CC0000 comment would end up in the Lobby, which the next check rules out.
    EXPECT_EQ(testing_support::errorOf([&] { hatch_body(picture); }),
              "zoom Hall/zoomScenes/zoomHatch opened outside scene test.Hall");
    EXPECT_EQ(current().hotspot("CC0000"), nullptr);

    // Without a body of that name the zoom opens with its layout alone.
    zoom_scene::clearActiveZoomScene();
    // The Hall is entered anew after the table is emptied, so its build no longer finds a body.
    // The count stays at 1, yet the zoom layout's objects are there.
    bodies_.clear();
    enter("test.Lobby");
    enter("test.Hall");
    ASSERT_TRUE(platform().runHotspot(std::string(kHatch.hex)));
    EXPECT_EQ(bodies, 1);
    EXPECT_TRUE(platform().tree.find("test.amp_hatch"));
}

TEST_F(ChapterSceneVerbsTest, TheStoryFinishesAFixedZoom) {
    bool done = false;
    // done is read again at every build, so changing it has no effect until the scene is rebuilt.
    build_ = [&](Probe& s) { s.finished(kHatch, done); };
    enter("test.Hall");
    ASSERT_TRUE(platform().runHotspot(std::string(kHatch.hex)));
    EXPECT_TRUE(zoom_scene::isZoomActive());
    advance(2);

    // Finished while open: the next build closes it, and it opens no more.
    done = true;
    // The reset brings the build that sees done as true, and the time after it lets the zoom
    // finish closing.
    platform().scenes.reset();
    advance(3);
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    platform().runHotspot(std::string(kHatch.hex));
    EXPECT_FALSE(zoom_scene::isZoomActive());
}

TEST_F(ChapterSceneVerbsTest, NamesThatMatchNoFixedZoomFailTheBuild) {
    struct Case {
        const char* what;
        std::function<void()> given;
        std::string error;
    };
    const Case cases[] = {
        {"body",
         [this] {
             // The body's name lacks the last letter of the layout's "zoomHatch". An unmatched
             // body is an error, so a misspelt name can't go unnoticed.
             bodies_ = {{"zoomHatc", [](scenekit::ZoomBody&) {}}};
         },
         "zoom body 'zoomHatc' of scene test.Hall is named by no zoom of its layout"},
        {"finish", [this] { build_ = [](Probe& s) { s.finished(kExit, true); }; },
         "colour FE4848 of scene test.Hall has no fixed zoom to finish"},
        {"other layout",
         [this] { build_ = [](Probe& s) {
                      // The hex is the hatch's own, so matching by colour alone would accept it.
                      // The layout has to match as well.
                      s.finished(Color{"Lobby", "6B2CDD"}, true);
                  }; },
         "colour 6B2CDD of layout Lobby finished in scene test.Hall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both hooks are emptied first, so that each case fails for its own reason and not for
        // what the one before left behind.
        bodies_.clear();
        build_ = nullptr;
        c.given();
        enter("test.Hall");
        EXPECT_TRUE(logged(c.error));
    }
}

}  // namespace

// The unlocked door: its close-up finished and the colour bound again to the way through.
// The close-up left open still closes at that build, and its close gives back what it took.
TEST_F(ChapterSceneVerbsTest, AFinishedZoomBoundAgainStillClosesAndItsCloseRuns) {
    int closes = 0;
    // The entry holds two functions, the body and what to run when the zoom closes. The second
    // must run even though the build that ends the zoom gives its colour to something else.
    bodies_ = {{"zoomHatch", {[](scenekit::ZoomBody&) {}, [&] { ++closes; }}}};
    bool done = false;
    build_ = [&](Probe& s) {
        // finished is called at each build, also while done is false, when the fixed zoom stays in
        // force. Once done is true the same build both ends the zoom and binds the walk.
        s.finished(kHatch, done);
        if (done) s.on(kHatch, SceneWords::walk("Lobby", "walk_n"));
    };
    enter("test.Hall");
    ASSERT_TRUE(platform().runHotspot(std::string(kHatch.hex)));
    EXPECT_TRUE(zoom_scene::isZoomActive());
    advance(2);

    done = true;
    platform().scenes.reset();
    advance(3);
    EXPECT_FALSE(zoom_scene::isZoomActive());
    // Exactly one close is expected, so giving back what the zoom took isn't done twice.
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(actionOf(kHatch));
    EXPECT_EQ(actionOf(kHatch)->scene_name, SceneWords::walk("Lobby", "walk_n")->scene_name);
    EXPECT_EQ(actionOf(kHatch)->cursor, "walk_n");
}

// The player walked into a puzzle from the zoom: the puzzle scene in between keeps it named
// open, and the owner's build on the return shows it again while it offers it; a build that
// binds its colour to something else and makes no opener for it ends it, open or not, and
// one that makes its own opener keeps it.
TEST_F(ChapterSceneVerbsTest, ABuildOfferingNoOpenerForItsOpenZoomEndsIt) {
    // The three ways a build can treat the hatch: leave it to the layout's fixed zoom, bind a walk
    // over it, or bind an opener made in code.
    enum class Offer { fixed, own_walk, own_opener };
    Offer offer = Offer::fixed;
    build_ = [&](Probe& s) {
        // Both scenes run this hook, and the hatch's colour belongs to the Hall's layout, so
        // binding it in the Lobby would be an error. The name compared has no chapter prefix.
        if (s.name() != "Hall") return;
        if (offer == Offer::own_walk) s.on(kHatch, SceneWords::walk("Lobby"));
        // The opener uses the same image as the layout's fixed zoom, and that image is the name
        // activeZoomScene reports. That is how the zoom already open can be recognised as still
        // offered.
        if (offer == Offer::own_opener)
            s.on(kHatch, zoom_scene::genZoomSceneOpen({.image = "zoomhatch/zoom_hatch"},
                                                      s.zoomOf("zoomHatch"), 850, 730));
    };
    enter("test.Hall");
    ASSERT_TRUE(platform().runHotspot(std::string(kHatch.hex)));
    advance(2);
    enter("test.Lobby");
    EXPECT_EQ(zoom_scene::activeZoomScene(), "zoomhatch/zoom_hatch") << "kept over the puzzle";
    enter("test.Hall");
    EXPECT_TRUE(zoom_scene::isZoomActive()) << "offered: shown again on the return";

    offer = Offer::own_opener;
    // Changing offer does nothing by itself; the reset makes the build that reads it.
    platform().scenes.reset();
    advance(1);
    EXPECT_TRUE(zoom_scene::isZoomActive()) << "the build's own opener offers it";

    offer = Offer::own_walk;
    platform().scenes.reset();
    advance(3);
    EXPECT_FALSE(zoom_scene::isZoomActive()) << "open, it is closed";
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");

    offer = Offer::fixed;
    ASSERT_TRUE(platform().runHotspot(std::string(kHatch.hex)));
    advance(2);
    enter("test.Lobby");
    offer = Offer::own_walk;
    enter("test.Hall");
    EXPECT_EQ(zoom_scene::activeZoomScene(), "") << "named open over the puzzle, it is forgotten";
    // With the fixed verb back the build offers the zoom again, but no zoom is named open any
    // more, so nothing is shown until the hatch is run.
    offer = Offer::fixed;
    platform().scenes.reset();
    advance(1);
    EXPECT_FALSE(zoom_scene::isZoomActive()) << "and no later build brings it back";
}
