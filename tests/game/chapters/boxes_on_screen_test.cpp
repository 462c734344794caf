// Every box type the game opens, in the main menu, in a chapter scene and in a minigame,
// at both ends of the window's aspects (4:3 and 16:9): the box stands whole on the screen
// with its shade, and a click at the centre of each of its buttons reaches that button,
// also under the toasts of a row of achievements.
// Every close-up of the chapters opens whole on the screen, above the inventory bar's
// buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/achievements.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/notifications.h"
#include "game/minigames/minigames.h"
#include "game/runtime/zoom_scene.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace {

using platform::Object;
using platform::Point;

class BoxesOnScreen : public ::testing::TestWithParam<double> {
protected:
    BoxesOnScreen() : game_(config(saves_)) {
        platform().log.setQuiet(true);
        chapters::registerAll(game_);
        minigames::registerAll(game_);
        game::installEntryPoints();
        platform().settings.set("first_run", 0);
        platform().start();
        platform().resizeWindow(GetParam(), 1024);
    }
    static platform::PlatformConfig config(const testing_support::TempDir& saves) {
        platform::PlatformConfig c = testing_support::configIn(saves);
        c.data_dir = HOPA_DATA_DIR;
        return c;
    }
    platform::Platform& platform() { return game_.platform(); }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) platform().step(1.0 / 60);
    }
    void enter(const std::string& scene) {
        platform().scenes.switchTo(scene, "none", 0);
        run(0.1);
    }
    // The rectangle the object is drawn in, in the interface root.
    platform::Rect drawn(const Object& o) {
        const Object& root = platform().tree.root();
        const Point a = o.transformPoint({0, 0}, root), b = o.transformPoint({o.w(), o.h()}, root);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // "" when the rectangle lies on the screen down to `bottom`, else where it lies.
    std::string offScreen(const platform::Rect& r, double bottom) {
        const double w = platform().tree.root().w();
        if (r.x >= -1 && r.y >= -1 && r.x + r.w <= w + 1 && r.y + r.h <= bottom + 1) return "";
        return "drawn at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
               std::to_string(r.w) + "x" + std::to_string(r.h);
    }
    // Checks the box's layouts and buttons; how many buttons it has.
    int checkBox();
    // Checks each shown, enabled button under the object; how many there were.
    int checkButtons(Object& object);
    // The centres of the shown, enabled buttons under the object, in the top space.
    std::vector<Point> buttonCentres(Object& object);

    testing_support::TempDir saves_;
    Game game_;
};

struct BoxCase {
    const char* type;
    bool shade;           // entry boxes and tutorial steps come without one
    bool buttons = true;  // the item box is clicked as a whole
};

ui::MessageBoxParams paramsOf(const std::string& type) {
    ui::MessageBoxParams box{.type = type, .text = "A question?"};
    if (type.empty() || type == "hoveringMessageBox") {
        box.ok_button = platform::Value("");
        box.cancel_button = platform::Value("");
    }
    if (type == "hopaItem") box.item = "dog_leash_noose";
    if (type == "tutorialStepMessage") {
        box.text_key = "ui.TUTORIAL_STEP_SELECT_INV_ITEM";
        box.ok_button = ui::buttonAction([] { ui::cancelActiveMessageBox(); });
    }
    return box;
}

bool isButton(const Object& o) {
    const std::string& kind = o.kind();
    return (kind == "ImageButton" || kind == "TextImageButton" || kind == "ToggleButton") &&
           o.enabled() && o.text("hit_test") != "disabled";
}

std::vector<Point> BoxesOnScreen::buttonCentres(Object& object) {
    std::vector<Point> centres;
    for (const auto& child : object.children()) {
        Object& o = *child;
        if (!o.derivedVisible() || o.derivedAlpha() <= 0) continue;
        if (isButton(o)) {
            const platform::Rect r = drawn(o);
            centres.push_back(platform().tree.root().toTop({r.x + r.w / 2, r.y + r.h / 2}));
        }
        for (Point p : buttonCentres(o)) centres.push_back(p);
    }
    return centres;
}

int BoxesOnScreen::checkButtons(Object& object) {
    int buttons = 0;
    for (const auto& child : object.children()) {
        Object& o = *child;
        if (!o.derivedVisible() || o.derivedAlpha() <= 0) continue;
        if (isButton(o)) {
            ++buttons;
            const platform::Rect r = drawn(o);
            Object* hit = platform().pointer.hitAt(
                platform().tree.root().toTop({r.x + r.w / 2, r.y + r.h / 2}));
            Object* up = hit;
            while (up && up != &o) up = up->parent();
            EXPECT_EQ(up, &o) << o.fullName() << ": its centre reaches "
                              << (hit ? hit->fullName() : std::string("nothing"));
            EXPECT_EQ(offScreen(r, platform().tree.root().h()), "") << o.fullName();
        }
        buttons += checkButtons(o);
    }
    return buttons;
}

