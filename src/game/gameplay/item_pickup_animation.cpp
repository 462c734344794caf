/*
 * Plays the flight of a found item from the scene to its inventory slot and keeps that slot blank
 * meanwhile. onHiddenObjectFound puts the item into the inventory before createHOPickupAnimation
 * builds the flight, because the destination comes from the item's object in the pane. Built
 * flights wait in the shared state, where the module update registered by init advances them each
 * frame and drops the finished ones. Slot restores and journal landings run as delayed calls
 * beside that update, so they need not fall on the same frame as a flight's end.
 */
#include "game/gameplay/item_pickup_animation.h"

#include <algorithm>
#include <memory>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/module_manager.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/derived_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/device.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/runtime/ui_predicates.h"
#include "platform/animator.h"
#include "platform/error.h"
#include "platform/particles.h"
#include "platform/text_metrics.h"

namespace itemPickupAnimation {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;
using platform::Vec2;

constexpr const char* kPane = "ui.invpane";

Object& uiRoot() {
    return game::platform().tree.root();
}
// Looked up on every call instead of being kept, as the pane can go away during a flight. Callers
// must handle null.
Object* pane() {
    return game::platform().tree.find(kPane);
}

// A point of an object's parent space in interface-root coordinates.
Vec2 inRoot(const Object* parent, double x, double y) {
    if (!parent) return {x, y};
    return Vec2(parent->transformPoint({x, y}, uiRoot()));
}

void destroyNow(const ObjectRef& object) {
    if (object) object->destroy();
}

void emitterOff(const PickupFlight& flight) {
    if (flight.particle_emitter) platform::setEmitterEnabled(*flight.particle_emitter, false);
}

// Where a flight to an item without a slot lands: the bar's centre at the landing height.
Vec2 barCentre() {
    ObjectRef bar = ui::hopaUI::root();
    Object& frame = bar ? *bar : uiRoot();
    Vec2 centre = inRoot(frame.parent(), frame.x() + frame.w() / 2, frame.y());
    // Half the picture's width is taken off so that the picture, not its left edge, is centred: a
    // centre at 512 gives x = 472. The y comes from the landing height, not from the bar.
    return {centre.x - ITEM_W / 2, getOpenInventoryHeight()};
}

// The middle control point: a quarter of the chord's length off its middle, on its upper side.
Vec2 midPoint(Vec2 s, Vec2 e) {
    Vec2 d = e - s;
    Vec2 u = d.normalized();
    // The turn changes sign with the direction so that the bend goes upward both ways. From (100,
    // 100) to (500, 100) the chord is 400 long, and the point is (300, 100) moved up by 100, which
    // is (300, 0). A vertical chord takes the -90 case and bends sideways.
    Vec2 n = d.rotated(e.x < s.x ? 90 : -90).normalized();
    double l = d.length();
    return s + u * (l / 2) + n * (l / 4);
}

// The emitter hangs on the picture and moves with it, while the system and its space hang on a
// separate container under the root. The fog therefore isn't bound to the picture's holder, which
// is destroyed on its own timer.
void attachFog(PickupFlight& flight) {
    Table holder{{"parent", Value(uiRoot().ref())}};
    flight.particle_container = PausableObject(holder);
    Table system{{"parent", Value(flight.particle_container)},
                 {"filename", "item_pickup.particle"}};
    flight.particle_system = ParticleSystem(system);
    Table space{{"parent", Value(flight.particle_system)},
                {"system", Value(flight.particle_system)},
                {"space", "item_pickup_space"}};
    flight.particle_space = ParticleSpace(space);
    Table emitter{{"parent", Value(flight.object)},
                  {"space", Value(flight.particle_space)},
                  {"emitter", "item_fog_emitter"},
                  {"w", ITEM_W},
                  {"h", ITEM_H}};
    flight.particle_emitter = ParticleEmitter(emitter);
    Table destructor{{"parent", Value(flight.particle_container)}};
    SceneSwitchDestructor(destructor);
}

// The picture's container goes anim_duration + 0.1 s after the start, paused time aside.
void destroyHolderLater(const ObjectRef& holder) {
    event::EventPtr record = event::genDelayedEvent(
        {.f = [holder](event::Params&) { destroyNow(holder); }, .delay = anim_duration + 0.1});
    record->type = event::EventType::system;
    // The flights stand still while the scene is paused, so this timer must too, or the picture
    // would vanish in mid-flight. destroyNow tests the reference because the holder may be gone by
    // then.
    record->pausable = true;
    event::addUpdateEvent(record);
}

bool flightOfItemRunning(const std::string& item) {
    for (const FlightPtr& flight : state().flights)
        if (flight->added_item == item) return true;
    return false;
}

// Shows the slot again once no flight of its item runs (checked again each frame until then).
void restoreSlot(const std::string& item) {
    // The first call comes 1.5 s after the hide, slightly before a flight normally ends, so a few
    // retries are expected. Another flight of the same item prolongs them.
    if (flightOfItemRunning(item)) {
        game::platform().scenes.delayedCall(
            0, [item] { restoreSlot(item); }, platform::SceneManager::CallKind::Program);
        return;
    }
    // Erased before the pane is looked up, so that even without a pane the item can be hidden and
    // restored again later.
    state().hidden_slots.erase(item);
    Object* p = pane();
    if (!p) return;
    if (Object* object = game::platform().tree.find(p->get("itemObject:" + item).asText()))
        object->setAlpha(255);
}

void endAtOnce(PickupFlight& flight, bool with_label) {
    emitterOff(flight);
    destroyNow(flight.object);
    destroyNow(flight.particle_system);
    if (with_label) destroyNow(flight.label);
}

void minigameFadeOut(PickupFlight& flight) {
    platform::Scene* scene = game::platform().scenes.current();
    if (game::platform().scenes.currentChapter().empty() || !scene) return;
    // Only scenes with a minigame interface fade the picture. gSplineAnimation comes here every
    // frame, and the named fader checked next keeps a new one from being attached each time.
    if (!scene->hooks.minigame_ui) return;
    if (game::platform().tree.find("ui.ho_pickup_fader")) return;
    // A quarter of a sine takes the alpha from 255 + 0 to 255 - 255 = 0, ending fully transparent.
    Table fader{{1, Value(flight.object)},
                {"name", "ho_pickup_fader"},
                {"func", "sine"},
                {"periods", 0.25},
                {"amplitude", -255},
                {"offset", 255},
                {"speed", 1}};
    attachAlphaChanger(fader);
    if (flight.particle_container) sinFader(*flight.particle_container, 0, 4);
}

}  // namespace

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "itemPickupAnimation";
    module->update = [](double timeDelta) { updatePickupAnimations(timeDelta); };
    mmng::register_(std::move(module));
    setHiddenObjectFoundHandler(onHiddenObjectFound);
}

