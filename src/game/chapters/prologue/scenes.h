#pragma once
// The prologue's scene classes, for its table; each scene's build is in scenes/<scene>.cpp.

#include <memory>
#include <optional>

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace prologue {

// the painting canvas (TutorialRoomCanvas) and its paint box
// The first playable scene: the painter's studio, its paint box close-up and the palette.
namespace canvas {
struct SceneObjects;  // scenes/tutorial_room_canvas.h
}
class TutorialRoomCanvas : public scenekit::ChapterScene {
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    // The scene's own objects of the last build, for the paint box's body.
    std::shared_ptr<const canvas::SceneObjects> parts_;
};

// the tutorial room and its close-ups
// The room with police at its door (scenes/tutorial_room*.cpp): the spyglass, the canvas
// and its letter, the chair against the door, the furniture's close-ups and the window out.
class TutorialRoom : public scenekit::ChapterScene {
protected:
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;

private:
    // The build (tutorial_room.cpp): layers and loops from the story, the colours.
    void layers();
    void animations();
    void byCanvasStep();
    void hotspots();
    // The opening (tutorial_room_intro.cpp).
    void fadeInFromBlack();
    void policeKnocking();
    void playerComment();
    void developerButton();
    // The story once the spyglass is done (tutorial_room_story.cpp).
    std::shared_ptr<platform::Hotspot> removeCanvas();
    void takeLetter();
    std::shared_ptr<platform::Hotspot> turnDrawerLampOn();
    std::shared_ptr<platform::Hotspot> closePaintbox();
    std::shared_ptr<platform::Hotspot> placeBedSheets();
    // The chair dragged against the door (tutorial_room_chair.cpp).
    void snapChairToDoor();
    void followChair();
    void releaseChair();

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
namespace street {
struct StreetObjects;  // scenes/street_parts.h
}
// The tall street below the tutorial room (scenes/street.cpp); its close-ups are
// scenes/street_zooms.cpp, its sequences scenes/street_sequences.cpp.
class Street : public scenekit::ChapterScene {
private:
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void bindHotspots(int street_step, bool top);
    void bindFinishedZooms(bool top);
    platform::ObjectRef policeman_idle_;  // from the build that made it
};
// The street end (scenes/street_end.cpp, its sequences scenes/street_end_steps.cpp).
class StreetEnd : public scenekit::ChapterScene {
private:
    void build() override;
    scenekit::ZoomBodies zoomBodies() const override;
    void bindHotspots();
    platform::ObjectRef invitation_, man_text_;  // the floating texts now on screen
};
// The homeless man's close-up scene with his easter egg (scenes/street_end_homeless_guy.cpp).
class StreetEndHomelessGuy : public scenekit::ChapterScene {
private:
    void build() override;
    platform::ObjectRef man_text_;
};
// The dialogue launchers of the street end (scenes/street_end_dialogs.cpp).
class StreetEndDlgBaker : public scenekit::ChapterScene {
    void build() override;
};
class StreetEndDlgHomelessGuy : public scenekit::ChapterScene {
    void build() override;
};
class StreetEndDlgTarnwick : public scenekit::ChapterScene {
    void build() override;
};

}  // namespace prologue
