// The pier on the game's data: the dog fence's and the cage's steps from each state, the
// restarts in the middle of them, the dog on the leash, the gangway's angle, and no save
// between the meat thrown and its step.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/foundation/objects/animator_control.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kPier = "chapter2.PierEleven";
constexpr const char* kFenceZoom = "zoomdogfence/zoom_dog_fence";
constexpr const char* kCageZoom = "zoomdogincage/zoom_dog_in_cage";
constexpr const char* kFence = "066647";
constexpr const char* kCage = "032B3E";
constexpr const char* kLock = "680000";

using Vars = std::map<std::string, double>;

class PierEleven : public testing_support::PuzzleSceneTest {
protected:
    void set(const Vars& vars) {
        for (const auto& [name, value] : vars) platform().variables.set(name, value);
    }
    double var(const std::string& name) { return platform().variables.getNumber(name); }
    // Enters the pier with the close-up standing open ("" for none), as a rebuild shows it.
    void enterWith(const std::string& zoom) {
        zoom_scene::setActiveZoomScene(zoom);
        enter(kPier);
    }
    bool bound(const std::string& color) {
        platform::Scene* scene = platform().scenes.current();
        return scene && scene->hotspot(color) && scene->hotspot(color)->handler;
    }
    // Runs the colour's action with the item selected ("" none); false when none is bound.
    bool click(const std::string& color, const std::string& item = "") {
        if (!bound(color)) return false;
        if (item.empty()) {
            platform().inventory.selectNone();
        } else {
            platform().inventory.add(item);
            platform().inventory.select(item);
        }
        platform().scenes.current()->hotspot(color)->handler();
        return true;
    }
    bool settle(double seconds = 20) {
        return until([this] { return free(); }, seconds);
    }
    platform::Object* object(const std::string& name) {
        return platform().tree.find("chapter2." + name);
    }
    double alpha(const std::string& name) {
        platform::Object* o = object(name);
        return o ? o->alpha() : -1;
    }
    // The alpha of the scene's own layout object (a close-up may name one alike).
    double sceneAlpha(const std::string& name) {
        platform::Object* layout =
            platform().scenes.current()->ns().get("scene_root_container").asObject().get();
        platform::Object* o = layout ? layout->child(name) : nullptr;
        return o ? o->alpha() : -1;
    }
};

const Vars kFenceStart = {{"pier_zdf_try_cut_fence", 0}, {"pier_zdf_meat_thrown", 0},
                          {"pier_zdf_fence_cut", 0},     {"pier_zdf_fence_removed", 0},
                          {"pier_zdf_dog_leashed", 0},   {"pier_ho_dog_on_leash", 0}};

// The fence's colour serves the first step whose variable is 0: its no-item comment, the
// item it takes (none for the pull), whether that item is used up, and what it writes.
TEST_F(PierEleven, TheFenceServesTheFirstStepNotDoneAndWritesIt) {
    struct Case {
        Vars state;
        const char* no_item;  // "" for a plain click
        const char* item;     // "" for a plain click
        bool used_up;
        const char* writes;
        bool barks;  // the barking dog shows at this opening
    };
    const Case cases[] = {
        {{},
         "COMMENT_PIER_NEED_WIRE_CUTTERS",
         "wire_cutters",
         false,
         "pier_zdf_try_cut_fence",
         false},
        {{{"pier_zdf_try_cut_fence", 1}},
         "COMMENT_PIER_THROW_MEAT",
         "meat",
         true,
         "pier_zdf_meat_thrown",
         true},
        {{{"pier_zdf_try_cut_fence", 1}, {"pier_zdf_meat_thrown", 1}},
         "COMMENT_PIER_CAN_NOW_CUT_WIRE",
         "wire_cutters",
         true,
         "pier_zdf_fence_cut",
         false},
        {{{"pier_zdf_try_cut_fence", 1}, {"pier_zdf_meat_thrown", 1}, {"pier_zdf_fence_cut", 1}},
         "",
         "",
         false,
         "pier_zdf_fence_removed",
         false},
        {{{"pier_zdf_try_cut_fence", 1},
          {"pier_zdf_meat_thrown", 1},
          {"pier_zdf_fence_cut", 1},
          {"pier_zdf_fence_removed", 1}},
         "COMMENT_PIER_NEED_DOG_LEASH",
         "dog_leash",
         true,
         "pier_zdf_dog_leashed",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writes);
        set(kFenceStart);
        set(c.state);
        enterWith(kFenceZoom);
        ASSERT_EQ(zoom_scene::activeZoomScene(), kFenceZoom);
        EXPECT_EQ(alpha("pier_fence_dog_barking__retain") > 0, c.barks);
        if (*c.item) {
            ASSERT_TRUE(click(kFence));
            EXPECT_EQ(ui::lastSaid(), std::string("chapter2.") + c.no_item);
            EXPECT_EQ(var(c.writes), 0);
            ASSERT_TRUE(click(kFence, "axe")) << "a wrong item";
            EXPECT_TRUE(platform().inventory.has("axe")) << "stays";
            EXPECT_EQ(var(c.writes), 0);
            platform().inventory.remove("axe");
        }
        ASSERT_TRUE(click(kFence, c.item));
        ASSERT_TRUE(settle());
        EXPECT_EQ(var(c.writes), 1);
        if (*c.item) {
            EXPECT_EQ(platform().inventory.has(c.item), !c.used_up);
            platform().inventory.remove(c.item, 9);
        }
    }
    // The leash was the last: the close-up has closed and the dog walks on the leash.
    EXPECT_EQ(var("pier_ho_dog_on_leash"), 1);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    EXPECT_EQ(alpha("p11_dog_on_leash__retain"), 255);
}

