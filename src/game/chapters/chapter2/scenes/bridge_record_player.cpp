// The bridge's record player: its drawer opened, the record and the crank handle put into
// its combiner, the handle cranking it three turns, the start switch playing the record and
// the recording heard over the bridge; at the recording's end the record spins down and the
// drawer closes for good. Every video plays in the close-up's "video_hardpoint".
#include <memory>

#include "game/chapters/chapter2/scenes/bridge.h"
#include "game/core/game.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/kit.h"

namespace chapter2::bridge {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;
namespace player = step::zoom_recordPlayer;

const std::vector<std::string> kRecordAndHandle = {"vinyl_record", "player_handle"};
constexpr int kCombinerX = 800, kCombinerY = 550;  // part of the combiner's stored identity
constexpr const char* kCranking = "video_player_handle__retain";
constexpr const char* kSpinning = "video_player_spinning__retain";
constexpr const char* kRecording = "dlg_record_player_tarnwick";
constexpr const char* kStatic = "record_static";  // the record's crackle while it turns
constexpr double kSlow = 1, kEvenFaster = 5;

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

// A clip of the record player, held below alpha 1 until it is faded in.
scenekit::Clip playerClip(const ObjectRef& hardpoint, const char* video) {
    return {.video = std::string("Bridge/zoomRecordPlayer/") + video,
            .parent = hardpoint.get(),
            .pause_below_alpha = 1};
}

// The run's clip, kept over the rebuilds while it plays (its retained name): each build
// hands it on into its new close-up, unchanged. Made anew (once) when none is waiting.
ObjectRef retainedClip(const ObjectRef& hardpoint, const char* video, const char* name) {
    scenekit::Clip clip = playerClip(hardpoint, video);
    clip.name = name;
    return scenekit::clip(clip);
}

// The runs that a build starts by itself, once: a rebuild while one runs starts no second.
std::weak_ptr<int>& runUnderWay() {
    static std::weak_ptr<int> token;
    return token;
}
std::shared_ptr<int> claimRun() {
    if (!runUnderWay().expired()) return nullptr;
    auto token = std::make_shared<int>(0);
    runUnderWay() = token;
    return token;
}

void openDrawer(ObjectRef hardpoint, ObjectRef opened_far) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([] { play("open_drawer"); })
        .write(state::zoom_recordPlayer, player::drawer_opened)
        .then([=] {
            scenekit::Clip clip = playerClip(hardpoint, "drawer_open");
            clip.alpha = 0;
            *video = scenekit::clip(clip);
            scenekit::fadeIn(*video, kEvenFaster);
            scenekit::fadeIn(opened_far, kSlow);
        })
        .play([video] { return *video; })
        .unlockAndReset();
}

// Both items are in: the handle cranks on the combiner's rebuild after its close.
void combinerFinished() {
    game::platform().scenes.lock();
    ui::hopaUI::hide(false);
    state::zoom_recordPlayer.write(player::drawer_fully_loaded);
}

// The handle's clip loops a turn a pass; after the second pass its looping goes off, so
// the third is the last.
void crank(ObjectRef hardpoint, ObjectRef handle, std::shared_ptr<int> token) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence::carriedOn()
        .then([=] {
            scenekit::shown(handle, false);
            scenekit::Clip clip = playerClip(hardpoint, "player_handle");
            clip.name = kCranking;
            *video = scenekit::loop(clip);
            play("mechanism_cranking");
        })
        .step([video] { return scenekit::passEnd(*video)(); })
        .then([] { play("mechanism_cranking"); })
        .step([video] { return scenekit::passEnd(*video)(); })
        .then([video] {
            play("mechanism_cranking");
            if (*video) (*video)->set("looping", 0);
        })
        .play([video] { return *video; })
        .then([=] {
            play("mechanism_crank_done");
            scenekit::shown(*video, false);
            scenekit::shown(handle, true);
        })
        .write(state::zoom_recordPlayer, player::ready_for_playback_button)
        .then([token] {
            ui::say("COMMENT_PLAYER_READY",
                    platform::tbl({{"sound", "voice_comment_player_ready"}}));
            ui::hopaUI::show();
        })
        .unlockAndReset();
}

// The start switch: the record plays, and the recording is heard over the bridge with the
// scene still locked; its end rebuilds the bridge, whose close-up then spins the record down.
void startPlayback(ObjectRef hardpoint, ObjectRef amp, ObjectRef toggle, ObjectRef record) {
    auto start = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([amp] {
            ui::hopaUI::hide(false);
            play("mechanism_slide_switch");
            if (amp) amp->set("visible", false);
        })
        .play([toggle] {
            Table swing{{1, Value(toggle)},          {"func", "sine"},   {"periods", 0.5},
                        {"offset", toggle->angle()}, {"amplitude", -15}, {"speed", 1}};
            return attachRotator(swing);
        })
        .then([=] {
            scenekit::fadeOut(record, kSlow);
            *start = scenekit::clip(playerClip(hardpoint, "player_start"));
        })
        .play([start] { return *start; })
        .then([=] {
            scenekit::shown(*start, false);
            scenekit::Clip spinning = playerClip(hardpoint, "player_spinning");
            spinning.name = kSpinning;
            scenekit::loop(spinning);
        })
        .write(state::zoom_recordPlayer, player::post_playback)
        .then([] { scenekit::addBackgroundSound("record_static"); })
        .unlockInto([] {
            // Locked once the recording runs: a recording that cannot start leaves the
            // bridge free, and the next opening spins the record down.
            dlg::start(kRecording);
            game::platform().scenes.lock();
        });
}

