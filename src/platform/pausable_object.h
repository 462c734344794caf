#pragma once
// "PausableObject": a container whose subtree stands still while it is paused: the
// animators and tweens of every object inside it stop where they are (delays too) and go
// on from there afterwards. It is paused while its own `paused` property is true (false
// at first) and while the platform is paused. The pausable object itself is not inside
// itself: its own animators and tweens run on. Later kinds that play over time (videos,
// loop sounds) ask heldByPause() the same way.

#include <string>

#include "platform/object.h"

namespace platform {

class PausableObject : public Object {
public:
    PausableObject(ObjectTree& tree, std::string kind);
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    std::vector<std::string> propertyNames() const override;

protected:
    bool holdsInside(bool program_paused) const override { return paused_ || program_paused; }
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    bool paused_ = false;
};

}  // namespace platform
