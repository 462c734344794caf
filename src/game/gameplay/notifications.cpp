/*
 * Turns game events into toasts and moves them through the two lists of the shared State. The
 * event handlers and test() all go through new_, which builds the toast from its layout and either
 * gives it a row through place() or queues it. From there a shown toast runs on animator events
 * and delayed calls, which hold a reference to the container and test it, since the toast may be
 * removed in between. Queued toasts advance only through housekeeping(), which schedules its own
 * next run, so init() has to start that chain.
 */
#include "game/gameplay/notifications.h"

#include <algorithm>
#include <set>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/util/device.h"
#include "game/foundation/util/strings.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/runtime/debug_notification.h"
#include "platform/error.h"
#include "platform/layout.h"

namespace ui::notifications {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;
using Kind = platform::SceneManager::CallKind;

double bandMin() {
    return isMobile() ? NOTIFICATION_AREA_MOBILE_Y_MIN : NOTIFICATION_AREA_Y_MIN;
}
// The band is 500 high on the desktop (800 - 300) and 570 on mobile (850 - 280).
double bandHeight() {
    return isMobile() ? NOTIFICATION_AREA_MOBILE_Y_MAX - NOTIFICATION_AREA_MOBILE_Y_MIN
                      : NOTIFICATION_AREA_Y_MAX - NOTIFICATION_AREA_Y_MIN;
}
std::string text(const std::string& key) {
    platform::Platform& p = game::platform();
    return p.texts.get(key, p.scenes.currentChapter());
}
// Falls back to the tree's root when there is no bar, so achievement and collectible toasts can
// appear without it.
Object& barOrRoot() {
    if (ObjectRef bar = hopaUI::root()) return *bar;
    return game::platform().tree.root();
}
void openJournal(std::string category, int page) {
    journal::open(game::platform().tree.root(), {std::move(category), page});
}

// The end of a toast: fade and shrink, and 0.1 s after the shrink it goes.
void vanish(const ObjectRef& container) {
    // The container may have gone during the hold, for instance through removeAll.
    if (!container) return;
    sinFader(*container, 0, 8);
    ObjectRef shrink = sinScaleY(*container, 0, 8);
    shrink->bind("AnimationEnded", [container](Object&, const platform::Args&) {
        if (container) delayedDestroy(*container, 0.1);
    });
}

// The toast must have its index by now, since the row is read without a test; place() sets it
// first.
void show(const Toast& toast) {
    Object& c = *toast.container;
    game::platform().sounds.play(SOUND_TOAST_APPEAR);
    // Starts just outside the left edge. The row step is the toast's own height: on the desktop a
    // toast 100 high in row 2 lies at 300 + 2 * 100 = 500.
    c.setPosition(-c.w(), bandMin() + *toast.index * c.h());
    sinFader(c, 255, 4);
    // A quarter sine period runs from the offset to offset plus amplitude, slowing towards the
    // end. With a width of 400 and a left screen offset of 20 it goes from -400 to -400 + 420 =
    // 20.
    Table slide{{1, Value(toast.container)},
                {"func", "sine"},
                {"periods", 0.25},
                {"offset", -c.w()},
                {"amplitude", c.w() + getScreenUIOffsets().left},
                {"speed", 1}};
    ObjectRef mover = attachMoverX(slide);
    ObjectRef container = toast.container;
    // The wobble waits for the slide to end and is left out if the toast has been removed by then.
    mover->bind("AnimationEnded", [container](Object&, const platform::Args&) {
        if (!container) return;
        Table wobble{{1, Value(container)}, {"func", "sine"},     {"periods", 2},
                     {"amplitude", 1},      {"multiplier", -0.5}, {"speed", 6}};
        attachRotator(wobble);
    });
    // The hold is counted from the start of the slide, so the slide-in is part of the six seconds.
    game::platform().scenes.delayedCall(
        NOTIFICATION_HOLD_TIME, [container] { vanish(container); }, Kind::Program);
}

// Places a toast in the free row when there is room; whether it was placed.
bool place(Toast& toast) {
    if (!hasRoom(toast.container->h())) return false;
    // The index goes in before the copy into the active list, because freeRow counts only toasts
    // that have one.
    toast.index = freeRow();
    state().active.push_back(toast);
    show(toast);
    return true;
}

void scheduleHousekeeping() {
    game::platform().scenes.delayedCall(
        HOUSEKEEPING_PERIOD, [] { housekeeping(); }, Kind::Program);
}

// A parameter that is not a table counts as not silent. While the bar is inactive the toast is
// dropped, not queued for later.
platform::Value onDiaryEntryAdded(const Value& param) {
    bool silent = param.isTable() && param.asTable()->get("silent").asBool();
    if (!hopaUI::isActive() || silent) return {};
    new_("newDiaryEntry", *hopaUI::root(),
         {.text_key = "ui.NOTIFICATION_NEW_DIARY_ENTRY", .clickCallback = [] {
              // The page is worked out at the click, so entries unlocked while the toast stands
              // are included.
              openJournal("diary", journal::diary::getUnlockedEntriesCount());
          }});
    return {};
}

platform::Value onAchievementUnlocked(const Value& param) {
    if (game::platform().variables.getNumber("gameplay_achievements_enabled") != 1) return {};
    std::string id = param.isTable() ? param.asTable()->get("id").toString() : "";
    std::string title = text("ui.ACHIEVEMENT_TITLE_" + util::strUnderscoreToPascalCase(id));
    // The colour tags wrap the title before it replaces %name%, so the rest of the sentence keeps
    // the label's own colour.
    std::string name =
        std::string("[c:") + COLOR_NOTIFICATION_ACHIEVEMENT_NAME + "]" + title + "[/c]";
    new_("achievementUnlocked", barOrRoot(),
         {.text = replaceAll(text("ui.NOTIFICATION_ACHIEVEMENT_UNLOCKED"), "%name%", name),
          .clickCallback = [id] {
              openJournal("achievements", journal::achievements::getAchievementPage(id));
          }});
    return {};
}

platform::Value onCollectibleItemTaken(const Value&) {
    if (game::platform().variables.getNumber("gameplay_collectibles_enabled") != 1) return {};
    std::string t = text("ui.NOTIFICATION_COLLECTIBLE_ITEM_FOUND");
    t = replaceAll(t, "%count%", std::to_string(collectibles::getTakenCollectiblesCount()));
    t = replaceAll(t, "%total%", std::to_string(collectibles::TOTAL_COLLECTIBLES));
    new_("collectibleItemTaken", barOrRoot(),
         {.text = t, .clickCallback = [] { openJournal("collectibles", 1); }});
    return {};
}

}  // namespace

