/*
 * Builds the started game in which story tests run, and the helpers that write dialogue files and
 * click objects. The data folder is filled before the game is constructed from it, then the scenes
 * are registered and the platform started. Both scenes run the same callback on entry, so a test
 * assigns it before entering one.
 */
#include "game/runtime/story_fixture.h"
#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "support/boxes.h"

namespace story_test {

namespace {

class Hall : public platform::Scene {
public:
    // Keeps a reference to the fixture's callback, so one assigned after registration still runs
    // at the next entry.
    explicit Hall(std::function<void(platform::Scene&)>& build) : build_(build) {}
    void activate(const std::string&, const std::string&) override {
        auto back = std::make_shared<platform::Hotspot>();
        back->handler = [] { return false; };
        // Bound before the test's callback runs, so that callback already finds the hotspot in
        // place.
        bindHotspot("FFFF00", back);
        if (build_) build_(*this);
    }

private:
    std::function<void(platform::Scene&)>& build_;
};

platform::PlatformConfig withStoryData(const testing_support::TempDir& dir) {
    for (const char* layout :
         {"ui/layout/ui/dialogueUI.layout", "ui/layout/dialogs/genericMessagebox.layout"})
        testing_support::copyGameData(dir, layout);
    testing_support::copyGameUiLayouts(dir);  // the bar, the pause menu and the item box
    dir.write("data/media.json",
              R"({ "videos": { "chapters/test/video/Hall/film": 10,
                               "chapters/test/video/dlg/video_baker_greet": 2,
                               "chapters/test/video/dlg/video_baker_idle": 1 },
                   "sounds": { "voice_greet": 2 } })");
    return testing_support::configIn(dir);
}

}  // namespace

StoryTest::StoryTest() : game_(withStoryData(dir_)) {
    platform().log.setQuiet(true);
    game::installEntryPoints();
    for (const char* name : {"test.Hall", "test.Porch"})
        game_.registerScene(name, [this] { return std::make_unique<Hall>(build); });
    platform().start();
}

void StoryTest::writeDialogue(const std::string& id, const std::string& text) {
    dir_.write("data/chapters/test/dialogs/" + id + ".dlg", text);
}

void StoryTest::click(const std::string& full_name) {
    platform::Object* o = find(full_name);
    // A missing object ends this helper only; the calling test goes on after the failure.
    ASSERT_NE(o, nullptr) << full_name;
    platform::Point top = o->toTop({o->w() / 2, o->h() / 2});
    platform().pointer.move(top.x, top.y);
    platform().pointer.clickAt(top.x, top.y);
    // Runs one update without letting time pass.
    platform().step(0);
}

}  // namespace story_test
