/*
 * Runs sound channels on the caller's clock. play() and playTrack() both go through open(),
 * advance() counts the unpaused channels down and sweeps out those that have ended, and a sink
 * reads channels() for what to play and how loud. Between sweeps an ended channel can still sit in
 * the list, so the queries test ended() besides looking a channel up. A LoopSound works through
 * the same calls: its ticks ask whether its channel plays and open a new one after the delay.
 */
#include "platform/sounds.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/media.h"
#include "platform/object.h"
#include "platform/object_tree.h"

namespace platform {

Sounds::Channel Sounds::play(const std::string& name, ObjectRef owner, PlayOptions options) {
    if (name.empty()) throw ScriptError("a sound needs a name");
    played_.push_back(name);
    if (played_.size() > kKept) played_.pop_front();
    return open(name, duration(name).value_or(0), std::move(owner), options);
}

Sounds::Channel Sounds::playTrack(const std::string& name, std::shared_ptr<const SoundTrack> track,
                                  double seconds, ObjectRef owner) {
    Channel id = open(name, seconds, std::move(owner), {});
    // open() has just put the new channel at the back, so the track goes to that one.
    playing_.back().track = std::move(track);
    return id;
}

Sounds::Channel Sounds::open(const std::string& name, double seconds, ObjectRef owner,
                             PlayOptions options) {
    Playing p;
    p.id = ++next_;
    p.name = name;
    p.category = categoryOf(name);
    p.duration = seconds;
    p.remaining = seconds;
    p.fades = options;
    // Remembers that there was an owner at all; otherwise a channel opened without one would look
    // like one whose owner is gone and end at once.
    p.owned = owner.exists();
    p.owner = std::move(owner);
    playing_.push_back(std::move(p));
    return next_;
}

std::size_t Sounds::count(const std::string& name) const {
    return static_cast<std::size_t>(std::count(played_.begin(), played_.end(), name));
}

bool Sounds::exists(const std::string& name) const {
    return media_ && media_->soundExists(name);
}

std::optional<double> Sounds::duration(const std::string& name) const {
    if (!media_) return std::nullopt;
    return media_->soundDuration(name);
}

const Sounds::Playing* Sounds::find(Channel channel) const {
    for (const Playing& p : playing_)
        if (p.id == channel) return &p;
    return nullptr;
}

bool Sounds::ended(const Playing& p) {
    // advance() clamps stop_in to exactly 0, which ends the channel here; -1, for no stop under
    // way, does not match.
    return !(p.remaining > 0) || (p.owned && !p.owner.exists()) || p.stop_in == 0;
}

bool Sounds::isPlaying(Channel channel) const {
    const Playing* p = find(channel);
    return p && !ended(*p);
}

bool Sounds::isPlaying(const std::string& name) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const Playing& p) { return p.name == name && !ended(p); });
}

void Sounds::stop(Channel channel) {
    std::erase_if(playing_, [channel](const Playing& p) { return p.id == channel; });
}

void Sounds::stop(Channel channel, double seconds) {
    if (!(seconds > 0)) return stop(channel);
    for (Playing& p : playing_) {
        if (p.id != channel) continue;
        // A second stop never lengthens the fade already under way.
        if (p.stop_in >= 0 && p.stop_in <= seconds) return;
        // Keeps the loudness from jumping. With 3 s left of a 4 s fade, now is 0.75; stop(channel,
        // 1) makes the length 1 / 0.75 = 1.33, and 1 / 1.33 is 0.75 again. now is above 0, since a
        // stop_in of 0 has returned above.
        double now = p.stop_in >= 0 ? p.stop_in / p.stop_length : 1;
        p.stop_length = seconds / now;
        p.stop_in = seconds;
    }
}

void Sounds::setPaused(Channel channel, bool paused) {
    for (Playing& p : playing_)
        if (p.id == channel) p.paused = paused;
}

void Sounds::advance(double dt) {
    for (Playing& p : playing_) {
        if (p.paused) continue;
        p.remaining -= dt;
        if (p.stop_in > 0) p.stop_in = std::max(0.0, p.stop_in - dt);
    }
    // Paused channels are swept as well, so one whose owner is gone does not linger.
    std::erase_if(playing_, ended);
}

double Sounds::categoryVolume(const std::string& category) const {
    auto it = volumes_.find(category);
    return it == volumes_.end() ? 1.0 : it->second;
}

void Sounds::setCategoryVolume(const std::string& category, double volume) {
    volumes_[category] = std::clamp(volume, 0.0, 1.0);
}

std::string Sounds::categoryOf(const std::string& name) {
    // "music_theme" is cut to "music"; "musical" has no separator, stays whole and ends up as fx.
    std::string first = name.substr(0, name.find_first_of("._/"));
    if (first == "music") return "music";
    if (first == "voice" || first == "vo" || name.ends_with("_vo")) return "voice";
    return "fx";
}

double Sounds::loudness(const Playing& p) const {
    double gain = categoryVolume(kMaster) * categoryVolume(p.category);
    // Time heard so far. In a 10 s sound with fades of 2 s, after 1 s the fade-in gives 0.5 and
    // the fade-out 9 / 2, clamped to 1.
    double played = p.duration - p.remaining;
    if (p.fades.fade_in > 0) gain *= std::clamp(played / p.fades.fade_in, 0.0, 1.0);
    if (p.fades.fade_out > 0) gain *= std::clamp(p.remaining / p.fades.fade_out, 0.0, 1.0);
    if (p.stop_in >= 0 && p.stop_length > 0) gain *= p.stop_in / p.stop_length;
    return gain;
}

std::vector<Sounds::ChannelState> Sounds::channels() const {
    std::vector<ChannelState> out;
    for (const Playing& p : playing_)
        if (!ended(p)) out.push_back({p.id, p.name, p.category, loudness(p), p.paused, p.track});
    return out;
}

double Sounds::volume(Channel channel) const {
    const Playing* p = find(channel);
    return p && !ended(*p) ? loudness(*p) : 0;
}

namespace {

// Plays its sound at creation and again loopDelay seconds after each end.
class LoopSound : public Object {
public:
    LoopSound(ObjectTree& tree, std::string kind, Sounds& sounds)
        : Object(tree, std::move(kind)), sounds_(sounds) {}

protected:
    void onCreated(const Table&) override {
        start();
        startTicking();
    }
    void tick(const Tick& t) override {
        Object::tick(t);
        // A paused channel still counts as playing, so pausing a loop does not start a second
        // copy.
        if (sounds_.isPlaying(channel_)) return;
        waited_ += t.dt;
        if (waited_ >= number("loopDelay", 0)) start();
    }

private:
    void start() {
        waited_ = 0;
        std::string name = text("sound");
        Sounds::PlayOptions fades{std::max(0.0, number("fadeInTime", 0)),
                                  std::max(0.0, number("fadeOutTime", 0))};
        // Channel ids start at 1, so 0 never plays: with an empty name tick() goes on waiting, and
        // start() reads the name afresh after each delay.
        channel_ = name.empty() ? 0 : sounds_.play(name, ref(), fades);
    }

    Sounds& sounds_;
    Sounds::Channel channel_ = 0;
    double waited_ = 0;
};

}  // namespace

void registerSoundKinds(ObjectTree& tree, Sounds& sounds) {
    // The factory and its objects hold `sounds` by reference, so it must outlive them.
    tree.registerKind("LoopSound", [&sounds](ObjectTree& t, const std::string& kind) {
        return std::make_shared<LoopSound>(t, kind, sounds);
    });
}

}  // namespace platform
