// The tutorial's flows: nine steps through the prologue's painting scene, its room and its
// climbing minigame, and chapter 1's first scene with the chapter map open. The desktop
// flow and the touch flows (mobile and tablet hold the same steps) differ only in where
// the messages and arrows stand, two message keys and one message's scale.
//
// Decisions:
// - The map's close step is also relevant when `tutorial_map_state` is 2: the step writes 2
//   as it begins, so a program that ended before the map was closed would otherwise leave
//   a tutorial that can never complete. It shows again, and its close completes it.
// - Each step asks for its scene first: its variables are the prologue's, which a game
//   without that chapter's data does not declare.
// - A scene's objects are read through its `sceneGetObject` when it publishes one, else
//   found by name in the scene's namespace.
// - A drag under way when the palette step begins has its own item selected again after
//   its release, not always the yellow paint: the step names the item the player holds.
// - The vertical-interface handling of the inventory pane (steps 4 and 5) is left out: the
//   interface is never laid out vertically in this game (ui::isVertical).
#include <string>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/text_keys.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "platform/error.h"

namespace hopaTutorial {

namespace {

using platform::ObjectRef;
using platform::Value;

constexpr const char* kCanvas = "prologue.TutorialRoomCanvas";
constexpr const char* kRoom = "prologue.TutorialRoom";
constexpr const char* kMinigame = "prologue.TutorialRoomMinigame";
constexpr const char* kRiverside = "chapter1.Riverside";
constexpr const char* kCollectible = "prologue.tutorialroom/collectible_tutorialroom";
constexpr const char* kMinigameStage = "tutorial_step_explainMinigameButtons_stage";

// Where one flow shows its messages and arrows.
struct Placing {
    bool touch;
    platform::Point take_ho, inspect_paint_box, use_hint, drop_item, collectible, map_close;
    double drop_arrow_dx;  // the palette arrow's offset from the target's left edge
};
constexpr Placing kDesktop{false,      {895, 215}, {540, 195},  {905, 505},
                           {799, 385}, {959, 245}, {1060, 230}, 250};
constexpr Placing kTouch{true,       {970, 140}, {610, 125}, {850, 425},
                         {950, 300}, {959, 190}, {970, 300}, 290};

platform::Platform& pf() {
    return game::platform();
}
// A declared variable's number; an undeclared name raises, so a typo cannot pass as 0.
double var(const char* name) {
    return getVarValue(name).asNumber();
}
bool inScene(const char* name) {
    return pf().scenes.currentName() == name;
}
platform::Table& sceneNs() {
    platform::Scene* scene = pf().scenes.current();
    if (!scene) throw platform::ScriptError("hopaTutorial: no scene is current");
    return scene->ns();
}
Value at(platform::Point p) {
    return platform::tbl({{"x", p.x}, {"y", p.y}});
}

ObjectRef sceneObject(const std::string& name) {
    const Value getter = sceneNs().get("sceneGetObject");
    if (getter.isFunction()) return getter.call({Value(name)}).asObject();
    return pf().tree.findRef(pf().scenes.currentChapter() + "." + name);
}

platform::Point top(const ClickBlockerResult& r) {
    return {r.target.center_x, r.target.y};
}

// The message's label: the key's text with the item's name in the highlight colour.
void nameItem(const game::LayoutFile& message, const std::string& key, const std::string& item) {
    const std::string text = getSimpleCompoundLocalizedText(
        getInputSpecificTextKey(key), "%invitem%", "{[c:FFFF00]%s[/c]}ui.obj_" + item);
    message.get("label_text", false)->set("text", text);
}

int paintBoxItemsTaken() {
    return static_cast<int>(var("trc_ho_blue_paint_tube_taken") +
                            var("trc_ho_yellow_paint_tube_taken") + var("trc_ho_brush_taken"));
}

bool paletteStage() {
    return inScene(kCanvas) && var("prologue_combiner_at_least_one_item_placed") == 0 &&
           var("prologue_tutorial_room_canvas_states") == 2;
}

// 1. Take the linseed oil jar.
std::optional<int> takeHoItem(const Placing& placing) {
    if (!inScene(kCanvas) || var("trc_ho_linseed_oil_jar_taken") != 0) return STEP_NOT_RELEVANT;
    ClickBlockerResult r = setClickBlocker(Value(sceneObject("ho_linseed_oil_jar")));
    TutorialArrow(top(r), "hint_sw", *r.blocker);
    popupMessage("ui.TUTORIAL_STEP_TAKE_HO_ITEM", at(placing.take_ho));
    state().stepEndCondition = [] { return var("trc_ho_linseed_oil_jar_taken") == 1; };
    return STEP_ACTIVATED;
}

// 2. Open the paint box's close-up.
std::optional<int> inspectPaintBox(const Placing& placing) {
    if (!inScene(kCanvas) || paintBoxItemsTaken() == 3 || zoom_scene::isZoomActive())
        return STEP_NOT_RELEVANT;
    ClickBlockerResult r = setClickBlocker("0xC83695");
    TutorialArrow({r.target.center_x + 50, r.target.center_y - 50}, "hint_sw", *r.blocker);
    popupMessage("ui.TUTORIAL_STEP_INSPECT_PAINTBOX", at(placing.inspect_paint_box));
    state().stepEndCondition = [] { return zoom_scene::isZoomActive(); };
    return STEP_ACTIVATED;
}

// 3. Use a hint, once two of the close-up's three items are taken.
std::optional<int> useHint(const Placing& placing) {
    if (!inScene(kCanvas) || var("hints_count") != 0 || paintBoxItemsTaken() != 2)
        return STEP_NOT_RELEVANT;
    ClickBlockerResult r = setClickBlocker(Value(ui::hopaUI::obj("hintbar_bg")));
    TutorialArrow(top(r), "hint_s", *r.blocker);
    popupMessage("ui.TUTORIAL_STEP_USE_HINT", at(placing.use_hint));
    state().stepEndCondition = [] { return var("hints_count") > 0; };
    return STEP_ACTIVATED;
}

// The first of the palette combiner's items that the inventory holds.
std::string firstCombinerItemHeld() {
    const Value list = sceneNs().get("combiner_items");
    const platform::TablePtr& items = list.asTable();
    if (items)
        for (std::size_t i = 1; i <= items->length(); ++i) {
            const std::string item(items->get(i).asText());
            if (pf().inventory.has(item)) return item;
        }
    throw platform::ScriptError(
        "hopaTutorial: the inventory holds none of the scene's "
        "combiner_items");
}

// 4. Select an item of the palette combiner in the inventory bar.
std::optional<int> selectInvItem(const Placing& placing) {
    if (!paletteStage() || !pf().inventory.selected().empty()) return STEP_NOT_RELEVANT;
    const std::string item = firstCombinerItemHeld();
    ObjectRef pane = ui::hopaUI::obj("invpane");
    ObjectRef object = pf().tree.findRef(pane->text("itemObject:" + item));
    if (!object) throw platform::ScriptError("hopaTutorial: the bar shows no item " + item);
    const platform::Rect rect = getTransformedRect(Value(object));
    platform::Object& root = pf().tree.root();
    ClickBlockerResult r = setClickBlocker(platform::tbl(
        {{"x", rect.x}, {"y", rect.y}, {"w", rect.w}, {"h", rect.h}, {"parent", Value(&root)}}));
    TutorialArrow(top(r), "hint_s", *r.blocker);
    const char* key = placing.touch ? "ui.TUTORIAL_STEP_SELECT_INV_ITEM_MOBILE"
                                    : "ui.TUTORIAL_STEP_SELECT_INV_ITEM";
    game::LayoutFile message = popupMessage(key, placing.touch ? at({950, 300}) : Value("center"));
    nameItem(message, key, item);
    state().stepEndCondition = [] { return !pf().inventory.selected().empty(); };
    return STEP_ACTIVATED;
}

// A drag that began before the step: its release over the new blocker must not leave the
// player without the item selected. The item dragged is selected again, whichever of the
// palette's items it is.
void keepSelectionAfterDrag(const std::string& item) {
    auto record = std::make_shared<event::EventRecord>();
    record->type = event::EventType::scene;
    record->retain = false;
    record->kill_condition = event::singleExecution;
    record->f = [item](event::Params&) {
        event::delayedEvent(
            [item] {
                if (pf().inventory.has(item)) pf().inventory.select(item);
            },
            0);
    };
    event::addPointerReleasedEvent(record);
}

// 5. Drop the selected item onto the palette.
std::optional<int> dropIntoCombiner(const Placing& placing) {
    const std::string item = pf().inventory.selected();
    if (!paletteStage() || item.empty()) return STEP_NOT_RELEVANT;
    ClickBlockerResult r = setClickBlocker("0x80C41A");
    TutorialArrow({r.target.x + placing.drop_arrow_dx, r.target.y + 150}, "hint_w", *r.blocker);
    std::string key = combiner::isCombinerOpened() ? "ui.TUTORIAL_STEP_USE_ITEMS_COMBINER"
                                                   : "ui.TUTORIAL_STEP_USE_ITEMS";
    if (placing.touch) key += "_MOBILE";
    game::LayoutFile message = popupMessage(key, at(placing.drop_item));
    if (placing.touch) message.container->setScale(1.5, 1.5);
    nameItem(message, key, item);
    if (pf().pointer.isPressed()) keepSelectionAfterDrag(item);
    state().stepEndCondition = [] { return pf().inventory.selected().empty(); };
    return STEP_ACTIVATED;
}

// 6. Take the room's collectible.
std::optional<int> takeSpecialItem(const Placing& placing) {
    if (!inScene(kRoom) || var("tutorial_room_canvas_states") != 1 ||
        collectibles::isCollectibleTaken(kCollectible))
        return STEP_NOT_RELEVANT;
    ObjectRef container = sceneObject("container_collectible_tutorialroom");
    if (!container || container->children().empty())
        throw platform::ScriptError("hopaTutorial: the room's collectible is not placed");
    ClickBlockerResult r = setClickBlocker(Value(container->children().front()->ref()));
    TutorialArrow(top(r), "hint_s", *r.blocker);
    popupMessage("ui.TUTORIAL_STEP_COLLECTIBLE_ITEM", at(placing.collectible));
    state().stepEndCondition = [] { return collectibles::isCollectibleTaken(kCollectible); };
    return STEP_ACTIVATED;
}

// A box with a continue button whose click closes it and then marks the step done.
void explainInBox(const char* text_key, std::function<void()> done) {
    ui::MessageBoxParams box;
    box.type = "tutorialStepMessage";
    box.text_key = text_key;
    box.ok_button = ui::buttonAction([done = std::move(done)] {
        ui::cancelActiveMessageBox();
        done();
    });
    ui::messageBox(std::move(box));
}

// 7. The minigame's buttons, on each entry from another scene (not after a fall).
std::optional<int> explainMinigameButtons() {
    if (!inScene(kMinigame) || pf().variables.getText("prev_scene") == kMinigame ||
        sceneNs().has(kMinigameStage))
        return STEP_NOT_RELEVANT;
    sceneNs().set(kMinigameStage, 1);
    explainInBox("ui.TUTORIAL_STEP_MINIGAME_BUTTONS", [] {
        if (inScene(kMinigame)) sceneNs().set(kMinigameStage, 2);
    });
    state().stepEndCondition = [] { return sceneNs().get(kMinigameStage).asNumber() == 2; };
    return STEP_ACTIVATED;
}

bool mapOpenOnRiverside() {
    return inScene(kRiverside) && var("map_available") == 1 && ui::map::isOpened();
}

// 8. The chapter map explained.
std::optional<int> mapTutorial() {
    if (!mapOpenOnRiverside() || var("tutorial_map_state") != 0) return STEP_NOT_RELEVANT;
    explainInBox("ui.TUTORIAL_STEP_MAP", [] { pf().variables.set("tutorial_map_state", 1); });
    state().stepEndCondition = [] { return var("tutorial_map_state") == 1; };
    return STEP_ACTIVATED;
}

// 9. Close the map; its end completes the tutorial. It begins once the map has come in, so
// that the transition it ends at is the map's closing one.
std::optional<int> mapTutorialClose(const Placing& placing) {
    if (!mapOpenOnRiverside() || ui::map::isMapInTransition()) return STEP_NOT_RELEVANT;
    const double map_state = var("tutorial_map_state");
    if (map_state != 1 && map_state != 2) return STEP_NOT_RELEVANT;
    pf().variables.set("tutorial_map_state", 2);
    const game::LayoutGetter getter = ui::map::getObjGetter();
    ClickBlockerResult r = setClickBlocker(Value(getter("mapBase_btn_close", false)));
    TutorialArrow({r.target.center_x, r.target.y + r.target.h - 20}, "hint_n", *r.blocker);
    popupMessage("ui.TUTORIAL_STEP_MAP_CLOSE", at(placing.map_close));
    state().stepEndCondition = [] { return !ui::map::isOpened() || ui::map::isMapInTransition(); };
    state().stepEndCallback = completeTutorial;
    return STEP_ACTIVATED;
}

TutorialFlow flowFor(const Placing& placing) {
    const Placing* p = &placing;
    return {[p] { return takeHoItem(*p); },
            [p] { return inspectPaintBox(*p); },
            [p] { return useHint(*p); },
            [p] { return selectInvItem(*p); },
            [p] { return dropIntoCombiner(*p); },
            [p] { return takeSpecialItem(*p); },
            explainMinigameButtons,
            mapTutorial,
            [p] { return mapTutorialClose(*p); }};
}

}  // namespace

TutorialFlow flow(const std::string& name) {
    if (name == "hopaTutorialFlow") return flowFor(kDesktop);
    if (name == "hopaTutorialFlowMobile" || name == "hopaTutorialFlowTablet")
        return flowFor(kTouch);
    throw platform::ScriptError("hopaTutorial: no tutorial flow '" + name + "'");
}

}  // namespace hopaTutorial