void onHiddenObjectFound(const Value& obj, const std::string& anim_type) {
    double x = 0, y = 0, w = 0, h = 0;
    std::string item;
    const Object* parent = nullptr;
    ObjectRef found = obj.asObject();
    if (found) {
        x = found->x(), y = found->y(), w = found->w(), h = found->h();
        item = found->text("item");
        parent = found->parent();
    } else if (obj.isTable()) {
        const Table& t = *obj.asTable();
        x = t.get("x").asNumber(), y = t.get("y").asNumber();
        w = t.get("w").asNumber(), h = t.get("h").asNumber();
        item = t.get("item").asText();
        parent = t.get("parent").asObject().get();
    } else {
        throw platform::ScriptError("onHiddenObjectFound: not a hidden object nor a table");
    }
    if (item.empty())
        throw platform::ScriptError("onHiddenObjectFound: the found object names no item");
    game::platform().sounds.play(hidden_object_found_sound);
    // A table may leave out the size; the standard 80 then stands in, so the centring further down
    // still has something to work with.
    if (w <= 0) w = ITEM_W;
    if (h <= 0) h = ITEM_H;
    // Worked out before the found object is destroyed, as are the item name and the size.
    Vec2 at = inRoot(parent, x, y);
    // Leaves before the inventory and the scene object are touched; a manual find gets the sound
    // and the label only.
    if (anim_type == "manual") {
        createPickupLabel(at.x, at.y, "ui.obj_" + item);
        return;
    }
    const bool given = anim_type == "given";
    if (given && !pane()) return;
    // The item leaves the scene at once; what flies is a picture of its own.
    if (found && found->kind() == "HiddenObject") found->destroy();
    // A "given" find without a pane has already returned, so this fallback adds only items that
    // aren't in the inventory yet.
    if (!pane()) {
        game::platform().log.warning(
            "WARNING: Item pickup animation failed because inventory pane is unavailable in "
            "this context, fallback NIR dialog will be used instead.");
        ui::hopaUI::addItem(item);
        return;
    }
    // Must precede the flight: without an object for the item in the pane, getDestination returns
    // no x and the picture would head for the bar's centre.
    if (!given) game::platform().inventory.add(item);
    // Centres the 80 by 80 picture on the find. A find at x = 200 that is 120 wide starts the
    // picture at 200 + 60 - 40 = 220.
    FlightPtr flight = createHOPickupAnimation(at.x + w / 2 - ITEM_W / 2, at.y + h / 2 - ITEM_H / 2,
                                               "ui.items/" + item, item);
    flight->label = createPickupLabel(at.x, at.y, "ui.obj_" + item);
}

