// The hints from the earring on the body to the back alley's ground: the girl's errands,
// the fishing, the cat and the dog at the gate.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/hints.h"

namespace chapter1::hints {

namespace {

// The zooms that the answers below name. kDog serves both the dog and the gate's lock, since both
// are reached through ba_gate.
constexpr const char* kPoliceBag = "zoompolicebag/zoom_police_bag";
constexpr const char* kFishing = "zoomfishing/zoom_fishing";
constexpr const char* kTrashCan = "zoomtrashcan/zoom_trash_can";
constexpr const char* kCat = "zoomcat/zoom_cat";
constexpr const char* kDogCage = "zoomdogcage/zoom_dog_cage";
constexpr const char* kDog = "zoomdog/zoom_dog";

// The girl at the step, pointed at with the item she waits for (none for a talk).
hint::GuidedTest girlAt(const char* name, scenekit::StepOf<step::girl::Machine> step,
                        const char* item) {
    // The lambda keeps the bare item pointer and is called long after girlAt returns, so item must
    // be a string that lasts, such as a literal. Each of these tests speaks at its own step of the
    // girl's machine and is quiet at the others.
    return {name, [step, item]() -> Answer {
                if (!state::girl.at(step)) return std::nullopt;
                return item ? spark(color::u_girl, item) : spark(color::u_girl);
            }};
}

// A hidden object under the bridge, walked to from elsewhere.
hint::GuidedTest underbridgeFind(const char* name, scenekit::Var taken) {
    // The variable is read each time the test is asked, not when the list is built, so the test
    // goes quiet once the object is taken. Its answer names just the scene, not the object.
    return {name, [taken]() -> Answer {
                if (number(taken) != 0) return std::nullopt;
                return hint::guideTo("Underbridge");
            }};
}

Answer GH_TakeSashasEarrings() {
    if (number(var::ho_sashas_earring_taken) != 0) return std::nullopt;
    return hint::guideTo("MurderSceneDeadBody");
}

// Unlike the tests that watch a taken flag, this one speaks at a single step, so it is quiet both
// before the minigame is due and after it. The colour is the one the map uses for the exit from
// Riverside to the lady.
Answer GH_TalkToKioskLadyAndPlayMinigame() {
    if (!state::kiosk_lady.at(step::kiosk_lady::play_the_minigame)) return std::nullopt;
    return spark(color::riverside_kiosk_lady);
}

// The taken flag ends the test whatever the lunch box says. Until then a closed box is pointed at
// inside the police bag's zoom, and an opened one by sparkles at the bag alone. If the box's
// machine is at neither step, the test is quiet even though the sandwich is still missing.
Answer GH_FindSandwitchForLittleGirl() {
    if (number(var::ho_cheese_sandwich_taken) != 0) return std::nullopt;
    if (state::zoom_police_bag_lunch_box.at(step::zoom_police_bag_lunch_box::open_the_lunch_box))
        return zoom(color::ms_police_bag, kPoliceBag, std::nullopt, color::police_bag_lunch_box);
    if (state::zoom_police_bag_lunch_box.at(step::zoom_police_bag_lunch_box::take_cheese_sandwich))
        return spark(color::ms_police_bag);
    return std::nullopt;
}

Answer GH_FishForLittleGirl() {
    if (!state::fishing.at(step::fishing::play_minigame)) return std::nullopt;
    return zoom(color::u_fishing_spot, kFishing, std::nullopt, color::uzf_bucket);
}

// This carries on from GH_FishForLittleGirl through the same spot, zoom and bucket colour. The
// step decides whether the fish goes along: it does while the bucket waits for it, and no item is
// named once the bucket is ready to be picked up.
Answer GH_PlaceFishInBucketAndTakeBucket() {
    if (state::fishing.at(step::fishing::place_fish_in_bucket))
        return zoom(color::u_fishing_spot, kFishing, "fish", color::uzf_bucket);
    if (state::fishing.at(step::fishing::pick_up_bucket_with_fish))
        return zoom(color::u_fishing_spot, kFishing, std::nullopt, color::uzf_bucket);
    return std::nullopt;
}

// The flag is checked outside onGround so that a ball already taken does not send the player back
// to the alley. Once there, the lid comes first: while it is on, the answer goes to the can inside
// the zoom, afterwards to the can on the scene.
Answer GH_FindAndTakeWoolBall() {
    if (number(var::baztc_ho_wool_ball_taken) != 0) return std::nullopt;
    return onGround([] {
        if (number(var::baztc_lid_removed) == 0)
            return zoom(color::ba_trash_can, kTrashCan, std::nullopt, color::baztc_trash_can);
        return spark(color::ba_trash_can);
    });
}

// The hairpin, not the cat's machine, ends this test. Handing over the wool ball therefore does
// not silence it: any step other than give_yarn_to_kitty falls through to the cat until the
// hairpin is taken.
Answer GH_GiveWoolBallToCatAndTakeHairpin() {
    if (number(var::u_ho_hairpin_taken) != 0) return std::nullopt;
    if (state::cat.at(step::cat::give_yarn_to_kitty))
        return zoom(color::u_cat, kCat, "wool_ball", color::uzc_cat);
    return spark(color::u_cat);
}

// Works through the cage in stages: the key on the padlock, then the padlock with no item, then
// sparkles at the cage for any other step until the bone is taken.
Answer GH_UseSmallKeyOnDogCageAndTakeBone() {
    if (number(var::ho_bone_taken) != 0) return std::nullopt;
    if (state::zoom_dog_cage.at(step::zoom_dog_cage::use_key_to_unlock))
        return zoom(color::ms_dog_cage, kDogCage, "small_key", color::dog_cage_padlock);
    if (state::zoom_dog_cage.at(step::zoom_dog_cage::open_dog_cage))
        return zoom(color::ms_dog_cage, kDogCage, std::nullopt, color::dog_cage_padlock);
    return spark(color::ms_dog_cage);
}

// Whether the player holds the bone is not checked here; the cage test standing earlier in the
// list covers that.
Answer GH_GiveBoneToDog() {
    if (number(var::backalley_dog_got_bone) != 0) return std::nullopt;
    return onGround([] { return zoom(color::ba_gate, kDog, "bone", color::bazd_dog); });
}

// The lock is answered twice: with the hairpin until it has been used, then without an item until
// the gate is open.
Answer GH_UnlockAndOpenGateOnBackAlley() {
    if (number(var::backalley_gate_opened) != 0) return std::nullopt;
    return onGround([] {
        if (number(var::backalley_hairpin_used) == 0)
            return zoom(color::ba_gate, kDog, "hairpin", color::bazd_lock);
        return zoom(color::ba_gate, kDog, std::nullopt, color::bazd_lock);
    });
}

}  // namespace

// The order matters, because several tests look only at their own flag. GH_FindAndTakeWoolBall,
// for one, has an answer from the start of the chapter, and only its place after the girl's
// errands keeps it from speaking too early. A new test belongs where its objective falls in the
// story.
std::vector<hint::GuidedTest> bridgeTests() {
    return {
        {"GH_TakeSashasEarrings", GH_TakeSashasEarrings},
        girlAt("GH_TalkToLittleGirlForFishBait", step::girl::initial_talk_with_girl, nullptr),
        {"GH_TalkToKioskLadyAndPlayMinigame", GH_TalkToKioskLadyAndPlayMinigame},
        girlAt("GH_GiveBaitToLittleGirl", step::girl::give_bait_to_girl, "bait"),
        {"GH_FindSandwitchForLittleGirl", GH_FindSandwitchForLittleGirl},
        girlAt("GH_GiveSandwitchToLittleGirl", step::girl::give_sandwich_to_girl,
               "cheese_sandwich"),
        {"GH_FishForLittleGirl", GH_FishForLittleGirl},
        {"GH_PlaceFishInBucketAndTakeBucket", GH_PlaceFishInBucketAndTakeBucket},
        girlAt("GH_GiveBucketOfFishToLittleGirl", step::girl::give_fish_to_girl,
               "bucket_with_fish"),
        underbridgeFind("GH_TakeCrowbarUnderbridge", var::u_ho_crowbar_taken),
        underbridgeFind("GH_TakeMotorGreaseUnderbridge", var::u_ho_motor_grease_taken),
        {"GH_FindAndTakeWoolBall", GH_FindAndTakeWoolBall},
        {"GH_GiveWoolBallToCatAndTakeHairpin", GH_GiveWoolBallToCatAndTakeHairpin},
        {"GH_UseSmallKeyOnDogCageAndTakeBone", GH_UseSmallKeyOnDogCageAndTakeBone},
        {"GH_GiveBoneToDog", GH_GiveBoneToDog},
        {"GH_UnlockAndOpenGateOnBackAlley", GH_UnlockAndOpenGateOnBackAlley},
    };
}

}  // namespace chapter1::hints
