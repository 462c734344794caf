#include "platform/sounds.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/media.h"
#include "platform/object.h"
#include "platform/object_tree.h"

namespace platform {

Sounds::Channel Sounds::play(const std::string& name, ObjectRef owner) {
    if (name.empty()) throw ScriptError("a sound needs a name");
    played_.push_back(name);
    if (played_.size() > kKept) played_.pop_front();
    Playing p;
    p.id = ++next_;
    p.name = name;
    p.remaining = duration(name).value_or(0);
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
    return !(p.remaining > 0) || (p.owned && !p.owner.exists());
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

void Sounds::setPaused(Channel channel, bool paused) {
    for (Playing& p : playing_)
        if (p.id == channel) p.paused = paused;
}

void Sounds::advance(double dt) {
    for (Playing& p : playing_)
        if (!p.paused) p.remaining -= dt;
    std::erase_if(playing_, ended);
}

double Sounds::categoryVolume(const std::string& category) const {
    auto it = volumes_.find(category);
    return it == volumes_.end() ? 1.0 : it->second;
}

void Sounds::setCategoryVolume(const std::string& category, double volume) {
    volumes_[category] = std::clamp(volume, 0.0, 1.0);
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
        if (sounds_.isPlaying(channel_)) return;
        waited_ += t.dt;
        if (waited_ >= number("loopDelay", 0)) start();
    }

private:
    void start() {
        waited_ = 0;
        std::string name = text("sound");
        channel_ = name.empty() ? 0 : sounds_.play(name, ref());
    }

    Sounds& sounds_;
    Sounds::Channel channel_ = 0;
    double waited_ = 0;
};

}  // namespace

void registerSoundKinds(ObjectTree& tree, Sounds& sounds) {
    tree.registerKind("LoopSound", [&sounds](ObjectTree& t, const std::string& kind) {
        return std::make_shared<LoopSound>(t, kind, sounds);
    });
}

}  // namespace platform