// What the box's builders made: the shown children of its animated containers (a box that
// builds another box inside its own, as the rate-me box does, gives that one's).
void layoutsIn(Object& object, std::vector<Object*>& out) {
    for (const auto& child : object.children()) {
        if (!child->derivedVisible()) continue;
        const bool animated = object.name().starts_with("msgbox_animated_container_");
        if (animated && !child->name().starts_with("msgbox_animated_root_"))
            out.push_back(child.get());
        else
            layoutsIn(*child, out);
    }
}

int BoxesOnScreen::checkBox() {
    platform::ObjectRef active = platform().boxes.activeContainer();
    if (!active) {
        ADD_FAILURE() << "the box was not built";
        return 0;
    }
    Object& container = *active;
    // The animated container holds the box's layout (or the frame made by code).
    Object* content = container.child("msgbox_animated_root_" +
                                      std::to_string(ui::msgboxUtil::boxInstanceOf(container)));
    std::vector<Object*> frames;
    if (content) layoutsIn(*content, frames);
    EXPECT_FALSE(frames.empty()) << "nothing in the box";
    for (Object* frame : frames)
        EXPECT_EQ(offScreen(drawn(*frame), platform().tree.root().h()), "") << frame->fullName();
    return checkButtons(container);
}

TEST_P(BoxesOnScreen, EveryBoxStandsWholeWithItsShadeAndItsButtonsTakeTheirClicks) {
    const std::vector<BoxCase> boxes{
        {"", true},
        {"genericDismissable", true},
        {"hoveringMessageBox", true},
        {"hopaItem", true, false},
        {"settings", true},
        {"enterPlayerName", true},
        {"profileManager", true},
        {"difficultyWindow", true},
        {"difficultyCustom", true},
        {"tutorialStepMessage", false},
        {"dialog_enterString", false},
        {"debug_enterNumber", false},
        {"RateMeBox", true},
    };
    for (const char* scene :
         {"menu.MainMenu", "chapter1.Riverside", "chapter1.RiversideMinigame"}) {
        enter(scene);
        run(6);  // the scene's opening
        platform::Scene* current = platform().scenes.current();
        ASSERT_NE(current, nullptr);
        ASSERT_EQ(platform().scenes.currentName(), scene);
        for (const BoxCase& c : boxes) {
            SCOPED_TRACE(std::string(scene) + ", box \"" + c.type + "\", width " +
                         std::to_string(GetParam()));
            ui::MessageBoxParams params = paramsOf(c.type);
            const std::string type = c.type;
            if (scene == std::string("menu.MainMenu") &&
                (type == "difficultyWindow" || type == "profileManager"))
                params.parent = current->ns().get("mainMenuWnd").asObject();
            ui::messageBox(std::move(params));
            run(1.5);
            ASSERT_EQ(ui::activeMessageBoxType(), type);
            EXPECT_EQ(checkBox() > 0, c.buttons);
            Object& container = *platform().boxes.activeContainer();
            EXPECT_EQ(container.child(container.name() + "_shadow") != nullptr, c.shade);
            testing_support::clearBoxes();
            run(0.5);
        }
    }
}

// The end-game rewards unlock achievements in a row over the main menu: their toasts lie
// over the boxes the menu opens in its own window.
TEST_P(BoxesOnScreen, TheMainMenusBoxesTakeTheirClicksUnderAchievementToasts) {
    enter("menu.MainMenu");
    run(6);
    platform::Scene* menu = platform().scenes.current();
    ASSERT_NE(menu, nullptr);
    platform().variables.set("gameplay_achievements_enabled", 1);
    const std::vector<std::string> ids = gameAchievements::getAchievementIds();
    for (std::size_t n = 0; n < 8 && n < ids.size(); ++n)
        gameAchievements::unlockAchievement(ids[n]);
    run(1.5);
    for (const char* type : {"difficultyWindow", "profileManager"}) {
        SCOPED_TRACE(std::string(type) + ", width " + std::to_string(GetParam()));
        ui::MessageBoxParams params = paramsOf(type);
        params.parent = menu->ns().get("mainMenuWnd").asObject();
        ui::messageBox(std::move(params));
        run(1.5);
        ASSERT_EQ(ui::activeMessageBoxType(), type);
        // At 4:3 a toast stands over one of the chooser's presets, to a plain look from the
        // top down: else this test shows nothing there.
        bool covered = false;
        for (const Point centre : buttonCentres(*platform().boxes.activeContainer()))
            for (Object* hit = platform().tree.top().hitTestAt(centre); hit; hit = hit->parent())
                for (const ui::notifications::Toast& toast : ui::notifications::state().active)
                    covered = covered || toast.container.get() == hit;
        if (type == std::string("difficultyWindow") && GetParam() < 1400) {
            EXPECT_TRUE(covered) << "no toast over the chooser's presets at 4:3";
        }
        EXPECT_GT(checkBox(), 0);
        testing_support::clearBoxes();
        run(0.5);
    }
}

