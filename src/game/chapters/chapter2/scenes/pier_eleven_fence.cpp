// The dog fence's close-up. Its one colour serves the first step not done: the wire cutters
// tried (the dog barks too loud), the meat thrown (it eats and falls quiet), the fence cut
// and pulled away, and the leash put on, after which the pier walks the dog.
#include <memory>

#include "game/chapters/chapter2/scenes/pier_eleven.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_control.h"
#include "game/scenekit/kit.h"

namespace chapter2::pier_eleven {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;

// Where the thrown meat comes to rest, from its place in the layout.
constexpr double kMeatRestDx = 110, kMeatRestDy = 80;

// The fence's dog clips, kept over the resets of one open close-up.
struct FenceDog {
    ObjectRef idle, barking, eating;
};

// A clip played once over the close-up's picture; nothing when the close-up is gone.
ObjectRef clipOnce(const ObjectRef& picture, const char* video, int z_order) {
    if (!picture) return {};
    return scenekit::clip({.video = video, .parent = picture.get(), .z_order = z_order});
}

void bark(const ObjectRef& barking) {
    if (barking) attachDogBarker(barking, 0.5, 0.25);
}

// A quarter sine period of the animator kind on the meat, from `offset` by `amplitude`.
void flyIn(const ObjectRef& meat, const char* kind, std::optional<double> offset, double amplitude,
           double speed, double acceleration = 0) {
    Table motion{{"func", "sine"},
                 {"periods", 0.25},
                 {"amplitude", amplitude},
                 {"speed", speed},
                 {"acceleration", acceleration}};
    if (offset) motion.set("offset", *offset);
    motion.set(1, Value(meat));
    attachByKindName(kind, motion);
}

// The cutters touch the wire and the dog starts barking; they stay in the inventory.
void tryCutWire(ObjectRef picture, FenceDog dog, ObjectRef fence) {
    scenekit::Sequence()
        .play([picture, dog, fence] {
            ObjectRef cutting = clipOnce(picture, "PierEleven/pier_fence_try_cut_wire", 3);
            scenekit::fadeOut(dog.idle, 4);
            scenekit::fadeIn(dog.barking, 4);
            scenekit::shown(fence, false);
            bark(dog.barking);
            return cutting;
        })
        .then([] {
            scenekit::sound("ui.realized");
            ui::say("COMMENT_PIER_DOG_IS_TOO_LOUD");
        })
        .write(var::pier_zdf_try_cut_fence, 1)
        .unlockAndReset();
}

// The meat flies over the fence; the dog leaves off barking and eats. The meat is gone
// from the inventory from the throw on, and its step is written once the dog has eaten a
// while: the scene stays locked all along, so no save sees one without the other.
void throwMeatToDog(FenceDog dog, ObjectRef meat) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("meat"); })
        .play([meat] {
            const double x = meat->x() + kMeatRestDx, y = meat->y() + kMeatRestDy;
            meat->setPosition(x, y - 400);
            meat->setAlpha(0);
            scenekit::fadeIn(meat, 2);
            flyIn(meat, "ScalerX", 2, -1, 0.5);
            flyIn(meat, "ScalerY", 2, -1, 0.5);
            flyIn(meat, "MoverX", x + 600, -600, 1.0 / 3);
            flyIn(meat, "MoverY", std::nullopt, 400, 0, 0.5);
            return meat;
        })
        .then([dog] {
            scenekit::sound("place_meat");
            scenekit::fadeIn(dog.eating, 4);
            if (dog.barking) destroyObjectAnimators(*dog.barking);
            scenekit::fadeOut(dog.barking, 4, 0.1);
        })
        .wait(2)
        .then([] { scenekit::sound("eating"); })
        .write(var::pier_zdf_meat_thrown, 1)
        .unlockAndReset();
}

// The wire cutters go through the fence while the dog eats; they are used up.
void cutFence(ObjectRef picture, ObjectRef fence) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("wire_cutters"); })
        .write(var::pier_zdf_fence_cut, 1)
        .play([picture, fence] {
            delayedSound("wire_cutters", {1, 3, 5, 7, 8.5, 10});
            scenekit::sound("eating");
            scenekit::shown(fence, false);
            return clipOnce(picture, "PierEleven/pier_fence_cut", 3);
        })
        .unlockAndReset();
}

void removeFence(ObjectRef cut_start, ObjectRef cut_end) {
    scenekit::Sequence()
        .then([] { scenekit::sound("remove_fence"); })
        .write(var::pier_zdf_fence_removed, 1)
        .play([cut_start, cut_end] {
            scenekit::fadeTo(cut_start, 0, 3, 0, 255);
            return scenekit::fadeIn(cut_end, 3);
        })
        .unlockAndReset();
}

