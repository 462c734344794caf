// The ChapterScene base over a chapter "test" of its own: the layout attached under the
// scene's root with its container recorded, the layout's objects by name, colours bound
// only to their own layout, the finds of each kind, a missing layout, and a zoom's body.
#include "game/scenekit/chapter_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/util/content_uses.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/scenekit/scene_table.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace {

using platform::Object;
using platform::ObjectRef;
using scenekit::Color;
using scenekit::Finds;
using testing_support::errorOf;

// A scene whose build is the test's; the base's tools made reachable for it.
class Probe : public scenekit::ChapterScene {
public:
    // Both parameters are references to the fixture's members, so a test can set build_ after the
    // scenes are registered and still be heard, and the count runs on however many Probe objects
    // the factory makes.
    Probe(Finds finds, std::function<void(Probe&)>& build, int& builds)
        : ChapterScene(finds), build_(build), builds_(builds) {}
    using ChapterScene::bindFind;
    using ChapterScene::container;
    using ChapterScene::find;
    using ChapterScene::obj;
    using ChapterScene::on;
    using ChapterScene::show;
    using ChapterScene::zoom;

private:
    // The count goes up before the hook runs, so a build whose hook throws is counted too. The
    // hook is tested first because calling an empty std::function throws.
    void build() override {
        ++builds_;
        if (build_) build_(*this);
    }
    std::function<void(Probe&)>& build_;
    int& builds_;
};

// Each test sets build_, then enters a scene, since the first build happens on entering. Hall and
// Lobby differ only in how they take finds, so any difference between them comes from that
// setting.
class ChapterSceneTest : public testing_support::GameTest {
protected:
    ChapterSceneTest() {
        testing_support::copyGameUiLayouts(dir_);
        dir_.write("data/chapters.json", R"({ "chapters": [ { "name": "test" } ] })");
        // These names are the "var" of the two hidden objects below. Both start at 0, meaning not
        // yet taken.
        dir_.write("data/lib/vars/test.vars", "ho_coin_taken = 0\nho_ring_taken = 0\n");
        // The hall and the lobby have one layout; the lobby takes its finds.
        for (const std::string scene : {"Hall", "Lobby"}) {
            // The coin sits inside "room" rather than at the top level, so looking it up by name
            // has to reach nested objects. The AA0000 region starts at y 900, well below the
            // coin's 100 to 150, so a click on the coin can't land on it.
            dir_.write("data/chapters/test/layout/" + scene + "/" + scene + ".layout",
                       R"({ "name": ")" + scene + R"(", "objects": [
                { "type": "Container", "name": "room", "children": [
                  { "type": "HiddenObject", "name": "ho_coin", "var": "ho_coin_taken",
                    "item": "coin", "x": 100, "y": 100, "w": 50, "h": 50, "z_order": 200 } ] },
                { "type": "ActionMap", "name": "amp_main", "w": 1820, "h": 1024, "regions": [
                  { "color": "AA0000", "x": 0, "y": 900, "w": 1820, "h": 124 } ] } ] })");
            // This layout stands in both scenes' folders with the same object names. Only the
            // path, Hall/zoomScenes/box or Lobby/zoomScenes/box, tells which one a zoom opened.
            dir_.write("data/chapters/test/layout/" + scene + "/zoomScenes/box.layout",
                       R"({ "name": "box", "objects": [
                { "type": "ActionMap", "name": "amp_box", "w": 100, "h": 100, "regions": [
                  { "color": "CC0000", "x": 0, "y": 0, "w": 100, "h": 100 } ] },
                { "type": "HiddenObject", "name": "ho_ring", "var": "ho_ring_taken",
                  "item": "ring", "x": 10, "y": 10, "w": 20, "h": 20, "z_order": 200 } ] })");
        }
        // The porch has no layout.
        for (const auto& [name, finds] :
             {std::pair{"test.Hall", Finds::fly}, std::pair{"test.Lobby", Finds::take},
              std::pair{"test.Porch", Finds::fly}})
            game_.registerScene(name, [this, finds = finds] {
                // The factory passes the fixture's own members through `this`, while finds is
                // copied by an init-capture, because a structured binding can't be captured by
                // plain name before C++20.
                return std::make_unique<Probe>(finds, build_, builds_);
            });
        game::installEntryPoints();
        platform().start();
    }
    // The cast is unchecked: it holds because each scene registered here is a Probe, and it needs
    // a scene to have been entered first.
    Probe& scene() { return static_cast<Probe&>(*platform().scenes.current()); }
    // The centre is taken in the object's own coordinates and turned into top ones, so the offsets
    // of its parents count. A 50 by 50 coin at 100, 100 in an unmoved room is clicked at 125, 125.
    // The object is read only before the step, as a find may remove it during the step.
    void clickAt(const Object& o) {
        const platform::Point at = o.toTop({o.w() / 2, o.h() / 2});
        platform().pointer.clickAt(at.x, at.y);
        platform().step(0);
    }

    std::function<void(Probe&)> build_;
    int builds_ = 0;
};

