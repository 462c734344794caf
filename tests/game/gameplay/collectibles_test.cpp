// Collectibles: placing and taking one, the records kept in taking order, the flash that
// ends in the take's callback list, and the faults of a scene's call.
#include "game/gameplay/collectibles.h"

#include <gtest/gtest.h>

#include "atlas_fixture.h"
#include "game/core/listener.h"
#include "platform/error.h"

namespace {

using atlas_test::AtlasTest;
using collectibles::TakenCollectible;
using platform::Value;
using testing_support::errorOf;

// Registers a listener for the taken event as soon as a test is built, so each announcement a test
// causes is kept in order. The two lists grow together, one entry per announcement, which lets a
// test tell the moment of recording from the moment of announcing.
class Collectibles : public AtlasTest {
protected:
    Collectibles() {
        listener::register_(listener::eventLists(), "onCollectibleItemTaken",
                            [this](const Value& param) {
                                taken.emplace_back(param.asTable()->get("id").asText());
                                // Read inside the callback on purpose: the count is already 1 at
                                // the first announcement, so a listener can rely on the new record
                                // being there.
                                counts.push_back(collectibles::getTakenCollectiblesCount());
                                return Value();
                            });
    }
    std::vector<std::string> taken;
    std::vector<int> counts;
};

TEST_F(Collectibles, ATakeIsRecordedAtTheClickAndAnnouncedAfterTheFlash) {
    enter("atlas.Square");
    platform::ObjectRef img = find("atlas.collectible_stage")->ref();
    EXPECT_EQ(img->x(), 120) << "placed at its position text";
    EXPECT_EQ(img->y(), 640);
    img->click();
    EXPECT_TRUE(collectibles::isCollectibleTaken("atlas.stage/collectible_stage"))
        << "recorded before the flash";
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(platform().sounds.count(collectibles::kTakeSound), 1u);
    img->click();  // during the flash: nothing more
    // Runs past the end of the flash. The single entry expected in the list also shows that the
    // second click caused no second announcement.
    advance(2);
    EXPECT_EQ(taken, std::vector<std::string>{"atlas.stage/collectible_stage"});
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_FALSE(img.exists()) << "faded out and gone";

    platform().scenes.reset();
    // A step of no time lets the reset go through without moving any animation on.
    platform().step(0);
    EXPECT_EQ(find("atlas.collectible_stage"), nullptr) << "not placed again";
    // All needed parameters are present here, so the empty result comes from the taken record and
    // not from a refusal. The image is given without the scene's name, while the record's id
    // carries it: "stage/collectible_stage" is looked up as "atlas.stage/collectible_stage".
    EXPECT_EQ(collectibles::handleCollectibleItem({.image = "stage/collectible_stage",
                                                   .position = "1,2",
                                                   .parent = &platform().tree.root()}),
              std::nullopt);
}

TEST_F(Collectibles, RecordsKeepTheTakingOrderAndTheirSlots) {
    EXPECT_TRUE(collectibles::getTakenUnslottedCollectibleIds().empty());
    // The last two ids differ only in the capital S, and both calls must return true as first
    // takings.
    for (const char* id : {"chapter3.garden/collectible_garden", "chapter1.stage/collectible_stage",
                           "chapter1.Stage/collectible_stage"})
        EXPECT_TRUE(collectibles::recordCollectibleTaken(id)) << "ids compare exactly: " << id;
    // A repeated id returns false and logs a warning instead of throwing. The list compared below
    // still has three entries, so the duplicate adds nothing and moves nothing.
    EXPECT_FALSE(collectibles::recordCollectibleTaken("chapter1.stage/collectible_stage"));
    EXPECT_TRUE(
        logged("WARNING: collectible item chapter1.stage/collectible_stage was already "
               "taken!"));
    collectibles::markCollectibleSlotted("chapter1.stage/collectible_stage");
    const std::vector<TakenCollectible> expected{{"chapter3.garden/collectible_garden", 0},
                                                 {"chapter1.stage/collectible_stage", 1},
                                                 {"chapter1.Stage/collectible_stage", 0}};
    std::vector<TakenCollectible> data = collectibles::getTakenCollectiblesData();
    EXPECT_EQ(data, expected);
    data[0].slotted = 1;  // a copy: nothing stored changes
    // The filter drops the slotted middle entry and keeps the taking order of the rest. The garden
    // is still listed although its copy was set to slotted just above.
    EXPECT_EQ(collectibles::getTakenUnslottedCollectibleIds(),
              (std::vector<std::string>{"chapter3.garden/collectible_garden",
                                        "chapter1.Stage/collectible_stage"}));
    // Unlike a repeated take, slotting an id that was never taken is an error.
    EXPECT_EQ(errorOf([] { collectibles::markCollectibleSlotted("chapter1.x/none"); }),
              "markCollectibleSlotted failed; collectible not found: chapter1.x/none");
    // Text that cannot be parsed counts as no records, so a damaged variable gives 0 and no error.
    variables().set(collectibles::kVariable, "{broken");
    EXPECT_EQ(collectibles::getTakenCollectiblesCount(), 0);
}

TEST_F(Collectibles, AScenesCallNeedsItsImagePositionAndParent) {
    enter("atlas.Square");
    platform::Object& parent = *find("atlas.container_collectible_stage");
    struct Case {
        const char* what;
        collectibles::CollectibleParams params;
    };
    // A position comes either as text or as both x and y. The "only x" case shows that half a pair
    // is treated like no position at all, with the same message as a missing image or parent.
    const std::vector<Case> cases{
        {"no image", {.image = "", .position = "1,2", .parent = &parent}},
        {"no position", {.image = "office/collectible_office", .parent = &parent}},
        {"only x", {.image = "office/collectible_office", .x = 5, .parent = &parent}},
        {"no parent", {.image = "office/collectible_office", .position = "1,2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&c] { collectibles::handleCollectibleItem(c.params); }),
                  "handleCollectibleItem: missing one or more essential param(s).")
            << c.what;
    // A position that is present but malformed gets its own message, which quotes the text.
    EXPECT_EQ(
        errorOf([&parent] {
            collectibles::handleCollectibleItem(
                {.image = "office/collectible_office", .position = "12;5", .parent = &parent});
        }),
        "handleCollectibleItem: position must be two numbers \"x,y\", got: 12;5");
    // Set before the placing, because the scale checked below is expected on the object that this
    // call creates.
    platform().device.setIdiom("mobile");
    auto placed = collectibles::handleCollectibleItem(
        {.image = "office/collectible_office", .x = 10, .y = 20, .parent = &parent});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->img->x(), 10);
    EXPECT_EQ(placed->amp->scaleX(), 1.8) << "a larger target for fingers";
}

}  // namespace