// Gaps are filled first: with rows 0 and 2 taken the result is 1. A toast that is shrinking away
// keeps its row until its container is destroyed, and then the row is free even before
// housekeeping drops the entry.
int freeRow() {
    std::set<int> taken;
    for (const Toast& toast : state().active)
        if (toast.container && toast.index) taken.insert(*toast.index);
    int row = 0;
    while (taken.count(row)) ++row;
    return row;
}

// The bottom edge of the free row must lie strictly inside the band. On the desktop, toasts 100
// high fit in rows 0 to 3, as 4 * 100 < 500; row 4 would need 500 and is refused.
bool hasRoom(double toast_height) {
    return (freeRow() + 1) * toast_height < bandHeight();
}

void new_(const std::string& notification_type, Object& parent, Params params) {
    platform::Platform& p = game::platform();
    platform::LayoutOptions options;
    options.mobile = isMobile();
    platform::AttachedLayout layout = platform::attachLayout(
        p.tree, p.data, "ui/layout/notifications/notification_" + notification_type + ".layout",
        parent, options);
    // A missing object destroys the whole layout before the throw, so no half-built toast is left
    // on the parent.
    auto part = [&layout](const char* name) {
        ObjectRef object = platform::findInLayout(layout, name);
        if (!object) {
            layout.container->destroy();
            throw platform::ScriptError("notification layout has no object '" + std::string(name) +
                                        "'");
        }
        return object;
    };
    ObjectRef container = part("container");
    ObjectRef label = part("label");
    ObjectRef button = part("button");
    if (!params.text_key.empty())
        label->set("text_key", params.text_key);
    else
        label->set("text", params.text);
    // A toast exists in the tree from here on, even while queued. It stays transparent until
    // show() fades it in.
    container->setAlpha(0);
    if (params.clickCallback)
        button->bind("Click", [callback = params.clickCallback](Object&, const platform::Args&) {
            // A box takes the clicks that land on it, also under the toasts (the pointer's
            // modal root); one on a toast beside it opens nothing while the box stands.
            if (!isMessageBoxActive()) callback();
        });
    Toast toast{container, std::nullopt};
    // When place() refuses, the index is still empty, which is how a queued toast must look.
    if (!place(toast)) state().queued.push_back(toast);
}

