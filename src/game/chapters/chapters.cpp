/*
 * Brings the scenes written in code, the scenes made of data and the chapters' hint content into
 * the game. registerAll runs the steps in that order on the Game it is given. Data errors met
 * while reading the video scenes are logged rather than passed on, so the steps after them still
 * run.
 */
#include "game/chapters/chapters.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/hints.h"
#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/chapter2/hints.h"
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/hints.h"
#include "game/chapters/menu/menu.h"
#include "game/chapters/prologue/hints.h"
#include "game/chapters/prologue/prologue.h"
#include "game/core/game.h"
#include "game/foundation/state/chapter_manifest.h"
#include "game/scenekit/video_scene.h"
#include "platform/error.h"

namespace chapters {

namespace {

void registerVideoScenes(Game& game) {
    platform::Platform& p = game.platform();
    std::optional<std::vector<chapter_manifest::Chapter>> listed;
    try {
        listed = chapter_manifest::read(p.data);
    } catch (const platform::DataError& e) {
        p.log.error(e.what());
        // Leaves only the video scenes out: registerAll goes on to the hint content after this
        // return.
        return;
    }
    if (!listed) return;  // no manifest: no chapters to read
    for (const chapter_manifest::Chapter& chapter : *listed) {
        // The try stands inside the loop so that a failure costs one chapter: if the second of
        // three does not read, the third is still registered.
        try {
            scenekit::registerChapter(
                game, scenekit::videoSceneTable(chapter.name,
                                                scenekit::readVideoScenes(p.data, chapter.name)));
        } catch (const platform::DataError& e) {
            p.log.error(e.what());
        }
    }
}

}  // namespace

std::vector<scenekit::ChapterTable> tables() {
    return {menu::sceneTable(), prologue::sceneTable(), chapter1::sceneTable(),
            chapter2::sceneTable(), chapter3::sceneTable()};
}

void registerAll(Game& game) {
    for (const scenekit::ChapterTable& table : tables()) scenekit::registerChapter(game, table);
    registerVideoScenes(game);
    prologue::registerHintContent();
    chapter1::registerHintContent();
    chapter2::registerHintContent();
    chapter3::registerHintContent();
}

}  // namespace chapters
