/*
 * Shows the player profiles in a box and lets the player switch, add or delete them. Clicks on the
 * layout's buttons go to onPlayer, onAdd and onDelete, and a change of profile from any of them
 * goes through changeTo. That function puts the switch off to a delayed call with the scenes
 * locked, then refreshes the box and resets the scene. The box's container and its getter are kept
 * in the game's State, through which the controls are looked up by name at each use.
 */
#include "game/frontend/profile_manager_box.h"

#include <exception>

#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/centring.h"
#include "game/frontend/box_shade.h"
#include "game/frontend/msgbox_util.h"
#include "game/frontend/player_profiles.h"
#include "platform/object.h"

namespace ui {

namespace profileManager {

namespace {

using platform::Object;

platform::Platform& plat() {
    return game::platform();
}

// Gives null when the box no longer stands or the layout lacks the control, so callers test the
// result. This lets refresh run after the box has closed.
Object* object(std::string_view name) {
    State& s = state();
    if (!s.container || !s.get) return nullptr;
    platform::ObjectRef ref = s.get(name, true);
    return ref ? ref.get() : nullptr;
}

void showCurrentPlayer() {
    if (Object* label = object("label_active_player"))
        label->set("text", plat().profiles.currentName());
    if (platform::Scene* scene = plat().scenes.current()) {
        // A scene may offer this function to renew its own greeting; one without it is left alone.
        const platform::Value hook = scene->ns().get("updateWelcomeLabel");
        if (hook.isFunction()) hook.call();
    }
}

void fillList() {
    const std::vector<platform::ProfileEntry>& list = plat().profiles.list();
    for (int n = 1; n <= MAX_NUM_PROFILES; ++n) {
        Object* button = object("button_player_" + std::to_string(n));
        if (!button) continue;
        // Hidden first, so a button whose profile has gone since the last filling does not stay
        // up. Button n shows entry n - 1 of the list, and an entry with an empty name stays
        // hidden.
        button->set("visible", false);
        if (n > static_cast<int>(list.size())) continue;
        const std::string& name = list[n - 1].name;
        button->set("text", name);
        button->set("visible", !name.empty());
    }
    // Deleting needs a second profile to switch to, and adding needs a free place below
    // MAX_NUM_PROFILES.
    if (Object* remove = object("button_profile_delete")) remove->set("enabled", list.size() > 1);
    if (Object* add = object("button_profile_add"))
        add->set("enabled", static_cast<int>(list.size()) < MAX_NUM_PROFILES);
}

void refresh() {
    showCurrentPlayer();
    fillList();
}

void standardBox(MessageBoxParams box) {
    messageBox(std::move(box));
}

void bindClick(std::string_view name, std::function<void()> fn) {
    if (Object* button = object(name))
        button->bind("Click", [fn](Object&, const platform::Args&) { fn(); });
}

}  // namespace

State& state() {
    return game::current().state<State>();
}

void changeTo(const std::string& dir, std::function<void()> then) {
    // Locked from the click until the delayed call runs, which keeps the scenes from being used
    // between the request and the change.
    plat().scenes.lock();
    ui_state::stopAutoGuidedHint();
    // Even with no delay the change runs from the scene manager and not inside the click handler
    // of a button that the reset may remove. The folder and the follow-up are captured by value,
    // as the caller has returned by then.
    plat().scenes.delayedCall(
        0,
        [dir, then] {
            plat().scenes.unlock();
            const bool changed = changeProfile(dir);
            // The follow-up runs only when the new profile has loaded; deleteCurrentProfile relies
            // on this to keep the old one otherwise.
            if (changed && then) then();
            refresh();
            plat().scenes.reset();
        },
        platform::SceneManager::CallKind::Program);
}

void onPlayer(int n) {
    plat().sounds.play("ui.click");
    Object* button = object("button_player_" + std::to_string(n));
    if (!button) return;
    // The profile is found by the text the button shows and not by its number. A click on the
    // current player changes nothing.
    const std::string name = button->text("text");
    if (name == plat().profiles.currentName()) return;
    if (std::optional<std::string> dir = getProfileDir(plat().profiles.list(), name))
        changeTo(*dir);
}

void onAdd() {
    plat().sounds.play("ui.click");
    // The limit is tested here as well as in fillList, which only disables the button.
    if (static_cast<int>(plat().profiles.list().size()) >= MAX_NUM_PROFILES)
        return standardBox({.text_key = "ui.ERROR_MAX_PLAYERS"});
    // The name box calls this after it has closed and only with a name of more than blanks.
    messageBox({.type = "enterPlayerName", .ok_callback = [](const std::string& name) {
                    std::string dir;
                    try {
                        // create() makes it current at once; the change below loads it
                        // as any other.
                        dir = plat().profiles.create(name);
                    } catch (const std::exception& e) {
                        // A profile that cannot be made is logged, and no change of profile
                        // follows.
                        plat().log.error(std::string("no profile made: ") + e.what());
                        return;
                    }
                    changeTo(dir);
                }});
}

void onDelete() {
    plat().sounds.play("ui.click");
    if (plat().profiles.list().size() <= 1)
        return standardBox({.text_key = "ui.ERROR_DELETE_ONLY_PLAYER"});
    // Nothing is deleted before the yes button is clicked, and it is the current profile that
    // goes.
    standardBox({.text_key = "ui.DELETE_PLAYER_QUESTION",
                 .yes_button = platform::Value([](const platform::Args&) {
                     deleteCurrentProfile();
                     return platform::Value();
                 }),
                 .no_button = ""});
}

void deleteCurrentProfile() {
    platform::Profiles& profiles = plat().profiles;
    const std::string current = profiles.directory();
    std::string next;
    // Picks the first listed profile in another folder as the one to switch to.
    for (const platform::ProfileEntry& entry : profiles.list()) {
        if (entry.folder == current) continue;
        next = entry.folder;
        break;
    }
    if (current == platform::Profiles::kPlaceholder)
        return standardBox({.text = kDummyProfileText, .ok_button = ""});
    // With no other profile to go to, the current one is kept.
    if (next.empty()) return;
    // The folder was read before the switch, because directory() would name the new profile
    // afterwards. Removal waits until the other profile is loaded; if it fails, the error is
    // logged and the player stays on the new one.
    changeTo(next, [current] {
        try {
            plat().profiles.remove(current);
        } catch (const std::exception& e) {
            plat().log.error(std::string("profile not deleted: ") + e.what());
        }
    });
}

}  // namespace profileManager

game::LayoutFile createMessageBox_profileManager(platform::Object& parent,
                                                 const MessageBoxParams&) {
    using namespace profileManager;
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, kProfileManagerLayout);
    if (!layout.container) return layout;
    util::centerObject(*layout.container);
    msgboxUtil::createFrameShadow(*layout.get("frame", false), true);
    State& s = state();
    // Stored before the buttons are bound and the list is filled, since both look their controls
    // up through this state.
    s.container = layout.container;
    s.get = layout.get;
    bindClick("button_profile_add", onAdd);
    bindClick("button_profile_delete", onDelete);
    platform::ObjectRef container = layout.container;
    bindClick("button_profile_info", [container] {
        plat().sounds.play("ui.click");
        // The journal opens over the box's container, so the reference is tested in case the box
        // has gone.
        if (container) ui_state::openJournal(*container, "info");
    });
    bindClick("button_ok", [] {
        plat().sounds.play("ui.click");
        cancelActiveMessageBox();
    });
    for (int n = 1; n <= MAX_NUM_PROFILES; ++n)
        bindClick("button_player_" + std::to_string(n), [n] { onPlayer(n); });
    refresh();
    return layout;
}

}  // namespace ui