// The leash goes on and the close-up ends with the scene still locked: the pier's build
// closes it at once and walks the dog on the leash, which gives the clicks back.
void putLeashOnDog(ObjectRef picture, FenceDog dog) {
    auto leashing = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([] {
            scenekit::sound("dog_leashed");
            game::platform().inventory.remove("dog_leash");
        })
        .write(var::pier_zdf_dog_leashed, 1)
        .write(var::pier_ho_dog_on_leash, -1)
        .play([picture, dog, leashing] {
            for (const ObjectRef& clip : {dog.eating, dog.barking, dog.idle})
                scenekit::shown(clip, false);
            return *leashing = clipOnce(picture, "PierEleven/pier_fence_dog_leash", 1);
        })
        .play([leashing] { return scenekit::fadeOut(*leashing, 4); })
        .unlockAndReset();
}

// The colour's action for the first step not done; none once the leash is on.
SceneActionPtr nextStep(scenekit::ZoomBody& zoom, const FenceDog& dog) {
    ObjectRef picture = zoom.picture().ref();
    ObjectRef fence = zoom.obj("fence_whole");
    auto withItem = [](const char* item, SceneActionPtr use, const char* no_item) {
        return genItemAction({{item, std::move(use)}, {"noitem", Words::say(no_item)}});
    };
    if (number(var::pier_zdf_try_cut_fence) == 0)
        return withItem("wire_cutters",
                        Words::run([picture, dog, fence] { tryCutWire(picture, dog, fence); }),
                        "COMMENT_PIER_NEED_WIRE_CUTTERS");
    if (number(var::pier_zdf_meat_thrown) == 0)
        return withItem("meat",
                        Words::run([dog, meat = zoom.obj("meat")] { throwMeatToDog(dog, meat); }),
                        "COMMENT_PIER_THROW_MEAT");
    if (number(var::pier_zdf_fence_cut) == 0)
        return withItem("wire_cutters", Words::run([picture, fence] { cutFence(picture, fence); }),
                        "COMMENT_PIER_CAN_NOW_CUT_WIRE");
    if (number(var::pier_zdf_fence_removed) == 0)
        return Words::run([start = zoom.obj("fence_cut_start"),
                           end = zoom.obj("fence_cut_end")] { removeFence(start, end); },
                          "use");
    if (number(var::pier_zdf_dog_leashed) == 0)
        return withItem("dog_leash", Words::run([picture, dog] { putLeashOnDog(picture, dog); }),
                        "COMMENT_PIER_NEED_DOG_LEASH");
    return nullptr;
}

}  // namespace

void zoomDogFence(scenekit::ZoomBody& zoom) {
    platform::Object& picture = zoom.picture();
    const FenceDog dog{scenekit::loop({.video = "PierEleven/pier_fence_dog_idle",
                                       .parent = &picture,
                                       .name = "pier_fence_dog_idle__retain",
                                       .z_order = -1}),
                       scenekit::loop({.video = "PierEleven/pier_fence_dog_barking",
                                       .parent = &picture,
                                       .name = "pier_fence_dog_barking__retain",
                                       .z_order = -1,
                                       .alpha = 0}),
                       scenekit::loop({.video = "PierEleven/pier_dog_eating_longer",
                                       .parent = &picture,
                                       .name = "dog_eating_longer__retain",
                                       .alpha = 0})};

    const bool tried = number(var::pier_zdf_try_cut_fence) == 1;
    const bool thrown = number(var::pier_zdf_meat_thrown) == 1;
    const bool leashed = number(var::pier_zdf_dog_leashed) == 1;
    if (thrown) {
        scenekit::shown(dog.idle, false);
        scenekit::shown(dog.barking, false);
        scenekit::shown(dog.eating, !leashed);
        ObjectRef meat = zoom.obj("meat");
        meat->setPosition(meat->x() + kMeatRestDx, meat->y() + kMeatRestDy);
        scenekit::shown(meat, true);
    } else if (tried) {  // from the first try until the meat, he barks at every build
        scenekit::shown(dog.idle, false);
        scenekit::shown(dog.barking, true);
        bark(dog.barking);
    }

    const bool cut = number(var::pier_zdf_fence_cut) == 1;
    const bool removed = number(var::pier_zdf_fence_removed) == 1;
    if (cut) scenekit::shown(zoom.obj("fence_whole"), false);
    scenekit::shown(zoom.obj("fence_cut_start"), cut && !removed);
    scenekit::shown(zoom.obj("fence_cut_end"), removed);

    zoom.on(color::pzdf_fence, nextStep(zoom, dog));
}

}  // namespace chapter2::pier_eleven