TEST_F(ChapterSceneTest, TheLayoutStandsUnderTheSceneRootBeforeTheBuildRuns) {
    ObjectRef seen_in_build;
    // obj throws for a name it can't find, so this lookup succeeds only if the layout is already
    // attached when the hook runs.
    build_ = [&](Probe& s) { seen_in_build = s.obj("ho_coin"); };
    enter("test.Hall");
    ASSERT_EQ(builds_, 1);
    EXPECT_TRUE(seen_in_build);
    ObjectRef container = scene().container();
    ASSERT_TRUE(container);
    // The full name is the chapter's name put before the layout's own "name", here "test" and
    // "Hall".
    EXPECT_EQ(container->fullName(), "test.Hall");
    // The raw pointers are compared, so the namespace entry must be the very container the scene
    // holds, not another object of that name.
    EXPECT_EQ(scene().ns().get("scene_root_container").asObject().get(), container.get());
    EXPECT_EQ(container->parent(), scene().ns().get("root_object").asObject().get());
    EXPECT_EQ(scene().obj("ho_coin")->parent(), scene().obj("room").get());
}

TEST_F(ChapterSceneTest, ObjectsAreFoundByNameAndColoursOnlyInTheirOwnLayout) {
    enter("test.Hall");
    Probe& s = scene();
    // obj and find differ on a missing name: obj throws an error naming the layout's file, find
    // returns an empty reference. Code that can do without the object needs find.
    EXPECT_EQ(errorOf([&] { s.obj("lamp"); }),
              "Failed getting object 'test.lamp' from layout 'Hall/Hall.layout', object not found");
    EXPECT_FALSE(s.find("lamp"));
    s.show("room", false);
    EXPECT_FALSE(s.obj("room")->visible());

    auto walk = std::make_shared<platform::Hotspot>();
    s.on(Color{"Hall", "AA0000"}, walk);
    EXPECT_EQ(s.hotspot("AA0000"), walk);
    // The colour's layout decides, even for a zoom layout in Hall's own folder: its colours can be
    // bound only from inside that zoom's body.
    EXPECT_EQ(errorOf([&] {
                  s.on(Color{"Porch", "BB0000"}, walk);
              }),
              "colour BB0000 of layout Porch bound in scene test.Hall");
    EXPECT_EQ(errorOf([&] {
                  s.on(Color{"Hall/zoomScenes/box", "CC0000"}, walk);
              }),
              "colour CC0000 of layout Hall/zoomScenes/box bound in scene test.Hall");
    // The refused call left no binding behind.
    EXPECT_EQ(s.hotspot("BB0000"), nullptr);
}

