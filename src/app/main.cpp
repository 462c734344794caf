/*
 * Hands app::run the command line, the chapter and minigame registration functions and the SDL
 * display opener.
 */
#include "app/app.h"
#include "game/chapters/chapters.h"
#include "game/minigames/minigames.h"
#include "platform/sdl/sdl_display.h"

int main(int argc, char** argv) {
    return app::run(argc, argv, {chapters::registerAll, minigames::registerAll},
                    platform::sdl::openDisplay);
}