// The cage acts on the first of its steps not done, some at once from its build: a game
// left in the middle of one (the dog in but not fed, the door or the lock at -1) goes on at
// the next opening.
TEST_F(PierEleven, TheCageGoesOnFromEachOfItsSteps) {
    struct Case {
        const char* what;
        Vars state;  // placed, fed, door, lock, leash
        const char* click;
        Vars after;
        const char* said;
    };
    auto state = [](double placed, double fed, double door, double lock, double leash) {
        return Vars{
            {"pier_dog_placed_in_cage", placed}, {"pier_dog_fed", fed},
            {"pier_dog_cage_closed", door},      {"pier_dog_cage_locked", lock},
            {"pier_ho_dog_on_leash", leash},     {"pier_zdf_dog_leashed", leash != 0 ? 1 : 0}};
    };
    const Case cases[] = {
        {"empty", state(0, 0, 0, 0, 0), kCage, state(0, 0, 0, 0, 0),
         "COMMENT_PIER_NEED_DOG_ON_LEASH"},
        {"led in on the leash", state(0, 0, 0, 0, 1), "", state(1, 1, 0, 0, 2),
         "COMMENT_PIER_WHOS_A_GOOD_BOY"},
        {"in, not fed", state(1, 0, 0, 0, 2), "", state(1, 1, 0, 0, 2),
         "COMMENT_PIER_WHOS_A_GOOD_BOY"},
        {"the door clicked", state(1, 1, 0, 0, 2), kCage, state(1, 1, 1, 0, 2), ""},
        {"the door at -1", state(1, 1, -1, 0, 2), "", state(1, 1, 1, 0, 2), ""},
        {"the lock clicked", state(1, 1, 1, 0, 2), kLock, state(1, 1, 1, 1, 2),
         "COMMENT_DOG_LOCKED"},
        {"the cage clicked for the lock", state(1, 1, 1, 0, 2), kCage, state(1, 1, 1, 1, 2),
         "COMMENT_DOG_LOCKED"},
        {"the lock at -1", state(1, 1, 1, -1, 2), "", state(1, 1, 1, 1, 2), "COMMENT_DOG_LOCKED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set(c.state);
        enterWith(kCageZoom);
        ASSERT_EQ(zoom_scene::activeZoomScene(), kCageZoom);
        if (*c.click) {
            ASSERT_TRUE(settle());
            ASSERT_TRUE(click(c.click));
        }
        ASSERT_TRUE(settle());
        for (const auto& [name, value] : c.after) EXPECT_EQ(var(name), value) << name;
        if (*c.said) {
            EXPECT_EQ(ui::lastSaid(), std::string("chapter2.") + c.said);
        }
        EXPECT_EQ(zoom_scene::activeZoomScene(), kCageZoom) << "open until the axe is taken";
    }
    // All done: the close-up binds nothing more; with the axe taken the cage has no action.
    EXPECT_FALSE(bound(kCage));
    EXPECT_FALSE(bound(kLock));
    EXPECT_EQ(alpha("pier_cage_dog_eating__retain"), 255);
    set({{"pier_ho_axe_taken", 1}});
    enterWith("");
    EXPECT_FALSE(bound("4B205B"));
}

// The door closing at -1 fades the pier's far door in the same build, and once closed the
// crossing, the ship and the fence lead aboard.
TEST_F(PierEleven, TheFarDoorClosesWithTheCagesOwn) {
    set({{"pier_zdf_dog_leashed", 1},
         {"pier_ho_dog_on_leash", 2},
         {"pier_dog_placed_in_cage", 1},
         {"pier_dog_fed", 1},
         {"pier_dog_cage_closed", -1}});
    enterWith(kCageZoom);
    frames(10);
    const double fading = sceneAlpha("cage_door_closed");
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 255);
    EXPECT_EQ(var("pier_dog_cage_closed"), -1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(var("pier_dog_cage_closed"), 1);
    enterWith("");
    EXPECT_EQ(sceneAlpha("cage_door_closed"), 255);
    EXPECT_EQ(sceneAlpha("cage_door_opened"), 0);
    for (const char* color : {"0E6A46", "3C896B", "046380"}) EXPECT_TRUE(bound(color)) << color;
}

// A game left with the leash just put on (-1) plays it again: the close-up closes at once,
// the dog fades in on the leash, and two seconds later it walks; while it does, only the
// cage and the crossing answer among the sign, the fence, the cage and the way back.
TEST_F(PierEleven, TheLeashStepPlaysAgainAndLeavesOnlyTheCageAndTheCrossing) {
    set(kFenceStart);
    set({{"pier_zdf_try_cut_fence", 1},
         {"pier_zdf_meat_thrown", 1},
         {"pier_zdf_fence_cut", 1},
         {"pier_zdf_fence_removed", 1},
         {"pier_zdf_dog_leashed", 1},
         {"pier_ho_dog_on_leash", -1}});
    enterWith(kFenceZoom);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_TRUE(until([] { return zoom_scene::activeZoomScene().empty(); }, 0.5))
        << "the fence closes at once";
    frames(60);
    EXPECT_EQ(var("pier_ho_dog_on_leash"), -1);
    ASSERT_TRUE(settle(3));
    EXPECT_EQ(var("pier_ho_dog_on_leash"), 1);
    EXPECT_EQ(alpha("p11_dog_on_leash__retain"), 255);
    const std::map<std::string, bool> answers = {{"2F5B20", false},
                                                 {"046380", false},
                                                 {"4B205B", true},
                                                 {"FFFF00", false},
                                                 {"0E6A46", true}};
    for (int visit = 0; visit < 2; ++visit) {  // this build, and a new visit
        for (const auto& [color, answer] : answers) EXPECT_EQ(bound(color), answer) << color;
        enter(kPier);
    }
    EXPECT_EQ(alpha("p11_dog_on_leash__retain"), 255) << "on the leash again";
}

// The gangway turns by 0.0833 times the direction to the contact point, in every frame,
// whichever build made it.
TEST_F(PierEleven, TheGangwayFollowsTheContactPoint) {
    enterWith("");
    platform::Object* ship = object("ship");
    platform::Object* point = object("bridge_contact_point");
    platform::Object* bridge = object("bridge");
    ASSERT_TRUE(ship && point && bridge);
    destroyObjectAnimators(*ship);
    ship->setPosition(1080, 120);
    ASSERT_EQ(bridge->x(), 780);
    ASSERT_EQ(bridge->y(), 540);
    struct Case {
        double x, y;  // the point in the ship
        double angle;
    };
    const Case cases[] = {
        {40, 420, 0},               // level with the gangway
        {40, 760, 0.0833 * 45},     // as far below as ahead
        {40, 80, -0.0833 * 45},     // as far above
        {-300, 780, 0.0833 * 90},   // straight below
        {-640, 420, 0.0833 * 180},  // behind
    };
    for (const Case& c : cases) {
        point->setPosition(c.x, c.y);
        frames(1);
        EXPECT_NEAR(bridge->angle(), c.angle, 1e-6) << c.x << "," << c.y;
    }
    platform().scenes.reset();
    frames(2);
    bridge = object("bridge");
    point = object("bridge_contact_point");
    destroyObjectAnimators(*object("ship"));
    object("ship")->setPosition(1080, 120);
    point->setPosition(40, 760);
    frames(1);
    EXPECT_NEAR(bridge->angle(), 0.0833 * 45, 1e-6) << "the rebuilt gangway follows too";
}

// The meat leaves the inventory at the throw and its step is written two seconds after the
// dog has started eating: no save sees the one without the other.
TEST_F(PierEleven, NoSaveBetweenTheMeatThrownAndItsStep) {
    set(kFenceStart);
    set({{"pier_zdf_try_cut_fence", 1}});
    enterWith(kFenceZoom);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(kFence, "meat"));
    EXPECT_FALSE(platform().inventory.has("meat"));
    int frame = 0;
    for (; frame < 600 && var("pier_zdf_meat_thrown") == 0; ++frame) {
        ASSERT_FALSE(ui::canSyncProfile()) << "frame " << frame << " after the throw";
        frames(1);
    }
    EXPECT_EQ(var("pier_zdf_meat_thrown"), 1);
    EXPECT_GT(frame, 120) << "written two seconds after the dog began eating";
    EXPECT_TRUE(settle());
}

}  // namespace
