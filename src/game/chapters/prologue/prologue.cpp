#include "game/chapters/prologue/prologue.h"

#include <vector>

#include "game/chapters/prologue/scenes.h"

namespace prologue {

scenekit::ChapterTable sceneTable() {
    using scenekit::scene;
    return {"prologue",
            {
                // the painting canvas (TutorialRoomCanvas) and its paint box
                scene<TutorialRoomCanvas>("prologue.TutorialRoomCanvas"),

                // the tutorial room and its close-ups
                scene<TutorialRoom>("prologue.TutorialRoom"),

                // the street and the street end
                scene<Street>("prologue.Street"),
                scene<StreetEnd>("prologue.StreetEnd"),
                scene<StreetEndHomelessGuy>("prologue.StreetEndHomelessGuy"),
                scene<StreetEndDlgBaker>("prologue.StreetEndDlgBaker"),
                scene<StreetEndDlgHomelessGuy>("prologue.StreetEndDlgHomelessGuy"),
                scene<StreetEndDlgTarnwick>("prologue.StreetEndDlgTarnwick"),

            }};
}

}  // namespace prologue
