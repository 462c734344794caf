// The preset chooser "difficultyWindow": three preset toggles, Start, Custom and Cancel.
#include <memory>
#include <string>

#include "game/core/game.h"
#include "game/foundation/objects/centring.h"
#include "game/frontend/box_shade.h"
#include "game/frontend/difficulty.h"
#include "game/frontend/difficulty_boxes.h"
#include "game/frontend/msgbox_util.h"
#include "game/runtime/tooltips.h"
#include "platform/image_box.h"
#include "platform/object.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;

// Each button handler that needs a sound calls this first, so the click is heard before any box
// closes.
void playButtonSound() {
    game::platform().sounds.play(kDifficultyButtonSound);
}

void setShown(const ObjectRef& object, bool shown) {
    if (object) object->set("visible", shown);
}

// One instance is shared by all the handlers of an open box through a shared_ptr, so a pick made
// in one is seen by the hover handlers of the others.
struct Chooser {
    game::LayoutGetter get;
    std::string picked;  // "" until a pick

    ObjectRef toggle(const std::string& idiom) const {
        return get("toggle_preset_" + idiom, false);
    }

    // Clears every preset before marking the chosen one, which leaves exactly one toggle checked.
    // The layout must hold a "toggle_preset_" object for each preset, while the light objects may
    // be absent because setShown skips an empty reference.
    void pick(const std::string& idiom) {
        for (const DifficultyPreset& preset : PRESETS()) {
            const std::string q = preset.idiom;
            Object& t = *toggle(q);
            t.set("checked", false);
            // Undoes the "disabled" an earlier pick left, so that preset can be clicked again.
            t.set("hit_test", "enabled");
            setShown(get(q + "_on_light", false), false);
        }
        Object& chosen = *toggle(idiom);
        chosen.set("checked", true);
        chosen.set("hit_test", "disabled");  // a picked preset cannot be clicked off
        setShown(get(idiom + "_on_light", false), true);
        // Start is hidden when the box is built; the first pick reveals it.
        setShown(get("button_apply", false), true);
        picked = idiom;
    }

    // On start the hover objects of all presets are hidden first, so at most one stays up even if
    // a finish event was missed.
    void hover(const std::string& idiom, bool started) const {
        if (started) {
            for (const DifficultyPreset& preset : PRESETS())
                setShown(get(std::string("hover_") + preset.idiom, false), false);
            // The picked preset gets no hover effect; the loop above has already hidden the old
            // one.
            if (idiom == picked) return;
        }
        setShown(get("hover_" + idiom, false), started);
        setShown(get(idiom + "_on", false), started);
    }

    // The first toggled preset in the chooser's order.
    std::string firstToggled() const {
        for (const DifficultyPreset& preset : PRESETS()) {
            const ObjectRef t = toggle(preset.idiom);
            if (t && t->get("checked").truthy()) return preset.idiom;
        }
        return "";
    }
};

// Reads the choice from the toggles, not from `picked`. The difficulty is set before the scene's
// startNewGame runs, and the box closes last.
void start(const Chooser& chooser) {
    playButtonSound();
    const std::string idiom = chooser.firstToggled();
    if (idiom.empty()) return;  // Start shows only after a pick
    setDifficultyByIdiom(idiom);
    callStartNewGame();
    cancelActiveMessageBox();
}

void openCustom() {
    playButtonSound();
    // Closing comes first: the call acts on whichever box is active, which after the next line
    // could be the custom one.
    cancelActiveMessageBox();
    messageBox({.type = "difficultyCustom"});
}

// The handlers copy the shared_ptr and the idiom, since both the builder's locals and the loop
// variable are gone when an event arrives.
void wirePresets(const std::shared_ptr<Chooser>& chooser) {
    const bool pc = game::platform().device.idiom() == "pc";
    for (const DifficultyPreset& preset : PRESETS()) {
        const std::string idiom = preset.idiom;
        Object& toggle = *chooser->toggle(idiom);
        toggle.bind("Click",
                    [chooser, idiom](Object&, const platform::Args&) { chooser->pick(idiom); });
        // Hover events are bound on "pc" alone; elsewhere a preset only reacts to clicks.
        if (!pc) continue;
        toggle.bind("HoverStarted", [chooser, idiom](Object&, const platform::Args&) {
            chooser->hover(idiom, true);
        });
        toggle.bind("HoverFinished", [chooser, idiom](Object&, const platform::Args&) {
            chooser->hover(idiom, false);
        });
    }
}

}  // namespace

game::LayoutFile createMessageBox_difficultyWindow(Object& parent, const MessageBoxParams&) {
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, kDifficultyWindowLayout);
    // Without a container nothing can be wired, so the caller gets the layout back as it is.
    if (!layout.container) return layout;
    util::centerObject(*layout.container);
    msgboxUtil::createFrameShadow(*layout.get("frame", false));

    auto chooser = std::make_shared<Chooser>();
    chooser->get = layout.get;
    layout.get("button_cancel", false)->bind("Click", [](Object&, const platform::Args&) {
        cancelActiveMessageBox();
    });
    Object& custom = *layout.get("button_custom", false);
    tooltips::attachTooltip(custom, {.text_key = "ui.TOOLTIP_DIFFICULTY_CUSTOM"});
    custom.bind("Click", [](Object&, const platform::Args&) { openCustom(); });
    Object& apply = *layout.get("button_apply", false);
    tooltips::attachTooltip(apply, {.text_key = "ui.TOOLTIP_DIFFICULTY_START"});
    apply.set("visible", false);
    apply.bind("Click", [chooser](Object&, const platform::Args&) { start(*chooser); });
    wirePresets(chooser);
    return layout;
}

bool isStartingNewGame() {
    const platform::Scene* scene = game::platform().scenes.current();
    return scene && scene->ns().get("startNewGame").isFunction();
}

// Does nothing when there is no current scene or its namespace has no function of that name, so it
// may be called without asking isStartingNewGame() first.
void callStartNewGame() {
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return;
    const platform::Value start = scene->ns().get("startNewGame");
    if (start.isFunction()) start.call();
}

}  // namespace ui