TEST_F(ChapterSceneTest, AFindFliesToTheBarOrGoesStraightIntoTheInventory) {
    struct Case {
        const char* scene;
        bool flies;
    };
    for (const Case& c : {Case{"test.Hall", true}, Case{"test.Lobby", false}}) {
        SCOPED_TRACE(c.scene);
        // The second pass needs the coin untaken again. With the variable still at 1 the Lobby
        // would be built without it, and an item left over from the Hall would spoil the count of
        // 1.
        variables().set("ho_coin_taken", 0);
        platform().inventory.remove("coin");
        build_ = [](Probe&) { ui::hopaUI::create(); };
        enter(c.scene);
        // Read after entering, so the one build expected on top of it is the find's own.
        const int builds = builds_;
        clickAt(*scene().obj("ho_coin"));
        EXPECT_EQ(variables().getNumber("ho_coin_taken"), 1);
        // The item is counted at once in both cases, even while the Hall's flight is still listed.
        EXPECT_EQ(platform().inventory.count("coin"), 1);
        EXPECT_FALSE(scene().find("ho_coin")) << "gone at once, and left out of a rebuild";
        EXPECT_EQ(itemPickupAnimation::state().flights.size(), c.flies ? 1u : 0u);
        EXPECT_EQ(builds_, builds + 1) << "a find builds the scene again";
        // The flight list is not the scene's, so the Hall's flight is dropped by hand before the
        // Lobby is expected to show 0.
        itemPickupAnimation::state().flights.clear();
    }
}

TEST_F(ChapterSceneTest, AHiddenObjectOfTheBuildGetsTheScenesFind) {
    build_ = [](Probe& s) {
        ui::hopaUI::create();
        // The ring is made in code with the keys a layout would give it. The box layout has an
        // object of the same name, but no zoom is opened here, so there is just one.
        Object& ring = game::platform().tree.create("HiddenObject", *s.container(),
                                                    platform::Table{{"name", "ho_ring"},
                                                                    {"var", "ho_ring_taken"},
                                                                    {"item", "ring"},
                                                                    {"value", 1},
                                                                    {"w", 20},
                                                                    {"h", 20},
                                                                    {"z_order", 300}});
        // The object made in code is handed to bindFind, which gives it the scene's way of taking
        // finds. For the Hall that is a flight, as checked below.
        s.bindFind(ring);
    };
    enter("test.Hall");
    clickAt(*scene().obj("ho_ring"));
    EXPECT_EQ(platform().inventory.count("ring"), 1);
    // This must be an ASSERT, since the next line indexes the list and would read past the end of
    // an empty one.
    ASSERT_EQ(itemPickupAnimation::state().flights.size(), 1u);
    EXPECT_EQ(itemPickupAnimation::state().flights[0]->added_item, "ring");
}

TEST_F(ChapterSceneTest, ASceneWithoutItsLayoutIsReportedAndNotBuilt) {
    enter("test.Porch");  // no Porch/Porch.layout
    // Attaching the layout fails before the hook is reached. The error is logged rather than
    // thrown out of enter, and the scene still becomes the current one, only with an empty
    // container.
    EXPECT_EQ(builds_, 0);
    EXPECT_TRUE(logged("scene entry point: "));
    EXPECT_TRUE(logged("chapters/test/layout/Porch/Porch.layout"));
    EXPECT_FALSE(scene().container());
}

TEST_F(ChapterSceneTest, AZoomsBodyIsItsLayoutOnThePictureAndBindsItsOwnColours) {
    zoom_scene::BodyCallback body;
    std::string error;
    bool ran = false;
    build_ = [&](Probe& s) {
        // zoom only returns a callback during the build. The lambda runs later, when that callback
        // is given a picture, so what it captures must outlive the build.
        body = s.zoom("box", [&](scenekit::ZoomBody& zoom) {
            ran = true;
            EXPECT_TRUE(zoom.obj("amp_box"));
            zoom.show("amp_box", false);
            EXPECT_FALSE(zoom.obj("amp_box")->visible());
            EXPECT_EQ(errorOf([&] { zoom.show("lid", true); }),
                      "Failed getting object 'test.lid' from layout "
                      "'Lobby/zoomScenes/box.layout', object not found");
            zoom.on(Color{"Lobby/zoomScenes/box", "CC0000"}, std::make_shared<platform::Hotspot>());
            // The rule holds the other way round too: inside a zoom the scene's own colours are
            // refused, and the message names the zoom instead of the scene.
            error = errorOf([&] { zoom.on(Color{"Lobby", "AA0000"}, nullptr); });
        });
    };
    enter("test.Lobby");  // takes its finds
    Object& picture = platform().tree.create(
        "Container", *scene().container(),
        platform::Table{{"name", "picture"}, {"x", 500}, {"y", 300}, {"w", 100}, {"h", 100}});
    // The callback is called by hand on a plain container, so the body is tested without opening a
    // zoom.
    body(picture);
    EXPECT_TRUE(ran);
    EXPECT_NE(scene().hotspot("CC0000"), nullptr);
    EXPECT_EQ(error, "colour AA0000 of layout Lobby bound in zoom Lobby/zoomScenes/box");
    Object* ring = platform().tree.find("test.ho_ring");
    ASSERT_NE(ring, nullptr);
    // Two steps up, because the zoom layout's own container stands between the ring and the
    // picture.
    EXPECT_EQ(ring->parent()->parent(), &picture);
    const int builds = builds_;
    // The take rebuilds the scene, so the ring pointer must not be used after this click.
    clickAt(*ring);
    EXPECT_EQ(platform().inventory.count("ring"), 1);
    EXPECT_EQ(builds_, builds + 1) << "the zoom's find is the scene's: a take rebuilds";
}