ObjectRef createPickupLabel(double x, double y, const std::string& text_key) {
    platform::Platform& p = game::platform();
    std::string font = ui::isMobile() ? pickup_font_mobile : pickup_font_standard;
    std::string text = p.texts.get(text_key, p.scenes.currentChapter());
    double width = p.textMetrics().width(text, platform::parseFontRef(font)) + 10;
    double root_w = uiRoot().w();
    // With a root 1024 wide and a label 200 wide, an x of 900 would end at 1100, past 1014, and
    // becomes 814. The left edge is checked second, so a text too wide for both margins starts at
    // 10 and runs over on the right.
    if (x + width > root_w - screen_edge_padding) x = root_w - screen_edge_padding - width;
    if (x < screen_edge_padding) x = screen_edge_padding;
    Table box{{"parent", Value(uiRoot().ref())},
              {"x", x},
              {"y", y},
              {"z_order", label_container_z_order},
              {"hit_test", "disabled_recursive"}};
    ObjectRef container = PausableObject(box);
    Table label{{"parent", Value(container)}, {"w", width},   {"h", pickup_label_h},
                {"text_key", text_key},       {"font", font}, {"effect", "border"}};
    Label(label);
    // Starts invisible, because the fade-in waits anim_duration / 6 = 0.25 s.
    container->setAlpha(0);
    sinFader(*container, 255, 2, anim_duration / 6);
    // The fade-out starts from full alpha whatever the alpha is when it is made.
    Table out{{1, Value(container)}, {"func", "sine"}, {"periods", 0.25},       {"offset", 255},
              {"amplitude", -255},   {"speed", 0.5},   {"delay", anim_duration}};
    attachAlphaChanger(out);
    Table lift{{1, Value(container)},
               {"func", "sine"},
               {"periods", 0.5},
               {"amplitude", -20},
               {"speed", 0.2}};
    attachMoverY(lift);
    Table destructor{{"parent", Value(container)}};
    SceneSwitchDestructor(destructor);
    return container;
}

FlightPtr createHOPickupAnimation(double start_x, double start_y, const std::string& image_name,
                                  const std::string& item_name, std::optional<Vec2> destination) {
    auto flight = std::make_shared<PickupFlight>();
    flight->added_item = item_name;
    Table holder{{"parent", Value(uiRoot().ref())}, {"hit_test", "disabled_recursive"}};
    flight->holder = PausableObject(holder);
    // The picture is created far off screen, since its real position is set only by the first
    // gSplineAnimation step. Placed anywhere visible, it would show there for a moment.
    Table picture{{"parent", Value(flight->holder)},
                  {"image", image_name},
                  {"x", 99999},
                  {"y", 99999},
                  {"w", ITEM_W},
                  {"h", ITEM_H},
                  {"hit_test", "disabled_recursive"}};
    flight->object = ImageBox(picture);
    // Scheduled before the destination is looked up, which throws without a pane; the holder is
    // then still cleaned up.
    destroyHolderLater(flight->holder);
    // Keeps the whole picture inside the margins: in a root 1024 wide, x ends between 10 and 1024
    // - 10 - 80 = 934. The y isn't limited.
    start_x = std::max(start_x, screen_edge_padding);
    start_x = std::min(start_x, uiRoot().w() - screen_edge_padding - ITEM_W);
    Vec2 end;
    if (destination) {
        end = *destination;
    } else {
        // This lookup also turns the pane to the item's page. An item without an object comes back
        // with a y but no x, and so takes the barCentre branch.
        Destination d = getDestination(item_name);
        end = d.x && d.y ? Vec2(*d.x, *d.y) : barCentre();
    }
    Vec2 start(start_x, start_y);
    flight->mid_point = midPoint(start, end);
    flight->spline = platform::Spline3(start, flight->mid_point, end);
    attachFog(*flight);
    // Added last, so the update only meets flights whose spline and emitter are complete.
    state().flights.push_back(flight);
    return flight;
}