// After the recording (or a restart in it): the spinning record's last pass, then the
// drawer closes. The clip is the one still spinning, its looping turned off, or made anew.
void spinDown(ObjectRef hardpoint, ObjectRef drawer, ObjectRef opened_far,
              std::shared_ptr<int> token) {
    auto spinning = std::make_shared<ObjectRef>();
    auto closing = std::make_shared<ObjectRef>();
    scenekit::Sequence::carriedOn()
        .then([=] {
            scenekit::shown(drawer, false);
            *spinning = retainedClip(hardpoint, "player_spinning", kSpinning);
            if (*spinning) (*spinning)->set("looping", 0);
        })
        .play([spinning] { return *spinning; })
        .then([=] {
            if (*spinning) {
                (*spinning)->set("paused", true);
                scenekit::shown(*spinning, false);
            }
            scenekit::removeBackgroundSound(kStatic);  // the record has stopped
            play("zoomDrawer_unlockTheDrawer");
            *closing = scenekit::clip(playerClip(hardpoint, "drawer_loaded_close"));
            scenekit::fadeOut(opened_far, kSlow);
        })
        .play([closing] { return *closing; })
        .play([closing] { return scenekit::fadeOut(*closing, kSlow); })
        .write(state::zoom_recordPlayer, player::done)
        .then([token] { ui::hopaUI::show(); })
        .unlockAndReset();
}

}  // namespace

Value onCombinerItemPlaced(const platform::Args& args) {
    const std::string item(args.empty() ? std::string_view() : args.at(0).asText());
    if (item == "player_handle")
        scenekit::write(var::bzrp_player_handle_placed, 1);
    else if (item == "vinyl_record")
        scenekit::write(var::bzrp_player_record_placed, 1);
    return {};
}

void zoomRecordPlayer(scenekit::ZoomBody& zoom) {
    const auto& machine = state::zoom_recordPlayer;
    const bool open = machine.past(player::drawer_closed_empty) && machine.before(player::done);
    // The handle turns in its clip while it cranks.
    if (number(var::bzrp_player_handle_placed) == 1 && !machine.at(player::drawer_fully_loaded))
        scenekit::shown(zoom.obj("record_player_handle"), true);
    if (open && !machine.at(player::post_playback))
        scenekit::shown(zoom.obj("opened_drawer_empty"), true);
    if (open && number(var::bzrp_player_record_placed) == 1)
        scenekit::shown(zoom.obj("drawer_record"), true);

    const ObjectRef hardpoint = zoom.obj("video_hardpoint");
    // The cranking and the spin-down are started by the build that finds their step.
    if (machine.at(player::drawer_fully_loaded)) {
        if (auto token = claimRun())
            crank(hardpoint, zoom.obj("record_player_handle"), token);
        else
            retainedClip(hardpoint, "player_handle", kCranking);
    } else if (machine.at(player::post_playback) && !dlg::isActive()) {
        if (auto token = claimRun())
            spinDown(hardpoint, zoom.obj("opened_drawer_empty"),
                     zoom.sceneObj("record_player_opened_far"), token);
        else
            retainedClip(hardpoint, "player_spinning", kSpinning);
    }

    const auto& spot = color::bzrp_player;
    if (machine.at(player::drawer_closed_empty)) {
        zoom.on(spot, Words::run(
                          [hardpoint, far = zoom.sceneObj("record_player_opened_far")] {
                              openDrawer(hardpoint, far);
                          },
                          "use"));
    } else if (machine.at(player::drawer_opened)) {
        zoom.on(spot, genAssignCombiner(
                          kRecordAndHandle,
                          {static_cast<double>(kCombinerX), static_cast<double>(kCombinerY)},
                          combinerFinished, {.item_callback_name = "onCombinerItemPlaced"}));
    } else if (machine.at(player::ready_for_playback_button)) {
        zoom.on(spot, Words::run([hardpoint, amp = zoom.obj("amp_zoom"),
                                  toggle = zoom.obj("switch"), record = zoom.obj("drawer_record")] {
                    startPlayback(hardpoint, amp, toggle, record);
                }));
    } else {
        zoom.on(spot, nullptr);
    }
}

}  // namespace chapter2::bridge
