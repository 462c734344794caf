/*
 * Checks where a scene's background and action maps land in the object tree. The constructor
 * writes one map file, sets a build callback that makes a primary container at (30, 20) and
 * publishes both roots in the scene's namespace, then enters the room. Each test therefore starts
 * with the roots in place and with one known map, test.Room.
 */
#include "game/foundation/objects/scene_namespace.h"

#include "game/foundation/foundation_fixture.h"
#include "platform/action_map.h"

namespace foundation_test {
namespace {

class SceneNamespaceTest : public FoundationTest {
protected:
    SceneNamespaceTest() {
        dir_.write("data/actionmaps/test/Room.json",
                   R"({ "regions": [ { "color": "FE4848", "x": 0, "y": 0, "w": 50, "h": 50 } ] })");
        // Set before enterRoom(), because entering the room is what runs the callback.
        build = [this](RoomScene& scene) {
            // The scene roots as the runtime makes them: the primary root over the platform's.
            platform::Table name{{"name", "primary"}, {"x", 30}, {"y", 20}};
            platform::Object& primary = tree().create("Container", tree().sceneRoot(), name);
            scene.ns().set("parent_root_object", tree().sceneRoot().ref());
            scene.ns().set("root_object", primary.ref());
        };
        enterRoom();
    }
};

TEST_F(SceneNamespaceTest, TheBackgroundLandsOnTheScenesOwnRoot) {
    setBackground("test.Room");
    EXPECT_EQ(roomRoot()->text("image"), "test.Room");
    EXPECT_EQ(tree().sceneRoot().text("image"), "");
}

TEST_F(SceneNamespaceTest, NamedActionMapsGoUnderTheRootUnlessGivenAParent) {
    platform::ObjectRef plain = createActionMap("test.Room");
    EXPECT_EQ(plain->parent(), roomRoot());

    platform::Table params{{"parent", platform::Value(tree().root().ref())}, {"name", "amp_ui"}};
    platform::ObjectRef placed = createActionMap("test.Room", &params);
    EXPECT_EQ(placed->parent(), &tree().root());
    EXPECT_FALSE(params.has("parent")) << "the parent is consumed";

    platform::ObjectRef child = ChildActionMap("test.Room", roomRoot()->ref());
    EXPECT_EQ(child->parent(), roomRoot());
    // The root stands at (30, 20), so -30 and -20 cancel its offset and the map's regions line up
    // with the scene's own origin.
    EXPECT_EQ(child->x(), -30);
    EXPECT_EQ(child->y(), -20);
    // The point (10, 10) lies inside the file's one region, 50 by 50 from the corner.
    EXPECT_EQ(static_cast<platform::ActionMap&>(*child).colorAt({10, 10}), "FE4848");
}

TEST_F(SceneNamespaceTest, AnUnknownMapIsAnError) {
    EXPECT_NE(errorOf([] { createActionMap("test.Nowhere"); }), "(no error)");
}

}  // namespace
}  // namespace foundation_test
