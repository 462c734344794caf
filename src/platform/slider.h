#pragma once
// "Slider": a horizontal track whose `progress` (0..1) the player sets by pressing on it.
//
// - A click at a point of the track sets `progress` to the point's share of the width
//   (held within 0..1), raises "Slide" with the new progress and then "Click", the
//   pointer's release on the slider.
// - Code sets `progress` without an event. A disabled slider takes no clicks.

#include "platform/object.h"

namespace platform {

class Slider : public Object {
public:
    using Object::Object;

    bool handlesClick() const override { return true; }

protected:
    void onClick(Point top) override;
};

}  // namespace platform
