#include "game/runtime/cut_scene.h"

#include <type_traits>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/objects/video_objects.h"
#include "game/foundation/util/device.h"
#include "game/runtime/say.h"
#include "platform/error.h"

namespace cut_scene {

namespace {

using platform::Table;
using platform::Value;

constexpr const char* kSkipButton = "ui.cut_scene_skip_btn";
constexpr double kSceneWidth = 1820, kSceneHeight = 1024;

platform::Scene* scene() {
    return game::platform().scenes.current();
}

platform::Object* skipButton() {
    return game::platform().tree.find(kSkipButton);
}

bool ignoring() {
    return game::platform().scenes.inTransition() || state().video_done;
}

// A hook function the cut scene installs; its token tells it apart when put back. The
// body outlives its call, since the call may put the scene's own hook back over it.
template <class... A>
struct OwnHook {
    std::shared_ptr<const int> token;
    std::shared_ptr<const std::function<void(A...)>> body;
    void operator()(A... args) const {
        const auto keep = body;
        (*keep)(args...);
    }
};

template <class... A>
using HookField = std::function<void(A...)> platform::SceneHooks::*;

template <class... A>
void installHook(HookField<A...> field, std::shared_ptr<const int>& token,
                 std::type_identity_t<std::function<void(A...)>> body) {
    token = std::make_shared<const int>(0);
    if (platform::Scene* s = scene())
        s->hooks.*field = OwnHook<A...>{
            token, std::make_shared<const std::function<void(A...)>>(std::move(body))};
}

// Puts a hook back when it still holds the cut scene's own function.
template <class... A>
void restoreHook(HookField<A...> field, std::function<void(A...)>& prev,
                 std::shared_ptr<const int>& token) {
    if (platform::Scene* s = scene(); s && token) {
        const auto* own = (s->hooks.*field).template target<OwnHook<A...>>();
        if (own && own->token == token) s->hooks.*field = std::move(prev);
    }
    prev = {};
    token.reset();
}

platform::Object& parentOf(const State& s) {
    if (platform::Object* p = s.settings.parent.get()) return *p;
    if (platform::Scene* sc = scene())
        if (platform::Object* root = sc->ns().get("root_object").asObject().get()) return *root;
    return game::platform().tree.sceneRoot();
}

// A parent not sized yet (a scene root before its picture) stands for the painted scene.
double widthOf(const platform::Object& o) {
    return o.w() > 0 ? o.w() : kSceneWidth;
}
double heightOf(const platform::Object& o) {
    return o.h() > 0 ? o.h() : kSceneHeight;
}

void installEsc(State& s) {
    bool instant = s.settings.instant_skip;
    s.prev_on_esc = scene() ? scene()->hooks.OnEsc : std::function<void()>();
    installHook(&platform::SceneHooks::OnEsc, s.own_on_esc, [instant] {
        if (!isActive()) return;
        game::platform().sounds.play("ui.click");
        if (instant)
            OnVideoSkipButtonClick();
        else
            onEscKey();
    });
}

platform::ObjectRef makeSkipButton(const State& s) {
    if (platform::Object* old = skipButton()) old->destroy();
    platform::Object& root = game::platform().tree.root();
    std::string text =
        game::platform().texts.get("ui.CUTSCENE_SKIP", game::platform().scenes.currentChapter());
    double w = game::platform().textMetrics().width(text, platform::parseFontRef(s.skip_font));
    Table params{{"parent", Value(&root)},
                 {"name", "cut_scene_skip_btn"},
                 {"x", root.w() - (w + 30) - s.background->x() - ui::getScreenUIOffsets().right},
                 {"y", 0},
                 {"w", w},
                 {"h", 160},
                 {"text_key", "ui.CUTSCENE_SKIP"},
                 {"font", s.skip_font},
                 {"text_color", "FFFFFF"},
                 {"hover_color", "FFCC00CC"},
                 {"pushed_color", "DAAA00CC"},
                 {"effect", "border"},
                 {"horz_formatting", "right"},
                 {"vert_formatting", "center"},
                 {"anchors", "right"},
                 {"alpha", 0}};
    platform::ObjectRef button = TextImageButton(params);
    button->bind("Click",
                 [](platform::Object&, const platform::Args&) { OnVideoSkipButtonClick(); });
    return button;
}

void makeLabel(State& s) {
    double lw = s.background_w * s.subtitle_w_factor, lh = s.background_h;
    Table params{{"parent", Value(s.video)},
                 {"name", "cut_scene_subtitles"},
                 {"x", (s.video->w() - lw) / 2},
                 {"y", s.video->h() - lh - subtitle_y_offset - 3 * ui::getScreenUIOffsets().bottom},
                 {"w", lw},
                 {"h", lh},
                 {"font", s.subtitle_font},
                 {"effect", "border"},
                 {"text_color", subtitle_text_color},
                 {"horz_formatting", "center_wrapped"},
                 {"vert_formatting", "bottom"},
                 {"text_key", "ui.BLANK"},
                 {"visible", false},
                 {"hit_test", "disabled_recursive"},
                 {"anchors", ""},
                 {"z_order", 10}};
    if (s.settings.fading) params.set("alpha", 0);
    s.label = Label(params);
}

void makeVideo(State& s) {
    double vh = s.video_h * s.background_w / s.video_w;
    Table params{{"parent", Value(s.background)},
                 {"name", "cut_scene_player"},
                 {"video", s.settings.video_path},
                 {"sound_name", s.settings.audio_path},
                 {"audio_sync_offset", s.sync_offset},
                 {"video_clip_use_alpha", 0},
                 {"looping", 0},
                 {"hit_test", "disabled_recursive"},
                 {"initial_precache_factor", 0.9},
                 {"initial_precache_timeout", 3},
                 {"x", 0},
                 {"y", (s.background_h - vh) / 2},
                 {"w", s.background_w},
                 {"h", vh}};
    if (s.settings.common_video_folder) params.set("common_video_folder", true);
    if (s.ns == "ui") params.set("ui_video", true);
    s.video = smartVideoObject(params);
    s.video->bind("PlaybackDone", [](platform::Object&, const platform::Args&) { OnVideoDone(); });
}

}  // namespace

void setup(CutSceneSetup p) {
    if (isActive())
        throw platform::ScriptError("Attempt to play a cut scene before previous one finished");
    State& s = state();
    s.video_done = false;
    if (p.music_volume) {
        s.music_volume = p.music_volume;
        if (s.music_fade_speed == 0) s.music_fade_speed = default_music_fade_speed;
    }
    if (p.allow_skip) s.allow_skip = *p.allow_skip;
    platform::Object& parent = p.parent ? *p.parent : parentOf(s);
    s.ns = p.namespace_.empty() ? game::platform().scenes.currentChapter() : p.namespace_;
    s.background_w = p.background_w.value_or(widthOf(parent));
    s.background_h = p.background_h.value_or(game::platform().tree.root().h());
    s.video_w = p.video_w.value_or(default_video_w);
    s.video_h = p.video_h.value_or(default_video_h);
    s.sync_offset = p.sync_offset.value_or(default_sync_offset);
    if (p.background_image.empty()) p.background_image = default_background_image;
    bool mobile = ui::isMobile();
    s.skip_font = mobile ? skip_font_mobile : skip_font_normal;
    s.subtitle_font = mobile ? subtitle_font_mobile : subtitle_font_normal;
    s.subtitle_w_factor = mobile ? subtitle_w_factor_mobile : subtitle_w_factor_normal;
    s.settings = std::move(p);
    s.set_up = true;
    if (s.allow_skip && scene() && !scene()->hooks.OnKeyUp) {
        s.prev_on_key_up = {};
        installHook(&platform::SceneHooks::OnKeyUp, s.own_on_key_up, [](int keycode) {
            if (keycode == kEscKey && isActive()) onEscKey();
        });
    }
}

std::pair<platform::ObjectRef, platform::ObjectRef> play(bool pausable) {
    State& s = state();
    if (!s.set_up) throw platform::ScriptError("cut_scene.play: no cut scene was set up");
    if (platform::Object* old = game::platform().tree.find(s.ns + ".cut_scene_root"))
        old->destroy();
    ui::dismissSay();
    disableSceneZoomIn();
    if (s.music_volume) {
        s.old_volume = game::platform().sounds.categoryVolume("music");
        fadeSound("music", *s.music_volume, s.music_fade_speed);
    }
    platform::Object& parent = parentOf(s);
    Table root{{"parent", Value(&parent)}, {"name", "cut_scene_root"}, {"w", widthOf(parent)},
               {"h", heightOf(parent)},    {"hit_test", "disabled"},   {"z_order", 600}};
    s.root = pausable ? PausableObject(root) : Container(root);
    Table bg{{"parent", Value(s.root)},
             {"name", "cut_scene_background"},
             {"image", s.settings.background_image},
             {"image_pushed", s.settings.background_image},
             {"image_hover", s.settings.background_image},
             {"w", s.background_w},
             {"h", s.background_h},
             {"x", (widthOf(parent) - s.background_w) / 2},
             {"y", (heightOf(parent) - s.background_h) / 2}};
    s.background = ImageButton(bg);
    makeVideo(s);
    makeLabel(s);
    if (!s.settings.subtitles.empty()) {
        s.current_title = 0;
        platform::ObjectRef video = s.video;
        event::addUpdateEvent(event::EventRecord{
            .f = update, .kill_condition = [video](event::Params&) { return !video.exists(); }});
    }
    makeSkipButton(s);
    if (s.allow_skip) {
        bool instant = s.settings.instant_skip;
        s.background->bind("Click", [instant](platform::Object&, const platform::Args&) {
            instant ? OnVideoSkipButtonClick() : OnBackgroundClick();
        });
        installEsc(s);
    }
    return {s.root, s.video};
}

bool isActive() {
    const State& s = state();
    if (game::platform().scenes.currentChapter().empty() || !s.set_up) return false;
    return game::platform().tree.find(s.ns + ".cut_scene_player") != nullptr;
}

void onEscKey() {
    if (game::platform().scenes.inTransition() || game::platform().scenes.isLocked() ||
        ui_state::boxStands())
        return;
    platform::Object* button = skipButton();
    if (!button || button->alpha() < 128) {
        OnBackgroundClick();
        return;
    }
    State& s = state();
    restoreHook(&platform::SceneHooks::OnKeyUp, s.prev_on_key_up, s.own_on_key_up);
    OnVideoSkipButtonClick();
}

void OnBackgroundClick() {
    if (ignoring()) return;
    platform::Object* button = skipButton();
    if (!button || button->alpha() == 255) return;
    sinFader(*button, 255, 1.5);
    // The way back starts from full alpha, 4 s from now.
    Table back{{1, Value(button)}, {"func", "sine"},    {"periods", 0.25}, {"speed", 1.5 / 4},
               {"offset", 255},    {"amplitude", -255}, {"delay", 4}};
    attachAlphaChanger(back);
}

void OnVideoSkipButtonClick() {
    platform::Object* button = skipButton();
    if (ignoring() || !button) return;
    State& s = state();
    s.video_done = true;
    button->set("hit_test", "disabled");
    button->set("text_color", "FF0000");
    if (s.settings.skip_callback) {
        button->destroy();
        s.settings.skip_callback(s.settings.skip_params);
    } else if (s.settings.done_callback) {
        button->destroy();
        s.settings.done_callback(s.settings.done_params);
    }
    OnVideoEnd(true);
}

void OnVideoDone() {
    if (ignoring()) return;
    State& s = state();
    s.video_done = true;
    if (platform::Object* button = skipButton()) {
        button->set("hit_test", "disabled");
        sinFader(*button, 0, 1.5);
    }
    if (s.settings.done_callback) s.settings.done_callback(s.settings.done_params);
    OnVideoEnd(false);
}

void OnVideoEnd(bool) {
    State& s = state();
    restoreHook(&platform::SceneHooks::OnEsc, s.prev_on_esc, s.own_on_esc);
    restoreHook(&platform::SceneHooks::OnKeyUp, s.prev_on_key_up, s.own_on_key_up);
    if (s.music_volume) {
        s.music_volume.reset();
        fadeSound("music", s.old_volume, s.music_fade_speed);
    }
    s.allow_skip = true;
    platform::Object* root = s.root.get();
    if (!root) return;
    if (!s.settings.final_fadeout) {
        root->destroy();
        return;
    }
    sinFader(*root, 0, 1);
    event::EventPtr destructor = event::getAnimationDestructor({.animated_object = s.root});
    destructor->name = "cut_scene_root_destructor";
    if (event::exists("cut_scene_root_destructor")) event::destroy("cut_scene_root_destructor");
    event::addUpdateEvent(destructor);
}

}  // namespace cut_scene

namespace cut_scene {

State& state() {
    return game::current().state<State>();
}

}  // namespace cut_scene
