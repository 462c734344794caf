/*
 * Exercises the generators that turn options into scene actions: walks, comments, item branches,
 * takes, setters, locks and dialogues. An action carries a cursor, a rule for held items and a
 * handler. Tests either call the handler directly or bind the action to a colour and click it, and
 * the click adds the platform's treatment of the selected item around the handler. Sounds,
 * inventory, variables and spoken lines persist through a test, so later checks build on earlier
 * steps unless the test clears them.
 */
#include "game/scenekit/scene_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/state/var_stash.h"
#include "game/foundation/state/vars.h"
#include "game/frontend/message_box.h"
#include "game/runtime/say.h"
#include "support/boxes.h"

namespace {

using platform::Table;
using platform::tbl;
using platform::Value;
using testing_support::advance;
using testing_support::errorOf;

class SceneActionsTest : public foundation_test::FoundationTest {
protected:
    SceneActionsTest() {
        vars::declareGameWide();
        // The factory reads `build` when a scene is made, so a hook set later in a test body still
        // reaches scenes entered after that.
        for (const char* name : {"test.Riverside", "test.LockMinigame"})
            game_.registerScene(
                name, [this] { return std::make_unique<foundation_test::RoomScene>(build); });
        enterRoom();
    }
    // Binds the action to FF0000 of the current scene and clicks it through the platform.
    bool click(std::shared_ptr<platform::Hotspot> action) {
        // The same colour is used for each click, so the newest action is the one that runs. A
        // null action leaves the colour inert and the result is false.
        bindColorHotspot("FF0000", std::move(action));
        return platform().runHotspot("FF0000");
    }
    void hold(const std::string& item) {
        platform().inventory.add(item);
        platform().inventory.select(item);
    }
    platform::Variables& variables() { return platform().variables; }
    const std::vector<std::string>& said() { return ui::sayState().said; }
    // A running total over the whole test, not the plays since the last check.
    std::size_t plays(const std::string& sound) { return platform().sounds.count(sound); }
};

// The second argument of genSwitch may be a sound name, a table of options or nil. With no cursor
// given, the scene decides it: Riverside gets "walk" and LockMinigame gets "minigame".
TEST_F(SceneActionsTest, WalksTakeTheirCursorItemsAndFadeFromTheOptions) {
    struct Case {
        std::string scene;
        Value extra;
        std::string cursor;
        int allow_items;
        bool keeps;           // the handler returns true
        double still_fading;  // after this many seconds the switch still runs
    };
    // The third and fourth rows reach the same cursor by different routes. Asked for as an option,
    // "minigame" sets allow_items to 1 and the handler returns true; derived from the scene it
    // leaves 0 and false.
    const std::vector<Case> cases = {
        {"Riverside", "ui.steps_concrete", "walk", 0, false, 0.2},
        {"test.Riverside", tbl({{"cursor", "talk"}}), "talk", 0, false, 0.2},
        {"Riverside", tbl({{"cursor", "minigame"}}), "minigame", 1, true, 0.2},
        {"LockMinigame", Value(), "minigame", 0, false, 0.2},
        {"Riverside", tbl({{"fade_time", 2}}), "walk", 0, false, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + " " + c.cursor);
        // The previous case ended in its target scene, so each one starts by going back.
        enterRoom();
        SceneActionPtr walk = genSwitch(c.scene, c.extra);
        EXPECT_EQ(walk->cursor, c.cursor);
        EXPECT_EQ(walk->allow_items, c.allow_items);
        EXPECT_EQ(walk->is_itemaction, c.allow_items != 0);
        // Without a dot, find gives npos and adding 1 wraps to 0, which keeps the whole name;
        // "test.Riverside" is cut at 5 and gives "Riverside".
        std::string target = c.scene.substr(c.scene.find('.') + 1);
        EXPECT_EQ(walk->scene_name, "test_" + target);
        EXPECT_EQ(walk->handler(), c.keeps);
        // A fade_time of 2 must still be running at 1.5 seconds. The further 2.5 seconds bring
        // that case to 4 and the others to 2.7, past the end of their fades.
        advance(c.still_fading);
        EXPECT_TRUE(platform().scenes.inTransition());
        advance(2.5);
        EXPECT_EQ(platform().scenes.currentName(), "test." + target);
    }
    // Only the first row names this sound, so five walks play it once.
    EXPECT_EQ(plays("ui.steps_concrete"), 1u);
    // A name qualified with another chapter keeps its chapter instead of landing in this
    // chapter's scene of the same name.
    enterRoom();
    EXPECT_EQ(genSwitch("chapter2.Riverside", Value())->scene_name, "chapter2_Riverside");
}

// On a mobile device, a walk in a scene with poj_ui set puts up an arrow instead of switching, and
// the click on that arrow makes the switch.
TEST_F(SceneActionsTest, ATouchWalkInAPojSceneAsksForConfirmation) {
    platform::Table map{
        {"name", "amp"},
        {"regions",
         tbl({tbl({{"color", "FFFF00"}, {"x", 0}, {"y", 900}, {"w", 400}, {"h", 100}})})}};
    tree().create("ActionMap", *roomRoot(), map);
    platform().scenes.current()->hooks.poj_ui = true;
    SceneActionPtr walk = genSwitch("Riverside");
    walk->handler();  // on "pc" the flag does nothing
    advance(1);
    EXPECT_EQ(platform().scenes.currentName(), "test.Riverside");

    // The action map and the flag belonged to the room that was left, so both are set up again.
    enterRoom();
    tree().create("ActionMap", *roomRoot(), map);
    platform().scenes.current()->hooks.poj_ui = true;
    platform().device.setIdiom("mobile");
    // This walk was made while the device was still "pc". It asks for confirmation all the same,
    // so device and flag are looked at when the handler runs, not when the action is made.
    walk->handler();
    walk->handler();  // a second tap replaces the arrow
    platform::Object* arrow = tree().find("test.mobile_poj_exit_confirmation_arrow");
    ASSERT_NE(arrow, nullptr);
    // The glow pulses once: half a period of a sine, up to full alpha and back to nothing.
    platform::Object* glow = nullptr;
    for (const auto& child : arrow->children())
        if (child->text("image") == "ui.gui/cursor_walk_s_add") glow = child.get();
    ASSERT_NE(glow, nullptr);
    // The pulse lasts 0.5 seconds: at 0.25 the sine is at its peak, 255, and at 0.5 it is back at
    // 0, each within 5.
    advance(0.25);
    EXPECT_NEAR(glow->alpha(), 255, 5);
    advance(0.25);
    EXPECT_NEAR(glow->alpha(), 0, 5);
    advance(0.5);
    // A full second after the taps the room is still current, so neither tap switched.
    EXPECT_EQ(platform().scenes.currentName(), "test.Room");
    // The region's centre is x 0 + 400 / 2 = 200 and y 900 + 100 / 2 = 950. The arrow is centred
    // on it sideways, while its y is the root's height less 950, with no half height taken off.
    EXPECT_EQ(arrow->x(), 200 - arrow->w() / 2);
    EXPECT_EQ(arrow->y(), roomRoot()->h() - 950);
    arrow->raise("Click");
    advance(1);
    EXPECT_EQ(platform().scenes.currentName(), "test.Riverside");
}

// A generator writes missing options into the very table it is given. Passing one table to several
// generators therefore hands on the first one's choices, which matters when they would pick
// different cursors.
TEST_F(SceneActionsTest, OptionsAreCompletedInPlaceAndReachTheNextGenerator) {
    Value extra = tbl({{"sound", "ui.creak"}});
    genSay("test.NOTE", extra);
    const Table& t = *extra.asTable();
    EXPECT_EQ(t.get("cursor").asText(), "info");
    EXPECT_EQ(t.get("fade_time").asNumber(), 0.5);
    EXPECT_EQ(t.get("rollover").asText(), "");
    // The second generator finds the first one's cursor already there.
    EXPECT_EQ(genExecute(nullptr, {}, extra)->cursor, "info");
    // "none" is how a caller asks for no cursor; the action then holds an empty string.
    EXPECT_EQ(genExecute(nullptr, {}, tbl({{"cursor", "none"}}))->cursor, "");
    // The range is checked while the action is being made, before any click.
    EXPECT_EQ(errorOf([] {
                  genMultiple({}, tbl({{"allow_items", 3}}));
              }),
              "allow_items must be 0, 1 or 2, not 3");
}

// With allow_items 1, a true result keeps the item selected and a nil result drops it. The rope is
// held once and must survive the first click for the second to have something to drop.
TEST_F(SceneActionsTest, TheHandlerResultDecidesTheSelection) {
    auto returns = [](Value result) {
        return genExecute([result](const Value&) { return result; }, {}, tbl({{"allow_items", 1}}));
    };
    hold("rope");
    click(returns(true));
    EXPECT_EQ(platform().inventory.selected(), "rope");
    click(returns(Value()));
    EXPECT_EQ(platform().inventory.selected(), "");
    // allow_items 2 keeps the selection whatever the handlers return.
    hold("rope");
    // The inner action has allow_items 1 and returns false, which alone would drop the rope; the
    // outer action's 2 is what counts.
    click(genMultiple({returns(false)}, tbl({{"allow_items", 2}})));
    EXPECT_EQ(platform().inventory.selected(), "rope");
    // An action that takes no items drops the selection without running.
    int runs = 0;
    // The rope must still be selected here: it is what turns this click into a mere deselection.
    click(genExecute([&runs](const Value&) { return Value(++runs); }));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(platform().inventory.selected(), "");
}

TEST_F(SceneActionsTest, ListsRunInOrderSkippingEmptyElements) {
    std::string order;
    auto step = [&order](const char* mark) {
        return genExecute([&order, mark](const Value&) {
            order += mark;
            return Value();
        });
    };
    // An action with no handler. A list passes over it just as over a null element, whereas an
    // item branch raises an error for it.
    auto empty = std::make_shared<SceneAction>();
    EXPECT_FALSE(genMultiple({step("a"), nullptr, empty, step("b")})->handler());
    EXPECT_EQ(order, "ab");
    // A false condition still gives an action, not null, but one with no cursor and no effect. The
    // true one is never run, so `order` stays "ab".
    SceneActionPtr when = genCondition(false, {step("c")});
    EXPECT_EQ(when->cursor, "");
    EXPECT_FALSE(when->handler());
    EXPECT_EQ(genCondition(true, {step("d")})->cursor, "look");
    EXPECT_EQ(order, "ab");
}

TEST_F(SceneActionsTest, ACommentOfNothingLeavesItsColourInert) {
    EXPECT_EQ(genSay(Value()), nullptr);
    EXPECT_FALSE(click(genSay(Value())));
    click(genSay("NOTE", "test.voice_note"));
    EXPECT_EQ(said(), std::vector<std::string>{"test.NOTE"});
    EXPECT_EQ(plays("test.voice_note"), 1u);
    // The colour is checked even when there is no action to bind.
    EXPECT_EQ(errorOf([] { bindColorHotspot("000000", nullptr); }),
              "not a colour of an action map: \"000000\"");
}

// Branches are chosen by kind, not by place in the list: anyitem stands first in `both`, yet the
// rope gets its own branch. At a door with a small_key branch, drawer_key gets the wrong-key
// remark ahead of wrongitem, while the rope falls to wrongitem.
TEST_F(SceneActionsTest, ItemActionsChooseTheirBranchInAFixedOrder) {
    auto remark = [](const char* key) { return genSay(key); };
    ItemActions door = {{"small_key", remark("ui.OPENED")}, {"wrongitem", remark("ui.NOT_THAT")}};
    ItemActions both = {
        {"anyitem", remark("ui.ANY")}, {"rope", remark("ui.ROPE")}, {"noitem", remark("ui.NONE")}};
    ItemActions plain = {{"rope", remark("ui.ROPE")}};
    struct Case {
        const ItemActions* actions;
        std::string item;  // "" for none selected
        std::string said;  // "" for nothing
    };
    const std::vector<Case> cases = {
        {&door, "small_key", "ui.OPENED"},
        {&door, "drawer_key", "ui.GENERIC_WRONG_KEY"},
        {&door, "rope", "ui.NOT_THAT"},
        {&door, "", ""},
        {&both, "rope", "ui.ROPE"},
        {&both, "cup", "ui.ANY"},
        {&both, "", "ui.NONE"},
        {&plain, "", ""},
        {&plain, "cup", "ui.GENERIC_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ui::sayState().said.clear();
        if (!c.item.empty()) hold(c.item);
        SceneActionPtr action = genItemAction(*c.actions);
        EXPECT_EQ(action->allow_items, 1);
        EXPECT_EQ(action->cursor, "look");
        click(action);
        // Compares only as many characters as expected, so "ui.GENERIC_" accepts any remark
        // beginning so. An empty expectation matches anything here, and the count below is what
        // catches an unwanted remark.
        EXPECT_EQ(ui::lastSaid().substr(0, c.said.size()), c.said);
        EXPECT_EQ(said().size(), c.said.empty() ? 0u : 1u);
        // Also a precondition of the next case: rows with no item rely on nothing being left
        // selected.
        EXPECT_EQ(platform().inventory.selected(), "");
    }
    EXPECT_EQ(genItemAction(plain, "none")->cursor, "");
    EXPECT_EQ(genItemAction(plain, "use")->cursor, "use");
    hold("rope");
    // The empty branch is accepted when the action is made; the error comes when the handler picks
    // it, so the rope has to be in hand.
    SceneActionPtr broken = genItemAction({{"rope", std::make_shared<SceneAction>()}});
    EXPECT_EQ(errorOf([&] { broken->handler(); }), "genItemAction: branch \"rope\" has no handler");
}

// A take is tied to the variable named after its item, here cup_taken. The first click adds the
// cup, sets the variable to 1 and rebuilds the scene; from then on genTake returns null, so a
// rebuilt scene offers no second cup.
TEST_F(SceneActionsTest, ATakeAddsOnceAndRebuilds) {
    vars::declare("cup_taken", 0);
    int builds = 0;
    // Set after the room was entered, so the count starts at 0 and the single build is the take's
    // own.
    build = [&builds](foundation_test::RoomScene&) { ++builds; };
    SceneActionPtr take = genTake("cup", "ui.clink");
    EXPECT_EQ(take->cursor, "use");
    click(take);
    EXPECT_EQ(platform().inventory.count("cup"), 1);
    EXPECT_EQ(variables().getNumber("cup_taken"), 1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(plays("ui.generic_take"), 1u);
    EXPECT_EQ(plays("ui.clink"), 1u);
    // The take still bound from before the rebuild: the sound, nothing else.
    take->handler();
    EXPECT_EQ(plays("ui.generic_take"), 2u);
    EXPECT_EQ(platform().inventory.count("cup"), 1);
    EXPECT_EQ(genTake("cup"), nullptr);
    // errorOf gives "(no error)" when nothing is thrown. No lamp_taken was declared, and making
    // the take already fails.
    EXPECT_NE(errorOf([] { genTake("lamp"); }), "(no error)");
}

TEST_F(SceneActionsTest, CyclingCommentsWrapOrStopAtTheLast) {
    auto four = [this](bool wrap) {
        SceneActionPtr action = genMultiSay({"ui.A", "ui.B", "ui.C"}, wrap);
        for (int i = 0; i < 4; ++i) click(action);
        std::vector<std::string> got = said();
        ui::sayState().said.clear();
        // The position outlives the action, so it is cleared for the next round to begin at the
        // first comment.
        variables().set(varstash::kVariable, "");
        return got;
    };
    // The fourth click on three comments tells the modes apart: wrapping returns to A, otherwise C
    // is repeated.
    EXPECT_EQ(four(true), (std::vector<std::string>{"ui.A", "ui.B", "ui.C", "ui.A"}));
    EXPECT_EQ(four(false), (std::vector<std::string>{"ui.A", "ui.B", "ui.C", "ui.C"}));
    // The position lives in the flat store: a new action over the same list goes on.
    click(genMultiSay({"ui.A", "ui.B", "ui.C"}));
    click(genMultiSay({"ui.A", "ui.B", "ui.C"}));
    // The entry is filed under the list's first key and holds the number of the next comment,
    // counted from 1: after A and B it is 3, for C.
    EXPECT_EQ(variables().getText(varstash::kVariable), ",ui.A=3");
    EXPECT_EQ(ui::lastSaid(), "ui.B");
    // A position out of range starts the round again.
    variables().set(varstash::kVariable, "ui.A=9");
    click(genMultiSay({"ui.A", "ui.B", "ui.C"}));
    EXPECT_EQ(ui::lastSaid(), "ui.A");
}

TEST_F(SceneActionsTest, SettersItemsAndLocksAsActions) {
    vars::declare("door", 0);
    int builds = 0;
    build = [&builds](foundation_test::RoomScene&) { ++builds; };
    SceneActionPtr set = genSetVar(Table{{"door", 2}}, "open");
    EXPECT_EQ(set->rollover, Value("open"));
    EXPECT_TRUE(genSetVarValue("door", 1)->rollover.isNil());
    click(set);
    EXPECT_EQ(builds, 1);
    click(genIncVarValueSilent("door", 3));
    // The first click set door to 2 and rebuilt the scene; the silent one adds 3, making 5, and
    // leaves the build count at 1.
    EXPECT_EQ(variables().getNumber("door"), 5);
    EXPECT_EQ(builds, 1);
    // The bar gives the item: its sound, the item and its new-item box.
    click(genAddItem("cup"));
    EXPECT_EQ(plays("ui.item_found_generic"), 1u);
    EXPECT_EQ(ui::activeMessageBoxType(), "hopaItem");
    EXPECT_TRUE(platform().inventory.has("cup"));
    EXPECT_EQ(testing_support::queuedBoxes().back().item, "cup");
    testing_support::clearBoxes();
    click(genSelectItem("cup"));
    // A selection made by the handler outlasts the click that ran it.
    EXPECT_EQ(platform().inventory.selected(), "cup");
    // Deselecting is delayed: the cup is still selected after 0.05 seconds and gone after 0.11.
    // The handler is called directly to keep the click's own effect on the selection out of it.
    genDeselectItem()->handler();
    platform().step(0.05);
    EXPECT_EQ(platform().inventory.selected(), "cup");
    platform().step(0.06);
    EXPECT_EQ(platform().inventory.selected(), "");
    click(genRemoveItem("cup"));
    EXPECT_FALSE(platform().inventory.has("cup"));
    click(genLockScene());
    EXPECT_TRUE(platform().scenes.isLocked());
    // Called directly, so the check does not depend on a locked scene taking clicks.
    genUnlockScene()->handler();
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(genPlaySound(Value()), nullptr);
    click(genPlaySound(tbl({"ui.a", "ui.b"})));
    EXPECT_EQ(plays("ui.a") + plays("ui.b"), 2u);
}

// Making a walk also has an effect on the current scene: it adds a hidden label for the target's
// name. The text is looked up under the scene name in capitals, so it must be written before
// genSwitch is called.
TEST_F(SceneActionsTest, AWalkPreparesTheSceneNameLabelWhereTheSceneHasAName) {
    dir_.write("data/texts/en/ui.json", R"({ "ui.SCENE_NAME_RIVERSIDE": "Riverside" })");
    genSwitch("Riverside");
    genSwitch("LockMinigame");  // no name: no label
    platform::Object* layer =
        platform().scenes.current()->ns().get("secondary_root_object").asObject().get();
    ASSERT_NE(layer, nullptr);
    platform::Object* label = layer->child("switch_scene_label_Riverside");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->visible());
    EXPECT_EQ(label->zOrder(), 1501);
    EXPECT_EQ(label->w(), platform().textMetrics().width("Riverside", {"default", 1.2}) + 50);
    EXPECT_EQ(layer->child("switch_scene_label_LockMinigame"), nullptr);
    genSwitch("Riverside");  // made again, not doubled
    int labels = 0;
    // Each match adds 1, so a doubled label would give 2.
    for (const auto& child : layer->children())
        labels += child->name() == "switch_scene_label_Riverside";
    EXPECT_EQ(labels, 1);
}

// Making the action is enough to register its items; it is neither kept nor clicked.
TEST_F(SceneActionsTest, ItemBranchesAreRegisteredForTheDebugTools) {
    genItemAction({{"rope", genSay("a")}, {"noitem", genSay("b")}});
    EXPECT_TRUE(platform().inventory.debugItems().count("rope"));
}

TEST_F(SceneActionsTest, ADialogueStartsThroughThePlatformsService) {
    SceneActionPtr talk = genDialog("baker_hello");
    EXPECT_EQ(talk->cursor, "talk");
    EXPECT_TRUE(talk->rollover.isNil());
    EXPECT_EQ(genDialog("x", "look", "ui.rollover_baker")->cursor, "look");
    EXPECT_EQ(genDialog("x", "look", "ui.rollover_baker")->rollover, Value("ui.rollover_baker"));
    // Three dialogue actions have been made by now and none has started anything; only the click
    // does.
    EXPECT_FALSE(platform().dialogues.isActive());
    click(talk);
    EXPECT_EQ(platform().dialogues.active(), "baker_hello");
}

}  // namespace