FlightPtr createDiaryHoPickupAnimation(double start_x, double start_y,
                                       const std::string& image_name,
                                       std::function<void()> callback) {
    ObjectRef button = ui::hopaUI::obj("btn_journal");
    Vec2 to = inRoot(button->parent(), button->x(), button->y());
    // The empty item name keeps the slot hiding and the final snap to a slot out of this flight.
    FlightPtr flight = createHOPickupAnimation(start_x, start_y, image_name, "", to);
    platform::SceneManager& scenes = game::platform().scenes;
    ObjectRef picture = flight->object;
    // Runs after this function has returned, so it holds the picture by reference object and looks
    // the button up again. If the button is gone, there is no pulse and the callback gets no extra
    // wait.
    auto land = [picture, callback = std::move(callback)] {
        if (picture) sinFader(*picture, 0, 8);
        double wait = 0;
        if (ObjectRef journal_button = ui::hopaUI::obj("btn_journal", true)) {
            Table pulse{{1, Value(journal_button)}, {"func", "sine"}, {"periods", 2},
                        {"amplitude", 0.05},        {"speed", 4},     {"multiplier", -0.5}};
            attachScalerXY(pulse);
            wait = 0.5;
        }
        if (callback)
            game::platform().scenes.delayedCall(wait, callback,
                                                platform::SceneManager::CallKind::Program);
    };
    // flight->time is still the full 1.5 here, as no update has run on the new flight.
    scenes.delayedCall(flight->time, land, platform::SceneManager::CallKind::Program);
    return flight;
}

void collectDiaryEntryItem(Object& scene_object, const std::string& diary_entry,
                           std::function<void()> finalCallback) {
    game::platform().sounds.play("ui.generic_take");
    Vec2 from = inRoot(scene_object.parent(), scene_object.x(), scene_object.y());
    // Captures copies only, not scene_object, which need not exist any more at the landing.
    auto landed = [diary_entry, finalCallback = std::move(finalCallback)] {
        // The entry is added before the journal opens, because the unlocked count passed to open()
        // must include it.
        ui::journal::addDiaryEntry(diary_entry, true);
        ui::journal::open(uiRoot(), {"diary", ui::journal::diary::getUnlockedEntriesCount()});
        if (ObjectRef background = ui::journal::objGetter("journalBase_background", true)) {
            // The hook is read when the background's animation ends, not at the landing, so one
            // set in between is still honoured. finalCallback doesn't wait for this.
            event::animationCallback(background, [] {
                auto& hook = ui::journal::state().openAttachmentCallbackHook;
                if (hook) hook();
            });
        }
        if (finalCallback) finalCallback();
    };
    createDiaryHoPickupAnimation(from.x, from.y, scene_object.text("image"), std::move(landed));
}

// Runs on every frame of a flight, so repeating it must be harmless: the alpha is simply set
// again, while the restore and the fade-in are each guarded against piling up.
void hideItemInInventory(const std::string& item) {
    Object* p = pane();
    if (!p) return;
    platform::ObjectTree& tree = game::platform().tree;
    Object* object = tree.find(p->get("itemObject:" + item).asText());
    if (!object) return;
    Object* count = tree.find("ui." + object->name() + "_cnt");
    // A count other than "1" means the slot shows more copies than the one in flight, so it stays
    // visible.
    if (count && count->text("text") != "1") return;
    object->setAlpha(0);
    // insert reports true only for the first hide, so one chain of restoreSlot calls exists per
    // hidden item.
    if (state().hidden_slots.insert(item).second)
        game::platform().scenes.delayedCall(
            anim_duration, [item] { restoreSlot(item); },
            platform::SceneManager::CallKind::Program);
    if (!count) return;
    count->setAlpha(0);
    // One fade-in per flight: a fader of an earlier flight that has ended makes way.
    std::string fader = count->name() + "_fade_in";
    Object* running = tree.find("ui." + fader);
    auto* animator = dynamic_cast<platform::Animator*>(running);
    if (animator && animator->ended()) {
        animator->destroy();
        running = nullptr;
    }
    // A fader still waiting or running is kept; making a new one each frame would keep pushing the
    // fade-in back. Its delay is 1.5 + 0.5 = 2 s.
    if (!running) sinFader(*count, 255, 4, anim_duration + 0.5, fader);
}

