/*
 * Builds the services, wires them to one another and to the game's entry points, then drives them.
 * The constructor reads the settings and manifests and registers the object kinds, start() runs
 * the game's set-up and init, and step() moves everything on by one frame. Window size, focus and
 * keys come in through calls of their own. The entry points are optional, so each is tested before
 * it is called, and most calls into the game go through scenes.guarded.
 */
#include "platform/platform.h"

#include <exception>

#include "platform/action_map.h"
#include "platform/animator.h"
#include "platform/edit_box.h"
#include "platform/error.h"
#include "platform/hidden_object.h"
#include "platform/inventory_pane.h"
#include "platform/object_kinds.h"
#include "platform/particles.h"
#include "platform/video_object.h"

namespace platform {

Platform::Platform(const PlatformConfig& config)
    : profiles(config.save_dir, variables, settings, log),
      data(config.data_dir),
      texts(data),
      particles(data, log),
      inventory(variables),
      boxes(tree),
      scenes(tree, variables, log, entry_),
      autosave(profiles, settings, variables, scenes, entry_, log),
      loader(entry_, scenes),
      pointer(tree, entry_),
      cursor(tree, pointer),
      unitTests(tree, scenes, log),
      window_w_(config.window_w),
      window_h_(config.window_h),
      headless_metrics_(std::make_shared<HeadlessTextMetrics>()),
      text_metrics_(headless_metrics_) {
    random.seed(config.seed);
    try {
        settings.load(config.save_dir, &log);
    } catch (const std::exception& e) {
        log.error(std::string("settings not read, going on with the defaults: ") + e.what());
    }
    // Needs the settings loaded above; done here, the saved locale is already in place when the
    // game's set-up runs.
    applySavedWindowAndLocale();
    try {
        media.load(data);
    } catch (const std::exception& e) {
        log.error(std::string("media manifest not read, going on with the defaults: ") + e.what());
    }
    try {
        images.load(data);
    } catch (const std::exception& e) {
        log.error(std::string("image manifest not read, going on without it: ") + e.what());
    }
    tree.setImages(&images);
    tree.setLog(&log);
    registerActionMapKind(tree, [this](const std::string& color) { runHotspot(color); });
    registerHiddenObjectKind(tree, variables);
    sounds.setMedia(&media);
    registerSoundKinds(tree, sounds);
    registerVideoKind(tree, media, sounds);
    registerInventoryPaneKind(tree, inventory, variables, entry_);
    registerObjectKinds(tree);
    registerAnimatorKinds(tree);
    registerParticleKinds(tree, &particles);
    // The entry point is looked up when a box is built, not here: the game fills in entry_ only
    // after this constructor has returned.
    boxes.setBuilder([this](Object& container, const std::string& type, const std::any& params) {
        if (entry_.createMessageBox) entry_.createMessageBox(container, type, params);
    });
    scenes.setChapterEntered([this](const std::string& chapter) { loader.enterChapter(chapter); });
    // Asked anew at each query, with the same condition that makes runHotspot refuse a colour.
    pointer.setSceneInputBlocked([this] { return scenes.isLocked() || scenes.inTransition(); });
    pointer.setModalRoot([this] { return boxes.activeContainer().get(); });
    pointer.setCallBoundary(
        [this](const char* what, const std::function<void()>& fn) { scenes.guarded(what, fn); });
}

Platform::~Platform() = default;

void Platform::start() {
    if (started_) return;
    // Set before set-up runs, so a start() called from inside it returns at once.
    started_ = true;
    tree.root().setSize(window_w_, window_h_);
    if (entry_.setup) scenes.guarded("setup", entry_.setup);
    loader.load("ui");
    if (entry_.init) scenes.guarded("init", entry_.init);
}

void Platform::step(double dt) {
    network.advance(dt);
    // Animators first: one made anywhere during a frame starts moving at the next.
    scenes.guarded("animators", [&] { tree.advance(dt, scenes.isPaused()); });
    scenes.step(dt);
    sounds.advance(dt);
    scenes.guarded("message box", [&] { boxes.update(); });
    if (unitTests.running()) scenes.guarded("unit tests", [&] { unitTests.update(); });
    if (entry_.update) scenes.guarded("update", [&] { entry_.update(dt); });
    scenes.guarded("cursor", [&] { cursor.frame(); });
    scenes.guarded("autosave", [&] { autosave.frame(dt); });
    // Counted last: during the first step() the game still reads frame() as 0.
    ++frame_;
}

void Platform::setTextMetrics(std::shared_ptr<TextMetrics> metrics) {
    // Null goes back to the headless metrics. Setting the metrics already in use copies no fonts,
    // as source and target would be the same object.
    std::shared_ptr<TextMetrics> next = metrics ? std::move(metrics) : headless_metrics_;
    if (next != text_metrics_) next->copyFontsFrom(*text_metrics_);  // the fonts carry over
    text_metrics_ = std::move(next);
}

// --- Window ---

void Platform::resizeWindow(double w, double h) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes; 800 by
    // 0 keeps the old size and calls nothing.
    if (!(w > 0 && h > 0)) return;  // minimised: nothing to lay out
    window_w_ = w;
    window_h_ = h;
    tree.root().setSize(w, h);
    if (entry_.onWindowSizeChanged)
        scenes.guarded("onWindowSizeChanged", [&] { entry_.onWindowSizeChanged(w, h); });
}

