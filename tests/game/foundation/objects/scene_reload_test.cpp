#include "game/foundation/objects/scene_reload.h"

#include <gtest/gtest.h>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;

class SceneReload : public FoundationTest {};

TEST_F(SceneReload, AReloadRebuildsTheScene) {
    int builds = 0;
    build = [&](RoomScene&) { ++builds; };
    enterRoom();
    Table p{{"name", "note"}};
    ObjectRef note = Container(p);
    reload(0.2);
    advance(0.5);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(note.exists());  // a scene change: what the scene built goes
    reload(0);                    // through switchSceneEx: no fade at all
    game::platform().step(0);
    EXPECT_FALSE(game::platform().scenes.inTransition());
    EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace foundation_test
