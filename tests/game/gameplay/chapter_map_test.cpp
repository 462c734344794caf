// The chapter map over the fixture town: its states from opening to closed with the pause
// it holds, the spots' looks and clicks, the markers, the co-located scenes, the teleport
// bans, and the faults of names.
#include "game/gameplay/chapter_map.h"

#include <gtest/gtest.h>

#include "atlas_fixture.h"
#include "fixtures/atlas/atlas.h"
#include "game/conductor/entry_points.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hint_content.h"
#include "game/runtime/tooltips.h"
#include "platform/animator.h"
#include "support/boxes.h"
#include "support/errors.h"
#include "support/frames.h"

namespace {

namespace map = ui::map;
using platform::Object;
using testing_support::errorOf;

// Stands on the atlas chapter with three of its four places visited, so the vault is the locked
// spot. The tests open the map, let its animation run by advancing the clock, and then read the
// objects, tooltips, pause and lock that result.
class ChapterMap : public atlas_test::AtlasTest {
protected:
    ChapterMap() {
        // A scene without a spot of its own, counted to the tower. It does nothing when entered.
        game_.registerScene("atlas.TowerDlgKeeper",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        variables().set("visited_scenes", "atlas.Square,atlas.Library,atlas.Tower");
    }
    // A test's hint content may refer to variables inside that test, so it must not outlive it.
    ~ChapterMap() override { atlas::handDown(); }  // the tests' own hint content goes
    // Opens the map and waits until the opening is over: 1.5 seconds are enough for the transition
    // and for the pause to be in force. Tests that look at the opening itself call open()
    // directly.
    void openMap() {
        map::open(platform().tree.root());
        advance(1.5);
    }
    Object& spot(const std::string& name) { return *find("ui.spot_" + name); }
    // An object that does not exist counts as not shown, so a false result covers both a hidden
    // part and one that was never built.
    bool shown(const std::string& name) {
        Object* o = find("ui." + name);
        return o && o->derivedVisible();
    }
    // A text key goes before a literal text. That is why the tests expect a key for the player's
    // own spot but the finished words "Go to Library" for another. Without a tooltip the result is
    // empty.
    std::string tooltipOf(const std::string& name) {
        for (const tooltips::Tooltip& t : tooltips::state().registeredTooltips)
            if (t.target.get() == find("ui." + name))
                return t.params.text_key.empty() ? t.params.text : t.params.text_key;
        return "";
    }
    // A refused open or close makes this sound, so the growing count shows how many calls were
    // turned away.
    std::size_t unavailable() { return platform().sounds.count("ui.unavailable"); }
};

// Follows the map through opening, open, closing and gone. While it moves, the scenes are locked
// but not paused, and while it stands open they are paused but not locked. Either state left
// behind after closing would stop the game.
TEST_F(ChapterMap, OpensLockedHoldsThePauseWhileOpenAndRefusesWhileBusy) {
    enter("atlas.Square");
    // No frame has run yet, so the checks below see the state that open() itself leaves.
    map::open(platform().tree.root());
    EXPECT_TRUE(map::isOpened());
    EXPECT_TRUE(map::isMapInTransition());
    EXPECT_TRUE(platform().scenes.isLocked()) << "opening";
    EXPECT_FALSE(platform().scenes.isPaused());
    EXPECT_EQ(map::state().root->zOrder(), 600);
    // Both calls come in the middle of the opening. Each is refused with a sound, and the map goes
    // on opening undisturbed.
    map::open(platform().tree.root());
    map::close();
    EXPECT_EQ(unavailable(), 2u) << "neither while opening";
    advance(1.5);
    EXPECT_FALSE(map::isMapInTransition());
    EXPECT_FALSE(platform().scenes.isLocked()) << "open";
    EXPECT_TRUE(platform().scenes.isPaused());
    map::open(platform().tree.root());
    EXPECT_EQ(unavailable(), 3u) << "one map at a time";

    map::close();
    EXPECT_TRUE(platform().scenes.isLocked()) << "closing";
    EXPECT_FALSE(platform().scenes.isPaused());
    // The map counts as opened until the closing is over, so a new one cannot start over the old
    // one.
    EXPECT_TRUE(map::isOpened());
    advance(1.5);
    EXPECT_FALSE(map::isOpened());
    EXPECT_EQ(find("ui.mapBase_container"), nullptr);
    EXPECT_FALSE(platform().scenes.isLocked());
    // open() has been called three times by now, though just one call produced a map. closes
    // stands at 1 after two calls, as the one during the opening is not counted.
    EXPECT_EQ(map::state().opens, 3);
    EXPECT_EQ(map::state().closes, 1);
    map::close();
    EXPECT_EQ(unavailable(), 4u) << "nothing to close";

    enter("bar.Porch");
    map::open(platform().tree.root());
    EXPECT_FALSE(map::isOpened()) << "a chapter without a map layout";
    EXPECT_EQ(unavailable(), 5u);
}

// The map can vanish without close() when its parent is destroyed. The pause must then be given
// back all the same, or the scene would stay stopped with nothing on screen to end it.
TEST_F(ChapterMap, AMapGoneWithItsParentGivesThePauseBack) {
    enter("atlas.Square");
    Object& holder = platform().tree.create("Container", platform().tree.root());
    map::open(holder);
    advance(1.5);
    ASSERT_TRUE(platform().scenes.isPaused());
    holder.destroy();
    // Lets a few frames pass before the state is read.
    advance(0.1);
    EXPECT_FALSE(map::isOpened());
    EXPECT_FALSE(platform().scenes.isPaused());
    map::open(platform().tree.root());
    EXPECT_TRUE(map::isOpened()) << "a new map opens";
}

// A visited spot shows its plate and an unvisited one its lock. Clicks are then tried on the
// vault, on the player's own spot and on the library, and only the last may change the scene.
TEST_F(ChapterMap, VisitedSpotsTeleportTheOthersOnlyWobble) {
    enter("atlas.Square");
    openMap();
    EXPECT_TRUE(shown("spot_Library_plate"));
    EXPECT_FALSE(shown("spot_Library_lock"));
    EXPECT_TRUE(shown("spot_Vault_lock"));
    EXPECT_FALSE(shown("spot_Vault_plate"));
    EXPECT_EQ(find("ui.spot_Library_name")->text("text_key"), "ui.SCENE_NAME_LIBRARY");
    EXPECT_EQ(find("ui.mapBase_label_chapter_title")->text("text_key"), "ui.SCENE_NAME_CHAPTER4")
        << "the fourth chapter with a map, after the game's three";
    EXPECT_EQ(tooltipOf("spot_Square_plate"), "ui.MAP_TOOLTIP_YOU_ARE_HERE");
    EXPECT_EQ(find("ui.spot_Square_plate")->text("hover_image"), "ui.map/name_plate");
    EXPECT_EQ(tooltipOf("spot_Library_plate"), "Go to Library");
    EXPECT_TRUE(shown("spot_Square_here"));
    EXPECT_TRUE(shown("spot_Library_objective"));

    Object& lock = *find("ui.spot_Vault_lock");
    lock.click();
    EXPECT_TRUE(platform::isAnimating(lock));
    // Without the guard a second animation would run on the same lock. The count of animators
    // stays at 1.
    lock.click();  // the wobble still runs: nothing more
    EXPECT_EQ(platform::animatorsOf(lock).size(), 1u);
    // The wobble gets time to finish before the next click.
    advance(1);
    find("ui.spot_Square_plate")->click();
    EXPECT_EQ(platform().scenes.currentName(), "atlas.Square");
    EXPECT_TRUE(map::isOpened()) << "neither the vault nor the player's own spot teleports";

    find("ui.spot_Library_plate")->click();
    // Two seconds cover both the closing of the map and the change of scene. After that neither
    // the pause nor the lock may be left over.
    advance(2);
    EXPECT_EQ(platform().scenes.currentName(), "atlas.Library");
    EXPECT_FALSE(map::isOpened());
    EXPECT_FALSE(platform().scenes.isPaused());
    EXPECT_FALSE(platform().scenes.isLocked());
}

// A ban takes out single spots, and the switch takes out all teleports at once. In both cases only
// the reaction goes, and the plate keeps its name.
TEST_F(ChapterMap, BannedSpotsAndSpotsWhileTeleportsAreOffReactToNothing) {
    struct Case {
        const char* what;
        std::string banned;
        int teleports;
        bool library_reacts;
        bool tower_reacts;
    };
    const std::vector<Case> cases{
        {"nothing banned", "", 1, true, true},
        {"a ban in other letter cases", "ATLAS.library", 1, false, true},
        {"teleports off", "", 0, false, false},
    };
    enter("atlas.Square");
    for (const Case& c : cases) {
        // Both variables are written before the map opens and in every case, so nothing is
        // inherited from the row before.
        variables().set("map_banned_scenes", c.banned);
        variables().set("map_teleportation_enabled", c.teleports);
        openMap();
        // A plate reacts when it can be hit at all, so no click is needed and the map stays open
        // for the other checks.
        auto reacts = [this](const char* plate) {
            return find(plate)->hitTest() == platform::HitTest::Enabled;
        };
        EXPECT_EQ(reacts("ui.spot_Library_plate"), c.library_reacts) << c.what;
        EXPECT_EQ(reacts("ui.spot_Tower_plate"), c.tower_reacts) << c.what;
        EXPECT_EQ(find("ui.spot_Library_name")->text("text_key"), "ui.SCENE_NAME_LIBRARY")
            << c.what << ": the name stays";
        // The map must be gone before the next case, since a second open would be refused.
        map::close();
        advance(1.5);
    }
}

// The player stands in a dialogue that belongs to the tower, inside a puzzle, and the hint names
// that same dialogue as the next objective. The map must lead both back to the tower's spot, and
// must ask before it leaves the puzzle.
TEST_F(ChapterMap, InACoLocatedSceneItsMainSpotIsTheCurrentOneAndAPuzzleAsksFirst) {
    int queries = 0;
    // The chapter's hints are replaced by one that counts how often it is asked and always answers
    // TowerDlgKeeper. It holds a reference to the local counter.
    hint::setChapterHintContent(
        "atlas", {{{"Tower", {}}}, {{"GH_test", [&queries]() -> std::optional<hint::GuidedAnswer> {
                                         ++queries;
                                         return hint::GuidedAnswer{std::string("TowerDlgKeeper")};
                                     }}}});
    enter("atlas.TowerDlgKeeper");
    testing_support::standInMinigameFrame(true);
    openMap();
    EXPECT_EQ(map::state().current_map_scene, "Tower");
    EXPECT_EQ(tooltipOf("spot_Tower_plate"), "ui.MAP_TOOLTIP_YOU_ARE_HERE");
    EXPECT_FALSE(shown("spot_Tower_here")) << "the dialogue has no spot of its own";
    EXPECT_TRUE(shown("spot_Tower_objective")) << "an objective in a co-located scene";
    // One opening of the map asks for the objective once, not once per spot.
    EXPECT_EQ(queries, 1);

    find("ui.spot_Library_plate")->click();
    // The question is only queued at this point, as no frame has run since the click.
    EXPECT_EQ(ui::activeMessageBoxType(), "");
    ASSERT_EQ(testing_support::queuedBoxes().size(), 1u);
    EXPECT_EQ(testing_support::queuedBoxes()[0].text_key, "ui.HOPA_MINIGAME_BACK_CONFIRMATION");
    EXPECT_TRUE(map::isOpened()) << "nothing before the answer";
    // Answers through the queued parameters directly, without building the box and clicking in it.
    testing_support::queuedBoxes()[0].yes_button.call();
    advance(2);
    EXPECT_EQ(platform().scenes.currentName(), "atlas.Library");

    // Takes back the puzzle and the old question, so the second opening starts clean.
    testing_support::standInMinigameFrame(false);
    testing_support::clearBoxes();
    variables().set("map_objectives_enabled", 0);
    openMap();
    EXPECT_EQ(queries, 1) << "no objective marker, no query";
}

// The bans are one text, with the names joined by commas. Adding appends at the end and skips a
// name already held, and removing closes the gap without touching the order: "a.B,c.D,e.F" without
// "C.d" becomes "a.B,e.F".
TEST_F(ChapterMap, TeleportBansKeepTheirOrderAndIgnoreCase) {
    struct Case {
        const char* what;
        std::string before;
        std::function<void()> change;
        std::string after;
    };
    const std::vector<Case> cases{
        {"a first ban", "", [] { map::disableSceneTeleportation("chapter3.PrisonCell"); },
         "chapter3.PrisonCell"},
        {"a ban already held, in other cases", "chapter3.PrisonCell",
         [] { map::disableSceneTeleportation("CHAPTER3.prisoncell"); }, "chapter3.PrisonCell"},
        {"a second ban", "a.B", [] { map::disableSceneTeleportation("c.D"); }, "a.B,c.D"},
        {"the middle one of three", "a.B,c.D,e.F", [] { map::reenableSceneTeleportation("C.d"); },
         "a.B,e.F"},
        {"the only one", "a.B", [] { map::reenableSceneTeleportation("a.B"); }, ""},
        {"one not banned", "a.B", [] { map::reenableSceneTeleportation("x.Y"); }, "a.B"},
    };
    for (const Case& c : cases) {
        // Each case starts from a whole list of its own, so the rows do not depend on each other.
        variables().set("map_banned_scenes", c.before);
        c.change();
        EXPECT_EQ(variables().getText("map_banned_scenes"), c.after) << c.what;
    }
    // The global switch has its own pair of calls and is read back by itself.
    map::disableGlobalTeleportation();
    EXPECT_TRUE(map::isGlobalTeleportationDisabled());
    map::enableGlobalTeleportation();
    EXPECT_FALSE(map::isGlobalTeleportationDisabled());
    // A name without a chapter is refused even when it is merely asked about.
    EXPECT_EQ(errorOf([] { map::isSceneTeleportationDisabled("PrisonCell"); }),
              "chapter_scene_name not in chapter.scene format, got: PrisonCell");
    // A comma inside a name would read back as two bans, so it is rejected before anything is
    // stored.
    EXPECT_EQ(errorOf([] { map::disableSceneTeleportation("a.B,c.D"); }),
              "malformed chapter_scene_name, got: a.B,c.D");
}

// A co-located scene leads to the main scene whose spot stands for it. No value means that the
// scene has no such parent: it is a main scene itself, belongs to another chapter or is unknown.
TEST_F(ChapterMap, CoLocatedScenesCountForTheirMainSpot) {
    struct Case {
        const char* scene;
        // Here letter case counts, unlike with the bans: "chapter1.riversideminigame" finds
        // nothing.
        std::optional<std::string> parent;
    };
    const std::vector<Case> cases{
        {"chapter1.RiversideMinigame", "Riverside"},
        {"chapter1.MurderSceneGetawayCinematic", "MurderScene"},
        {"chapter3.TrophyRoomChemistryTable", "TrophyRoom"},
        {"chapter1.Riverside", std::nullopt},
        {"chapter1.riversideminigame", std::nullopt},
        {"chapter2.RiversideMinigame", std::nullopt},
        {"nochapter.Anything", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(map::getColocationParent(c.scene), c.parent) << c.scene;
    EXPECT_EQ(errorOf([] { map::getColocationParent("Riverside"); }),
              "chapter_scene_name not in chapter.scene format, got: Riverside");
    EXPECT_EQ(map::chapterMapName("chapter1"), "mapChapter1");
    // The chapter is brought to a capital followed by small letters, so "ATLAS" gives "mapAtlas".
    EXPECT_EQ(map::chapterMapName("ATLAS"), "mapAtlas");

    EXPECT_FALSE(map::areAllMapScenesUnlocked());
    // Builds the list of visited scenes from the table itself, as chapter.scene joined by commas,
    // so the check still holds when the table grows.
    std::string all;
    for (const map::MapChapter& chapter : map::getColocationsTable())
        for (const map::MainMapScene& main : chapter.scenes)
            all += (all.empty() ? "" : ",") + chapter.chapter + "." + main.scene;
    variables().set("visited_scenes", all);
    EXPECT_TRUE(map::areAllMapScenesUnlocked());
}

// The button marks every main scene as visited and brings the map up again, so that the spots are
// built with their new looks. Once everything is unlocked, the new map no longer offers it.
TEST_F(ChapterMap, TheDevelopersUnlockAllMarksEveryMainSceneAndOpensAgain) {
    // Set before the map opens, which is when the button is shown or left out.
    platform().settings.set("developer_mode", 1);
    enter("atlas.Square");
    openMap();
    ASSERT_TRUE(shown("mapBase_debug_btn_unlockAll"));
    find("ui.mapBase_debug_btn_unlockAll")->click();
    EXPECT_TRUE(map::areAllMapScenesUnlocked());
    EXPECT_EQ(variables().getNumber("debug_map_areas_unlocked"), 1);
    // Time for the map to come up again after the click.
    advance(1.5);
    EXPECT_TRUE(map::isOpened());
    EXPECT_TRUE(shown("spot_Vault_plate"));
    EXPECT_FALSE(shown("mapBase_debug_btn_unlockAll"));
    EXPECT_TRUE(shown("mapBase_btn_chapter_previous"));
    EXPECT_TRUE(find("ui.mapBase_btn_chapter_previous")->enabled());
    EXPECT_FALSE(find("ui.mapBase_btn_chapter_next")->enabled()) << "the last chapter";
}

// A chapter map layout written for the case, attached on a running game.
class MapLayouts : public testing_support::GameTest {
protected:
    // A running game is enough here, as the map is attached straight to the tree and no chapter
    // scene is needed.
    MapLayouts() {
        game::installEntryPoints();
        platform().start();
    }
    // Wraps one spot in the smallest layout that has a scenes_container, writes it to the game's
    // data under a fixed name and attaches it. The result is the text of the error, or "(no
    // error)" when the layout is accepted. Each call writes the file anew.
    std::string faultOf(const std::string& spot_json) {
        dir_.write("data/ui/layout/map/mapFaulty.layout",
                   R"({"name": "mapFaulty", "objects": [{"type": "Container", "name": )"
                   R"("scenes_container", "children": [)" +
                       spot_json + "]}]}");
        return errorOf([this] { map::attachChapterMap(platform().tree.root(), "mapFaulty"); });
    }
};

// Builds spots from ready-made pieces and leaves out one piece per case, so the error can only
// name that one. The last case has every piece and must pass.
TEST_F(MapLayouts, ASpotThatLacksAPartIsNamedInTheError) {
    // A complete locked look: a button, and the marker for an objective. It has no marker for the
    // player's own place.
    const std::string locked_look =
        R"({"type": "Container", "tag": "locked", "children": [)"
        R"({"type": "ImageButton"}, {"type": "ImageBox", "tag": "indicator_objective"}]})";
    // Wraps whatever parts a case hands over, so that each one can be missing in turn.
    auto unlocked_look = [](const std::string& parts) {
        return R"({"type": "Container", "tag": "unlocked", "children": [)" + parts + "]}";
    };
    // The plate needs a label inside it. A case below gives the button without one, to get the
    // error about the label rather than about the container.
    const std::string plate =
        R"({"type": "ImageButton", "tag": "label_container", "children": [{"type": "Label"}]})";
    const std::string objective = R"({"type": "ImageBox", "tag": "indicator_objective"})";
    const std::string here = R"({"type": "ImageBox", "tag": "indicator_here"})";
    // The tag of a spot carries its scene as chapter.scene. "Seen" alone has no chapter and fails,
    // although its look is complete.
    auto spot = [](const std::string& tag, const std::string& looks) {
        return R"({"type": "Container", "tag": ")" + tag + R"(", "children": [)" + looks + "]}";
    };
    // Decides which look is examined: a.Seen is visited and needs the unlocked parts, while
    // a.Hidden is not and needs the locked ones.
    variables().set("visited_scenes", "a.Seen");
    struct Case {
        std::string spot;
        std::string fault;
    };
    const std::vector<Case> cases{
        {spot("Seen", locked_look), "tag must contain chapter.scene, but got only: Seen"},
        {spot("a.Hidden",
              R"({"type": "Container", "tag": "locked", "children": [)" + objective + "]}"),
         "ImageButton not found."},
        {spot("a.Hidden", R"({"type": "Container", "tag": "locked", "children": [)"
                          R"({"type": "ImageButton"}]})"),
         "indicator_objective not found."},
        {spot("a.Seen", unlocked_look(objective + "," + here)), "label_container not found."},
        {spot("a.Seen", unlocked_look(R"({"type": "ImageButton", "tag": "label_container"},)" +
                                      objective + "," + here)),
         "label object not found."},
        {spot("a.Seen", unlocked_look(plate + "," + here)), "indicator_objective not found."},
        {spot("a.Seen", unlocked_look(plate + "," + objective)), "indicator_here not found."},
        {spot("a.Seen", unlocked_look(plate + "," + objective + "," + here) + "," + locked_look),
         "(no error)"},
    };
    // The layout text is printed with a failure, as the cases have no names of their own.
    for (const Case& c : cases) EXPECT_EQ(faultOf(c.spot), c.fault) << c.spot;
}

}  // namespace