struct ZoomCase {
    const char* scene;
    const char* image;
    const char* past = nullptr;  // a step of the scene's opening, written as done
};

TEST_P(BoxesOnScreen, EveryCloseUpOpensWholeOnTheScreenAboveTheBar) {
    const std::vector<ZoomCase> zooms{
        {"chapter1.BackAlley", "zoombalcony/zoom_balcony"},
        {"chapter1.BackAlley", "zoomdog/zoom_dog"},
        {"chapter1.BackAlley", "zoomtrashcan/zoom_trash_can"},
        {"chapter1.DressingRoom", "zoommakeuptable/zoom_makeup_table"},
        {"chapter1.DressingRoom", "zoomtabledrawer/zoom_table_drawer"},
        {"chapter1.MurderScene", "zoomdogcage/zoom_dog_cage"},
        {"chapter1.MurderScene", "zoommotorboat/zoom_motorboat"},
        {"chapter1.MurderScene", "zoompolicebag/zoom_police_bag"},
        {"chapter1.Riverside", "zoomcabaretsign/zoom_cabaret_sign"},
        {"chapter1.Riverside", "zoomhatch/zoom_hatch"},
        {"chapter1.Riverside", "zoomlampbox/zoom_lamp_box"},
        {"chapter1.Riverside", "zoomwindow/zoom_window"},
        {"chapter1.Stage", "zoombar/zoom_bar"},
        {"chapter1.Stage", "zoomofficedoor/zoom_office_door"},
        {"chapter1.Stage", "zoompoliceman/zoom_policeman"},
        {"chapter1.Stage", "zoomvase/zoom_vase"},
        {"chapter1.Underbridge", "zoomcat/zoom_cat"},
        {"chapter1.Underbridge", "zoomfishing/zoom_fishing"},
        {"prologue.Street", "zoomgarbagecan/zoom_garbage_can"},
        {"prologue.Street", "zoompolicecarinside/zoom_police_car_inside"},
        {"prologue.Street", "zoomsecondpolicecar/zoom_second_police_car"},
        {"prologue.Street", "zoomtreeplot/zoom_tree_plot"},
        {"prologue.StreetEnd", "zoombakerydoor/zoom_bakery_door",
         "street_end_homeless_guy_calls_you"},
        {"prologue.StreetEnd", "zoomcarinside/zoom_car_inside",
         "street_end_homeless_guy_calls_you"},
        {"prologue.StreetEnd", "zoomphone/zoom_phone", "street_end_homeless_guy_calls_you"},
        {"prologue.TutorialRoom", "zoomdrawer/zoom_drawer"},
        {"prologue.TutorialRoom", "zoompaintbox/zoom_paintbox"},
        {"prologue.TutorialRoom", "zoompoliceman/zoom_police_man"},
        {"prologue.TutorialRoom", "zoomwardrobe/zoom_wardrobe"},
        {"prologue.TutorialRoom", "zoomwindow/zoom_window"},
        {"prologue.TutorialRoomCanvas", "zoompaintbox/zoom_paint_box",
         "prologue_tutorial_room_canvas_states"},
    };
    for (const ZoomCase& z : zooms) {
        SCOPED_TRACE(std::string(z.scene) + ", " + z.image + ", width " +
                     std::to_string(GetParam()));
        EXPECT_TRUE(platform().images.exists(z.image)) << "the close-up has no size";
        // The scene's opening moves the view while it runs: the close-up opens after it, in
        // the build that follows.
        if (z.past) platform().variables.set(z.past, 1);
        enter(z.scene);
        for (int f = 0; f < 60 * 20 && platform().scenes.isLocked(); ++f) run(1.0 / 60);
        zoom_scene::setActiveZoomScene(z.image);
        platform().scenes.reset();
        run(1);
        if (!zoom_scene::getActiveZoomBackground()) {
            // The scene offers it later in the story (its build forgot it): the kit's
            // opener opens it as the scene's build then does.
            zoom_scene::setActiveZoomScene(z.image);
            zoom_scene::genZoomSceneOpen(
                {.image = z.image}, [](Object&) {}, 910, 512);
            run(1);
        }
        platform::ObjectRef picture = zoom_scene::getActiveZoomBackground();
        if (!picture) {
            ADD_FAILURE() << "the close-up did not open";
            continue;
        }
        // Above the bar's buttons, which stand a little below the top of its picture.
        const double bar_top = ui::hopaUI::isActive() ? drawn(*ui::hopaUI::obj("hintbar_frame")).y
                                                      : platform().tree.root().h();
        EXPECT_EQ(offScreen(drawn(*picture), bar_top), "");
        zoom_scene::clearActiveZoomScene();
        testing_support::clearBoxes();
    }
}

INSTANTIATE_TEST_SUITE_P(FourThreeAndSixteenNine, BoxesOnScreen, ::testing::Values(1365.0, 1820.0));

}  // namespace