void Platform::setFocus(bool focused) {
    if (focused == focused_) return;
    // Stored before the calls below, so they read the new state and a nested call with the same
    // value does nothing.
    focused_ = focused;
    // Before the game hears of it: the pause menu it may open keeps the profile unsaved.
    if (!focused) scenes.guarded("autosave", [&] { autosave.focusLost(); });
    if (entry_.onFocusChanged)
        scenes.guarded("onFocusChanged", [&] { entry_.onFocusChanged(focused); });
}

void Platform::applySavedWindowAndLocale() {
    // Settings hold switches as 1 or 0.
    auto on = [this](std::string_view key) { return settings.get(key).asNumber() == 1; };
    // Comes before the locale check, which returns early for a player who has chosen no locale.
    fullscreen_ = on("fullscreen");
    if (!on("useUserLocale")) return;
    const Value locale = settings.get("locale");
    try {
        texts.setLocalization(std::string(locale.asText()));
    } catch (const ScriptError& e) {
        log.error(std::string("saved locale not applied, going on in the base language: ") +
                  e.what());
    }
}

void Platform::setFullscreen(bool on) {
    // The switch's answer wins over the wish: asked for true, a window that answers false leaves
    // fullscreen_ false.
    fullscreen_ = window_mode_switch_ ? window_mode_switch_(on) : on;
}

void Platform::requestClose() {
    if (entry_.onWindowClose) scenes.guarded("onWindowClose", entry_.onWindowClose);
}

void Platform::keyDown(int key) {
    // The focused box gets the key first, but the game's onKeyDown is called for it as well,
    // Backspace and Enter included.
    if (auto* box = dynamic_cast<EditBox*>(tree.focus())) {
        scenes.guarded("text input", [&] {
            if (key == 8) box->backspace();
            if (key == 13) box->submit();
        });
    }
    if (entry_.onKeyDown) scenes.guarded("onKeyDown", [&] { entry_.onKeyDown(key); });
}

void Platform::typeText(const std::string& typed) {
    if (auto* box = dynamic_cast<EditBox*>(tree.focus()))
        scenes.guarded("text input", [&] { box->typeText(typed); });
}

void Platform::keyUp(int key) {
    if (entry_.onKeyUp) scenes.guarded("onKeyUp", [&] { entry_.onKeyUp(key); });
}

// --- Clicks on the scene ---

bool Platform::runHotspot(const std::string& color) {
    if (scenes.isLocked() || scenes.inTransition()) return false;
    Scene* scene = scenes.current();
    if (!scene) return false;
    std::shared_ptr<Hotspot> hotspot = scene->hotspot(color);
    if (!hotspot) return false;
    // With an item selected and allow_items 0, this click only drops the selection and returns
    // false; a second click on the same colour then reaches the handler.
    if (!inventory.selected().empty() && hotspot->allow_items == 0) {
        inventory.selectNone();
        return false;
    }
    if (!hotspot->handler) return false;
    // The selection rule belongs to the click: a reset the handler asks for runs after it.
    scenes.guarded("click", [&] {
        // Stays false when the handler throws, so a failed handler drops the selection just as one
        // that returns false does.
        bool keep = false;
        // A copy: the handler may clear or replace itself while it runs.
        std::function<bool()> handler = hotspot->handler;
        scenes.guarded("hotspot", [&] { keep = handler(); });
        if (!keep) inventory.selectNone();
    });
    // Tells that a handler was run, not what it returned or whether it failed.
    return true;
}

}  // namespace platform