Destination getDestination(const std::string& item) {
    Object* p = pane();
    if (!p)
        throw platform::ScriptError(
            "Item pickup animation failed because inventory pane is unavailable in this "
            "context");
    Object* object = game::platform().tree.find(p->get("itemObject:" + item).asText());
    if (!object) return {std::nullopt, getOpenInventoryHeight()};
    // Taking the position before the page turn does no harm, since x is reduced to a place within
    // one page.
    Destination d = getDestination(object);
    p->set("page", p->get("itemPage:" + item));
    return d;
}

Destination getDestination(const Object* item_object) {
    Object* p = pane();
    if (!p)
        throw platform::ScriptError(
            "Item pickup animation failed because inventory pane is unavailable in this "
            "context");
    if (!item_object || item_object->destroyed()) return {};
    Object* container = game::platform().tree.find(p->get("item_container").asText());
    if (!container) return {};
    // Items on later pages lie further right by whole container widths. In a container 600 wide, x
    // = 1330 becomes 730 and then 130. The width test keeps a container of zero width from looping
    // forever.
    double x = item_object->x();
    double width = container->w();
    while (width > 0 && x >= width) x -= width;
    platform::Point at = container->transformPoint({x, item_object->y()}, uiRoot());
    return {at.x, at.y};
}

double getOpenInventoryHeight() {
    return item_land_y;
}

bool gSplineAnimation(PickupFlight& flight, double k) {
    if (!flight.object) return false;
    // The flight speeds up: the rate starts at 0.2 and grows by the frame time, so 1.5 is used up
    // when 0.2t + t²/2 reaches it, after about 1.54 s. That is just inside the holder's 1.6 s;
    // changing the duration or the starting rate needs both checked together.
    flight.time -= flight.speed * k;
    flight.speed += k;
    if (!flight.added_item.empty()) hideItemInInventory(flight.added_item);
    minigameFadeOut(flight);
    if (!flight.object) return false;
    // The slot is looked up again at the end because the pane may have changed since the start.
    // Without a slot the picture stays at its last point on the curve.
    if (flight.time <= 0) {
        Object* p = pane();
        if (p && !flight.added_item.empty()) {
            Object* slot =
                game::platform().tree.find(p->get("itemObject:" + flight.added_item).asText());
            Destination d = getDestination(slot);
            if (d.x && d.y) flight.object->setPosition(*d.x, *d.y);
        }
        return false;
    }
    // Maps the time left to a curve parameter: 1.5 left is 0, 0.75 left is 0.5. It stays below 1,
    // since a time of 0 or less has returned above.
    Vec2 at = flight.spline.at((anim_duration - flight.time) / anim_duration);
    flight.object->setPosition(at.x, at.y);
    return true;
}

void updatePickupAnimations(double k) {
    State& s = state();
    if (ui::isInHomeDesktop() || ui::isMessageBoxActive()) {
        // For a message box the labels go too; on the home desktop they are left to the destructor
        // createPickupLabel attached.
        bool box = !ui::isInHomeDesktop();
        for (const FlightPtr& flight : s.flights) endAtOnce(*flight, box);
        s.flights.clear();
        return;
    }
    // Flights are held where they are, not ended, and go on once the pause is over and a pane
    // stands.
    if (game::platform().scenes.isPaused() || !pane()) return;
    // Works on a copy, so a change to the shared list during a step can't upset the loop. Ended
    // flights are removed only afterwards.
    std::vector<FlightPtr> running = s.flights;
    std::vector<FlightPtr> ended;
    for (const FlightPtr& flight : running)
        if (!gSplineAnimation(*flight, k)) ended.push_back(flight);
    for (const FlightPtr& flight : ended) {
        // Emission stops at once, but the particle system gets a delayed destruction so that fog
        // already in the air can fade.
        emitterOff(*flight);
        if (flight->object) delayedDestroy(*flight->object, 2);
        if (flight->particle_system) delayedDestroy(*flight->particle_system, 2);
        std::erase(s.flights, flight);
    }
}

}  // namespace itemPickupAnimation

namespace itemPickupAnimation {

State& state() {
    return game::current().state<State>();
}

namespace {

// The flight takes the items that boxes give (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersFlight = [] {
    // Set while the program's statics are initialised, when no game need be running. It therefore
    // only stores a forwarder; state() is reached when a box actually gives an item.
    ui_state::answers().found_item = [](const platform::Value& found,
                                        const std::string& anim_type) {
        onHiddenObjectFound(found, anim_type);
    };
    return true;
}();

}  // namespace

}  // namespace itemPickupAnimation
