// The labels that name a walk's destination while the pointer rests on its region.
#include <cctype>
#include <string>

#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/const.h"
#include "game/foundation/util/device.h"
#include "game/foundation/util/strings.h"
#include "game/frontend/game_ui.h"

namespace ui::gameUI {

namespace {

constexpr const char* kLabelFont = "default:1.2";
// Added once to the text width, which leaves 25 on each side of the centred text: a text 100 wide
// gets a box 150 wide.
constexpr double kMarginW = 50;
constexpr double kBackwardOffsetY = -30;
constexpr double kGameCursorFactor = 2.5;

// The scene's overlay layer; the scene's own root where it has none.
platform::Object& secondaryRoot(platform::Platform& p) {
    // Looked up anew at each call, so a label is sought only in the scene that is current at that
    // moment.
    platform::Scene* scene = p.scenes.current();
    if (scene)
        if (platform::Object* layer = scene->ns().get("secondary_root_object").asObject().get())
            return *layer;
    return defaultParent();
}

platform::Object* label(const std::string& scene) {
    return secondaryRoot(game::platform()).child("switch_scene_label_" + scene);
}

}  // namespace

// Makes the label hidden; showSwitchSceneLabel places and shows it later, finding it by name. An
// earlier label of the same name is destroyed first, so the name stands for one object in the
// layer.
void createSwitchSceneLabel(const std::string& scene) {
    platform::Platform& p = game::platform();
    platform::Object& layer = secondaryRoot(p);
    std::string name = "switch_scene_label_" + scene;
    if (platform::Object* old = layer.child(name)) old->destroy();

    std::string key = "ui.SCENE_NAME_" + upperCase(scene);
    platform::FontRef font = platform::parseFontRef(kLabelFont);
    // Measured in the label's own font, from the text of the current chapter, so the box fits what
    // will be drawn.
    double text_w = p.textMetrics().width(p.texts.get(key, p.scenes.currentChapter()), font);
    platform::Table image{{"name", name},
                          {"parent", platform::Value(layer.ref())},
                          {"image", "ui.ui/walk_rollover"},
                          {"hit_test", "disabled"},
                          {"z_order", const_::ZORDER_HINT_ARROW + 1},
                          {"visible", false}};
    platform::ObjectRef box = ImageBox(image);
    platform::Table text{{"parent", platform::Value(box)},
                         {"text_key", key},
                         {"font", kLabelFont},
                         {"horz_formatting", "center"},
                         {"vert_formatting", "center"},
                         {"anchors", "left top right bottom"},
                         {"w", box->w()},
                         {"h", box->h()}};
    Label(text);
    // Only the width changes; the height stays as the image gave it. The text was made at the
    // box's first size and is anchored on all four sides so that it goes along with the new width.
    box->setSize(text_w + kMarginW, box->h());
}

// Centres the box on x and puts its far edge at y plus the offset. A box of 150 by 40 at 400, 300
// lands on 325, 260; with a "walk_s" cursor key on 325, 230, and with the game's own cursor as
// well on 325, 185.
void showSwitchSceneLabel(const std::string& scene, double x, double y,
                          const std::string& cursor_key) {
    platform::Object* shown = label(scene);
    // A scene without a label is passed over silently.
    if (!shown) return;
    double offset = cursor_key.starts_with("walk_s") ? kBackwardOffsetY : 0;
    if (usesGameCursor()) offset *= kGameCursorFactor;
    shown->setPosition(x - shown->w() / 2, y + offset - shown->h());
    shown->set("visible", true);
}

void hideSwitchSceneLabel(const std::string& scene) {
    if (platform::Object* shown = label(scene)) shown->set("visible", false);
}

namespace {

// The labels answer the cursor's requests (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersLabels = [] {
    // Runs while static objects are initialised, when there may be no game yet; it therefore only
    // stores functions, and these look for the game when they are called.
    ui_state::Answers& a = ui_state::answers();
    a.show_walk_label = [](const std::string& scene, double x, double y, const std::string& key) {
        showSwitchSceneLabel(scene, x, y, key);
    };
    a.hide_walk_label = [](const std::string& scene) { hideSwitchSceneLabel(scene); };
    return true;
}();

}  // namespace

}  // namespace ui::gameUI
