// The rate-me box: when a scene may offer it, both variants and the player's two answers.
#include "game/frontend/rate_me.h"
#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"

#include <gtest/gtest.h>

#include <string>

#include "support/boxes.h"
#include "support/game_test.h"

namespace {

using testing_support::CountingScene;

using platform::Value;

// A started game that stands in test.Room, with the real message-box layout and a small text file,
// so a test can trigger a box, step a frame and click what was built. Both scenes count their
// builds in builds_, which is how a test sees that a scene was reset.
class RateMeTest : public testing_support::GameTest {
protected:
    RateMeTest() {
        // The iPhone form exists for the title alone and the _FULL form for the text alone. A box
        // that looked up the wrong one of these keys could not show the expected words.
        dir_.write("data/texts/en/ui.json",
                   R"({"ui.RATEME_TITLE": "Rate us", "ui.RATEME_TEXT": "Please",
                       "ui.RATEME_REVIEW": "Review", "ui.RATEME_LATER": "Later",
                       "ui.RATEME_TITLE_IPHONE": "Rate on iPhone",
                       "ui.RATEME_TEXT_FULL": "Please, in full"})");
        testing_support::copyGameData(dir_, "ui/layout/dialogs/genericMessagebox.layout");
        for (const char* name : {"test.Room", "test.Hall"})
            game_.registerScene(name, [this] { return std::make_unique<CountingScene>(builds_); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }
    void setType(const char* type) { platform().settings.set("rate_me_type", type); }
    // Counts boxes that wait in the queue. A box leaves it once a frame has built it and the
    // player has answered, so 0 does not mean that none was ever asked for.
    std::size_t gameBoxes() { return testing_support::queuedBoxes().size(); }
    int builds_ = 0;
};

// The cases share one game, so everything a case can leave behind is put back before the next
// trigger. A link is demanded only while the maker's service is present: "system" has neither and
// shows its box, while "no link" has the service without a link and is refused.
TEST_F(RateMeTest, TriggerShowsTheChosenVariantOrExplainsWhyNot) {
    struct Case {
        const char* what;
        const char* type;
        bool rated, maker, link;
        bool system_box, game_box;
        const char* logged;
    };
    const Case cases[] = {
        {"system", "system", false, false, false, true, false, "Showing RateMe box"},
        {"game", "game", false, false, false, false, true, "Showing RateMe box"},
        {"maker with link", "game", false, true, true, false, true, "Showing RateMe box"},
        {"unknown type", "other", false, false, false, false, false,
         "undefined type of rate me box!"},
        {"rated", "system", true, false, false, false, false,
         "Aborting RateMe box at location 'test.Room', app already rated."},
        {"no link", "system", false, true, false, false, false,
         "Aborting RateMe box at location 'test.Room', no wrenfold rate-me link for this "
         "build provided"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves rateMeBoxVisible true. With a fresh state the flag checked below
        // tells only what this case did.
        ui::rateMeState() = {};
        testing_support::clearBoxes();
        // Takes down a system box that the case before may have left, as shown() would otherwise
        // still hold it. On the first pass none is up.
        platform().systemBox.pressCancel();
        // Three cases expect the same "Showing RateMe box" line, so an old one must not be found
        // in place of a new one.
        platform().log.clearRecent();
        setType(c.type);
        platform().settings.set("app_rated", c.rated ? 1 : 0);
        platform().wrenfold.setPresent(c.maker);
        platform().wrenfold.setRatingLink(c.link ? "store://rate" : "");
        ui::triggerRateMeBox("test.Room");
        EXPECT_EQ(platform().systemBox.shown().has_value(), c.system_box);
        // The visible flag goes with the system variant only: for the game's own box it stays
        // false and the queue shows the result instead.
        EXPECT_EQ(ui::rateMeState().rateMeBoxVisible, c.system_box);
        EXPECT_EQ(gameBoxes(), c.game_box ? 1u : 0u);
        EXPECT_TRUE(logged(c.logged));
    }
}

TEST_F(RateMeTest, SystemBoxShowsTheChosenKeysAndRates) {
    setType("system");
    // The platform "ios" with the idiom "mobile" gives the suffix IPHONE, hence the title key
    // ui.RATEME_TITLE_IPHONE.
    platform().device.setPlatformName("ios");
    platform().device.setIdiom("mobile");
    platform().wrenfold.setPresent(true);
    platform().wrenfold.setRatingLink("store://rate");
    ui::triggerRateMeBox("test.Room");
    // Fatal on purpose: the next line dereferences the box.
    ASSERT_TRUE(platform().systemBox.shown());
    const platform::SystemMessageBox::Box& box = *platform().systemBox.shown();
    EXPECT_EQ(box.title, "Rate on iPhone");  // the store's own key
    EXPECT_EQ(box.text, "Please, in full");  // the base key's _FULL form
    EXPECT_EQ(box.ok.title, "Review");
    EXPECT_EQ(box.cancel.title, "Later");
    // Entering test.Room has already built a scene, so the test looks at the difference and not at
    // a fixed count.
    int before = builds_;
    platform().systemBox.pressOk();
    // A frame of zero length lets waiting work run without any time passing.
    platform().step(0);
    EXPECT_EQ(platform().settings.get("app_rated"), Value(1));
    // The maker's service was made present above, so rating starts there. Without it the app still
    // counts as rated, but the service is not called.
    EXPECT_EQ(platform().wrenfold.ratingsStarted(), 1);
    EXPECT_FALSE(ui::rateMeState().rateMeBoxVisible);
    EXPECT_EQ(builds_, before + 1) << "the scene resets to its ordinary action";
    EXPECT_TRUE(logged("App rated."));
    EXPECT_FALSE(ui::canShowRateMeBox());
    enter("test.Hall");
    EXPECT_FALSE(ui::canShowRateMeBox()) << "rated: never again, anywhere";
}

// Follows the game's own box from the scene action through the queue and the built objects to both
// answers. "Later" holds for one location, while "Rate" writes app_rated.
TEST_F(RateMeTest, LaterInTheGameBoxResetsAndKeepsTheLocation) {
    setType("game");
    EXPECT_TRUE(ui::canShowRateMeBox());
    // The action's handler queues the box at once. The objects follow with the next frame, so the
    // parameters are checked first.
    ui::ratemeboxAction()->handler();
    ASSERT_EQ(gameBoxes(), 1u);
    // Held by value, so the checks do not depend on what later happens to the queue.
    ui::MessageBoxParams queued = testing_support::queuedBoxes().back();
    EXPECT_EQ(queued.type, "RateMeBox");
    EXPECT_EQ(queued.priority, 1);
    EXPECT_EQ(queued.ok_button, Value("ui.RATEME_REVIEW"));
    EXPECT_EQ(queued.title_text_key, "ui.RATEME_TITLE");
    EXPECT_EQ(queued.text_key, "ui.RATEME_TEXT_FULL");

    // The box is built as the standard box with the game's own title and text.
    platform().step(0);
    ASSERT_NE(testing_support::boxObject("label_text"), nullptr);
    EXPECT_EQ(testing_support::boxObject("label_text")->text("text_key"),
              "wrenfold.WrenfoldRateMeText");
    EXPECT_EQ(testing_support::boxObject("label_title")->text("text_key"), "RATEME_TITLE");
    int before = builds_;
    testing_support::boxObject("later_button")->click();
    platform().step(0);
    EXPECT_EQ(builds_, before + 1);
    EXPECT_FALSE(ui::isMessageBoxActive());
    // "Later" writes no setting. What keeps the box away from test.Room is the location held in
    // rateMeState().
    EXPECT_FALSE(platform().settings.has("app_rated"));
    ui::triggerRateMeBox("test.Room");
    EXPECT_TRUE(
        logged("Aborting RateMe box, trying to show it on the same location(test.Room) "
               "that the user previously chose to review later."));
    EXPECT_EQ(gameBoxes(), 0u);

    // The location is what the caller passes in: the game still stands in test.Room, yet the box
    // for test.Hall is queued and built.
    ui::triggerRateMeBox("test.Hall");
    platform().step(0);
    testing_support::boxObject("rate_button")->click();
    EXPECT_EQ(platform().settings.get("app_rated"), Value(1));
    EXPECT_EQ(platform().wrenfold.ratingsStarted(), 0) << "no maker's service";
}

// Asking changes the answer: canShowRateMeBox() notes the scene that asked. Only the last one
// counts, so Room, Room, Hall, Room gives true, false, true, true.
TEST_F(RateMeTest, SceneOffersTheBoxOnlyOnItsFirstBuild) {
    EXPECT_TRUE(ui::canShowRateMeBox());
    EXPECT_FALSE(ui::canShowRateMeBox()) << "a rebuild of the same scene";
    enter("test.Hall");
    EXPECT_TRUE(ui::canShowRateMeBox());
    enter("test.Room");
    EXPECT_TRUE(ui::canShowRateMeBox()) << "another scene ran the test in between";
    // Puts in the state by hand what an answer of "Later" in test.Hall leaves behind.
    ui::rateMeState().rateme_last_query_location = "test.Hall";
    enter("test.Hall");
    EXPECT_FALSE(ui::canShowRateMeBox()) << "put off here before";
}

// The suffix picks the text keys and the name is meant for display, and the two can differ: a
// forced store "other" keeps the suffix GOOGLE_PLAY but is named "other". With the store
// "undefined" or empty on Android, the application id decides, as with "com.a.amazon" giving
// AMAZON.
TEST_F(RateMeTest, StoreSuffixAndName) {
    struct Case {
        const char* platform_name;
        const char* idiom;
        // Without a value the device reports no store at all, which is a different input from an
        // empty name.
        std::optional<std::string> store;
        const char* app_id;
        const char* forced;  // debug_force_store
        const char* suffix;
        const char* name;
    };
    const Case cases[] = {
        {"ios", "mobile", "App Store", "com.a.b", "", "IPHONE", "App Store"},
        {"ios", "tablet", "App Store", "com.a.b", "", "IPAD", "App Store"},
        {"winrt", "mobile", "", "com.a.b", "", "WINRT_MOBILE", ""},
        {"winrt", "pc", "", "com.a.b", "", "WINRT", ""},
        {"mac", "pc", "", "com.a.b", "", "MAS", ""},
        {"android", "mobile", "undefined", "com.a.amazon", "", "AMAZON", "Amazon App Store"},
        {"android", "mobile", "", "com.a.android", "", "GOOGLE_PLAY", "Google Play Store"},
        {"android", "mobile", std::nullopt, "x", "amazon", "AMAZON", "Amazon App Store"},
        {"android", "mobile", std::nullopt, "x", "gplay", "GOOGLE_PLAY", "Google Play Store"},
        {"android", "mobile", std::nullopt, "x", "other", "GOOGLE_PLAY", "other"},
        {"linux", "pc", std::nullopt, "x", "", "LINUX", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform_name) + " " + c.idiom + " " + c.app_id + " " +
                     c.forced);
        platform().device.setPlatformName(c.platform_name);
        platform().device.setIdiom(c.idiom);
        platform().device.setStoreName(c.store);
        platform().device.setApplicationId(c.app_id);
        // Written for each case, even when empty, so a forced store does not carry over into the
        // next row.
        platform().settings.set("debug_force_store", c.forced);
        EXPECT_EQ(ui::getStoreSuffix(), c.suffix);
        EXPECT_EQ(ui::getStoreName(), c.name);
    }
}

}  // namespace
