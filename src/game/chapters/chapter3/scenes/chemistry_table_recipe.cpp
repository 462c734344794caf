// The recipe on the chemistry table: a small sheet at the table's corner that a click
// brings up to read, over a fader whose click puts it back. Its scribbles are the player's
// notes, one for each step done so far. While the scene is locked the collapsed sheet takes
// no click, so that no step's animation is cut by a sheet flying up.
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/chemistry_table.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"

namespace chapter3::chemistry_table {

namespace {

using platform::ObjectRef;

struct Pose {
    double x, y, scale, angle, red, green, blue;
};
constexpr Pose kCollapsed{925, -230, 0.333, -8, 220, 220, 255};
constexpr Pose kExpanded{400, 120, 1, -2, 255, 255, 255};
constexpr int kScribbles = 8;
constexpr double kPop = 0.1;  // the scale the placed recipe pops down from, above its own

void setHitTest(const ObjectRef& object, bool on) {
    if (object) object->set("hit_test", on ? "enabled" : "disabled");
}

void putInPose(platform::Object& recipe, const Pose& pose) {
    recipe.setPosition(pose.x, pose.y);
    recipe.set("scale_x", pose.scale);
    recipe.set("scale_y", pose.scale);
    recipe.set("angle", pose.angle);
    recipe.set("red", pose.red);
    recipe.set("green", pose.green);
    recipe.set("blue", pose.blue);
}

// Eased to the pose, as the sheet's move up and back.
void easeToPose(platform::Object& recipe, const Pose& pose) {
    const double speed = const_::ANIM_SPEED_NORMAL;
    sinMoveX(recipe, pose.x, speed);
    sinMoveY(recipe, pose.y, speed);
    sinScaleX(recipe, pose.scale, speed);
    sinScaleY(recipe, pose.scale, speed);
    sinRotate(recipe, pose.angle, speed);
    sinRedChanger(recipe, pose.red, speed);
    sinGreenChanger(recipe, pose.green, speed);
    sinBlueChanger(recipe, pose.blue, speed);
}

// The recipe and its fader as they stand in the tree now; empty once the scene has gone.
ObjectRef current(const char* name) {
    platform::Platform& p = game::platform();
    platform::Object* o = p.tree.find(p.scenes.currentChapter() + "." + name);
    return o ? o->ref() : ObjectRef();
}

bool collapsed(const ObjectRef& fader) {
    return !fader || fader->alpha() != const_::MAX_ALPHA;
}

// The sheet up to read, or back to its corner; the scene is held until it stands.
void move(ObjectRef recipe, ObjectRef fader, bool expand) {
    scenekit::Sequence()
        .then([recipe, fader, expand] {
            scenekit::sound(expand ? "paper_short" : "paper_mini");
            setHitTest(expand ? recipe : fader, false);
            easeToPose(*recipe, expand ? kExpanded : kCollapsed);
            scenekit::fadeTo(fader, expand ? const_::MAX_ALPHA : const_::MIN_ALPHA,
                             const_::ANIM_SPEED_NORMAL);
        })
        .play([recipe] { return recipe; })
        .then([recipe, fader, expand] { setHitTest(expand ? fader : recipe, true); })
        .unlock();
}

// The lock callbacks: a collapsed sheet follows the scene's lock.
void followTheLock(bool locked) {
    const ObjectRef recipe = current("recipe");
    if (recipe && collapsed(current("recipeBackgroundFader"))) setHitTest(recipe, !locked);
}

}  // namespace

void setUpRecipe(const Lookup& obj) {
    const ObjectRef recipe = obj("recipe"), fader = obj("recipeBackgroundFader");
    recipe->set("visible", true);
    putInPose(*recipe, kCollapsed);
    fader->setAlpha(const_::MIN_ALPHA);
    setHitTest(fader, false);
    setHitTest(recipe, !game::platform().scenes.isLocked());
    updateScribbles(obj, "");
    recipe->bind("Click", [recipe, fader](platform::Object&, const platform::Args&) {
        move(recipe, fader, true);
    });
    fader->bind("Click", [recipe, fader](platform::Object&, const platform::Args&) {
        move(recipe, fader, false);
    });
    listener::Namespace& lists = listener::sceneLists();
    listener::register_(
        lists, "onSceneLocked",
        [](const platform::Value&) {
            followTheLock(true);
            return platform::Value();
        },
        {.functionName = "disablePaperIfCollapsed", .key = "disablePaperIfCollapsed"});
    listener::register_(
        lists, "onSceneUnlocked",
        [](const platform::Value&) {
            followTheLock(false);
            return platform::Value();
        },
        {.functionName = "enablePaperIfCollapsed", .key = "enablePaperIfCollapsed"});
}

void updateScribbles(const Lookup& obj, std::string_view fading) {
    const double now = state::chemTable.number();
    for (int n = 1; n <= kScribbles; ++n) {
        const ObjectRef scribble = obj("scribble" + std::to_string(n));
        const std::string tag = scribble->text("tag");
        scribble->setAlpha(const_::MIN_ALPHA);
        if (scenekit::number(scenekit::Step{"chemTable", tag}) > now) continue;
        if (tag == fading)
            scenekit::fadeIn(scribble, const_::ANIM_SPEED_VERY_SLOW);
        else
            scribble->setAlpha(const_::MAX_ALPHA);
    }
}

void collapseRecipeIfNecessary() {
    const ObjectRef fader = current("recipeBackgroundFader");
    if (fader && !collapsed(fader)) fader->raise("Click");
}

void placeRecipe(const Lookup& obj) {
    scenekit::Sequence()
        .write(var::trct_recipe_placed, 1)
        .then([obj] {
            game::platform().inventory.remove("poison_recipe");
            scenekit::sound("paper_page");
            setUpRecipe(obj);
            const ObjectRef recipe = obj("recipe");
            recipe->setAlpha(const_::MIN_ALPHA);
            scenekit::fadeIn(recipe, const_::ANIM_SPEED_VERY_FAST);
            recipe->set("scale_x", kCollapsed.scale + kPop);
            recipe->set("scale_y", kCollapsed.scale + kPop);
            sinScaleX(*recipe, kCollapsed.scale, const_::ANIM_SPEED_VERY_SLOW);
            sinScaleY(*recipe, kCollapsed.scale, const_::ANIM_SPEED_VERY_SLOW);
        })
        .play([obj] { return obj("recipe"); })
        .unlockAndReset();
}

}  // namespace chapter3::chemistry_table
