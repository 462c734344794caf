#pragma once
// The prologue's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include <optional>

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace prologue {

// the painting canvas (TutorialRoomCanvas) and its paint box

// the tutorial room and its close-ups
namespace tutorial_room {
struct Room;  // the room's sequences (scenes/tutorial_room.h)
}
// The room with police at its door (scenes/tutorial_room*.cpp): the spyglass, the canvas
// and its letter, the chair against the door, the furniture's close-ups and the window out.
class TutorialRoom : public scenekit::ChapterScene {
public:
    TutorialRoom() : ChapterScene(scenekit::Finds::fly_then_build) {}

protected:
    void build() override;

private:
    friend struct tutorial_room::Room;
    int knocks_ = 1;                   // the police's calls at the door, 1 to 2
    platform::ObjectRef skip_button_;  // the developer's skip of the opening
    struct ChairDrag {
        platform::ObjectRef container, chair, door, indicator;
        bool dragging = false;
        std::optional<double> distance;  // the pointer's last measured distance to the door
        std::optional<double> scraped;   // the distance at which the scrape last sounded
    } chair_;
};

// the street and the street end

}  // namespace prologue
