#include "app/app.h"
#include "game/chapters/chapters.h"

int main(int argc, char** argv) {
    return app::run(argc, argv, {chapters::registerAll});
}