// A zoom named by a layout's path opens that layout, laid out in another scene's folder,
// and binds the colours it paints.
TEST_F(ChapterSceneTest, AZoomNamedByItsPathOpensThatLayout) {
    zoom_scene::BodyCallback body;
    std::string missing, bound;
    build_ = [&](Probe& s) {
        // A name with a path is used as it stands, while a bare "box" in the Lobby would mean
        // Lobby/zoomScenes/box. The error text below shows which file was opened.
        body = s.zoom("Hall/zoomScenes/box", [&](scenekit::ZoomBody& zoom) {
            missing = errorOf([&] { zoom.obj("lid"); });
            bound = errorOf([&] {
                zoom.on(Color{"Hall/zoomScenes/box", "CC0000"},
                        std::make_shared<platform::Hotspot>());
            });
        });
    };
    enter("test.Lobby");
    Object& picture = platform().tree.create("Container", *scene().container(),
                                             platform::Table{{"name", "picture"}});
    body(picture);
    EXPECT_EQ(missing,
              "Failed getting object 'test.lid' from layout 'Hall/zoomScenes/box.layout', object "
              "not found");
    // This is what errorOf returns when nothing was thrown. Since bound starts empty, a body that
    // never ran would fail here as well.
    EXPECT_EQ(bound, "(no error)");
    EXPECT_NE(scene().hotspot("CC0000"), nullptr);
}

// What the content checks listen for: each colour bound and object looked up, with the
// layout it belongs to, the scene's and the zoom's alike.
TEST_F(ChapterSceneTest, ItReportsTheColoursAndObjectsOfEachLayoutThatABuildUses) {
    std::vector<std::string> used;
    // The listener must exist before the scene is entered, because the build reports its uses as
    // it makes them. Other kinds of use are filtered out to keep the expected list exact.
    content_uses::Listening listening([&](const content_uses::Use& use) {
        if (use.kind == content_uses::Kind::color || use.kind == content_uses::Kind::object)
            used.push_back(use.layout + ":" + use.name);
    });
    zoom_scene::BodyCallback body;
    build_ = [&](Probe& s) {
        s.obj("room");
        s.find("lamp");
        s.show("room", true);
        s.on(Color{"Hall", "AA0000"}, nullptr);
        body = s.zoom("box", [](scenekit::ZoomBody& zoom) {
            zoom.find("ho_ring");
            zoom.on(Color{"Hall/zoomScenes/box", "CC0000"}, nullptr);
        });
    };
    enter("test.Hall");
    Object& picture = platform().tree.create("Container", *scene().container(),
                                             platform::Table{{"name", "picture"}});
    body(picture);
    // A lookup that finds nothing ("lamp") is reported as well, show counts as a lookup of its
    // object, and a null action still counts as a bound colour. The zoom's two uses come last
    // because its body runs only after the build.
    EXPECT_EQ(used, (std::vector<std::string>{"Hall:room", "Hall:lamp", "Hall:room", "Hall:AA0000",
                                              "Hall/zoomScenes/box:ho_ring",
                                              "Hall/zoomScenes/box:CC0000"}));
}

}  // namespace