// Tries each waiting toast in order of age, so a lower one may get a row while a taller one ahead
// of it still waits. Those refused are gathered in a new list, which keeps their order.
void housekeeping() {
    State& s = state();
    std::vector<Toast> waiting;
    for (Toast& toast : s.queued) {
        if (!toast.container) continue;
        if (!place(toast)) waiting.push_back(toast);
    }
    s.queued = std::move(waiting);
    std::erase_if(s.active, [](const Toast& toast) { return !toast.container; });
    // The chain lives only through this call: each run schedules exactly one next run.
    scheduleHousekeeping();
}

void init() {
    State& s = state();
    // The flag keeps a second init() from starting a second chain beside the first.
    if (!s.housekeeping) {
        s.housekeeping = true;
        housekeeping();
    }
    listener::Namespace& events = listener::eventLists();
    listener::register_(
        events, "onDiaryEntryAdded", onDiaryEntryAdded,
        {.functionName = "ui.events.onDiaryEntryAdded", .key = "ui.events.onDiaryEntryAdded"});
    listener::register_(events, "onAchievementUnlocked", onAchievementUnlocked,
                        {.functionName = "ui.events.onAchievementUnlocked",
                         .key = "ui.events.onAchievementUnlocked"});
    listener::register_(events, "onCollectibleItemTaken", onCollectibleItemTaken,
                        {.functionName = "ui.events.onCollectibleItemTaken",
                         .key = "ui.events.onCollectibleItemTaken"});
}

// Clears both lists but leaves the housekeeping chain running. Calls still pending for the removed
// toasts find an empty container and do nothing.
void removeAll() {
    State& s = state();
    for (std::vector<Toast>* list : {&s.active, &s.queued}) {
        for (const Toast& toast : *list)
            if (toast.container) toast.container->destroy();
        list->clear();
    }
}

void test(bool randomize_interval) {
    platform::Platform& p = game::platform();
    if (p.settings.get("developer_mode") != Value(1)) return;
    for (int n = 1; n <= 10; ++n) {
        // With the random interval this runs after the loop has ended, so n is captured by value
        // and the platform is fetched anew.
        auto make = [n] {
            platform::Platform& pl = game::platform();
            std::string type = pl.random.integer(0, 1) ? "achievementUnlocked" : "newDiaryEntry";
            new_(type, barOrRoot(),
                 {.text = "Test notification [c:FFFF00]" + type + "[/c] " + std::to_string(n),
                  .clickCallback = [n] {
                      debugNotification("Clicked notification " + std::to_string(n));
                  }});
        };
        if (randomize_interval)
            p.scenes.delayedCall(p.random.real(0, 2), make, Kind::Program);
        else
            make();
    }
}

}  // namespace ui::notifications

namespace ui::notifications {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::notifications
