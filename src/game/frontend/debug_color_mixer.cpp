// The developer's colour mixer (debug_stopwatch.h): three bars that tint the scene.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/game.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/frontend/debug_stopwatch.h"
#include "platform/tweens.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;

constexpr double kPanelW = 520;
constexpr double kPanelH = 330;
constexpr double kBarW = 440;
constexpr double kBarH = 40;
constexpr double kHideSpeed = 5;

constexpr std::array<const char*, 3> kChannels = {"red", "green", "blue"};
constexpr std::array<const char*, 3> kBarColors = {"0xFF0000FF", "0x00FF00FF", "0x0000FFFF"};

platform::ObjectTree& tree() {
    return game::platform().tree;
}

int channelValue(const Object& bar) {
    // Rounds up to a whole channel value: progress 0.5 gives 127.5 and so 128, while 0 and 1 give
    // exactly 0 and 255.
    return static_cast<int>(std::ceil(bar.number("progress") * 255));
}

// A bar and its label share an index, which is also the index of their channel name and colour.
struct Mixer {
    std::array<ObjectRef, 3> bars, labels;
};

// Reads the numbers back from the bars, so the bars are the one place where the values are kept.
// Has to be called after each change of progress, as nothing links a label to its bar.
void showValues(const Mixer& m) {
    for (std::size_t i = 0; i < 3; ++i)
        if (m.bars[i] && m.labels[i])
            m.labels[i]->set("text", std::to_string(channelValue(*m.bars[i])));
}

void apply(const Mixer& m) {
    Table channels;
    // A bar that is gone leaves its channel out of the table, so that channel isn't written at
    // all.
    for (std::size_t i = 0; i < 3; ++i)
        if (m.bars[i]) channels.set(std::string_view(kChannels[i]), channelValue(*m.bars[i]));
    Object& scene = tree().sceneRoot();
    // The scene root gets the channels directly, since the call below is given a list of types to
    // work on and the root need not be one of them.
    scene.setAll(channels);
    modifyPropertiesRecursive(scene, channels,
                              {"ImageBox", "VideoObject", "HiddenObject", "ParticleSystem",
                               "ImageButton", "TextImageButton"});
}

ObjectRef mixerButton(Object& panel, double x, const std::string& text,
                      std::function<void()> action) {
    Object& b = tree().create("TextImageButton", panel,
                              Table{{"image", "0x404040FF"},
                                    {"text", text},
                                    {"x", x},
                                    {"y", kPanelH - 60},
                                    {"w", 150},
                                    {"h", 44}});
    // The action is moved into the handler and so lives as long as the binding does.
    b.bind("Click", [action = std::move(action)](Object&, const platform::Args&) { action(); });
    return b.ref();
}

}  // namespace

ObjectRef createDebugColorMixerPanel() {
    platform::Platform& p = game::platform();
    // At most one panel exists under this name. This also removes a panel that was merely slid out
    // of view by its hide button.
    if (Object* old = p.tree.find("ui.debug_color_mixer")) old->destroy();
    Object& root = p.tree.root();
    Object& panel = p.tree.create("Container", root,
                                  Table{{"name", "debug_color_mixer"},
                                        {"x", (root.w() - kPanelW) / 2},
                                        {"y", (root.h() - kPanelH) / 2},
                                        {"w", kPanelW},
                                        {"h", kPanelH},
                                        {"z_order", kStopwatchZOrder}});
    p.tree.create("FilledRect", panel,
                  Table{{"color", "0x0000007F"}, {"w", kPanelW}, {"h", kPanelH}});
    // Shared by the handlers, which run long after this function has returned; the last of them to
    // go frees it.
    auto m = std::make_shared<Mixer>();
    const Object& scene = p.tree.sceneRoot();
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows start at 30, 105 and 180, which leaves the buttons at 270 clear of the last bar.
        const double y = 30 + static_cast<double>(i) * 75;
        Object& bar = p.tree.create("ProgressBar", panel,
                                    Table{{"progress_image", kBarColors[i]},
                                          {"x", (kPanelW - kBarW) / 2},
                                          {"y", y},
                                          {"w", kBarW},
                                          {"h", kBarH},
                                          {"progress", 0.5}});
        // Replaces the 0.5 above with the scene's present tint, so the panel opens on the values
        // in force. A channel the scene doesn't have counts as 255, a full bar.
        bar.set("progress", scene.number(kChannels[i], 255) / 255);
        m->bars[i] = bar.ref();
        m->labels[i] = p.tree
                           .create("Label", panel,
                                   Table{{"text", "???"},
                                         {"x", bar.x()},
                                         {"y", y},
                                         {"w", kBarW},
                                         {"h", kBarH},
                                         {"horz_formatting", "center"},
                                         {"hit_test", "disabled"}})
                           .ref();
        // A click on the bar moves it to the pointer.
        bar.bind("Click", [m](Object& self, const platform::Args&) {
            const platform::Point at = self.fromTop(game::platform().pointer.position());
            // The pointer's place along the bar becomes the progress: 110 on a bar 440 wide gives
            // 0.25, shown as 64. The clamp keeps the channel within 0 to 255.
            self.set("progress", std::clamp(at.x / self.w(), 0.0, 1.0));
            showValues(*m);
            apply(*m);
        });
    }
    // Only the labels are brought up to date here; opening the panel doesn't change the scene
    // until a bar or button is clicked.
    showValues(*m);
    mixerButton(panel, 15, "<<<", [panel = panel.ref()] {
        if (!panel) return;
        // Turned off before the slide starts, so the panel and its children take no clicks on the
        // way out.
        panel->set("hit_test", "disabled_recursive");
        // The target works out as minus the panel's width, here -520, so its right edge ends at
        // the left edge of the interface root. The panel is moved and not destroyed.
        platform::moveTo(*panel, panel->x() - (panel->x() + panel->w()), panel->y(), kHideSpeed);
    });
    // Sends the bars' present values once more without changing them, which also tints matching
    // objects added since the last time.
    mixerButton(panel, 185, "APPLY", [m] { apply(*m); });
    mixerButton(panel, 355, "MAX RGB", [m] {
        for (const ObjectRef& bar : m->bars)
            if (bar) bar->set("progress", 1);
        showValues(*m);
        apply(*m);
    });
    return panel.ref();
}

}  // namespace ui
