// The hints from the harbour's fence to the dog in its cage: the fence, the gates' chains
// and their lock element from the office safe, and the dog on the pier.
#include "game/chapters/chapter2/hints.h"

namespace chapter2::hints {

namespace {

constexpr const char* kFence = "zoomfence/zoom_fence";
constexpr const char* kGates = "zoomgates/zoom_gates";
constexpr const char* kCat = "zoomcat/zoom_cat";
constexpr const char* kLockers = "zoomlockers/zoom_lockers";
constexpr const char* kSafe = "zoomsafe/zoom_safe";
constexpr const char* kDogFence = "zoomdogfence/zoom_dog_fence";
constexpr const char* kDogInCage = "zoomdogincage/zoom_dog_in_cage";

// Shared by the steps at the gates, which differ only in the item; nullopt stands for a plain
// click.
hint::GuidedAnswer gates(std::optional<std::string> item) {
    return zoom(color::harbor_gates, kGates, std::move(item), color::hzg_gates);
}

hint::GuidedAnswer dogFence(std::optional<std::string> item) {
    return zoom(color::pier_dog_fence, kDogFence, std::move(item), color::pzdf_fence);
}

// Each flag guards the one after it, so the first still at 0 decides the answer. With the cutters
// taken and the fence cut but not removed, the hint is the fence without an item.
Answer GH_getWirecuttersAndCutFence() {
    if (notYet(var::hzb_ho_wire_cutters_taken)) return spark(color::harbor_boxes);
    if (notYet(var::hzf_fence_cut))
        return zoom(color::harbor_fence, kFence, "wire_cutters", color::hzf_fence);
    if (notYet(var::hzf_fence_removed))
        return zoom(color::harbor_fence, kFence, std::nullopt, color::hzf_fence);
    return std::nullopt;
}

Answer GH_getChaincuttersAndCutChain() {
    // The locker is checked only while the cutters are untaken, so once they are held its state no
    // longer matters.
    if (notYet(var::office_zl_ho_chain_cutters_taken)) {
        if (notYet(var::office_zl_left_locker_opened))
            return zoom(color::office_lockers, kLockers, std::nullopt,
                        color::office_zl_left_locker);
        return spark(color::office_lockers);
    }
    // The note is removed before the chains can be hinted. After the cut the gates are still
    // pointed at until harbor_cat_arrived is set, which ends this objective.
    if (notYet(var::hzg_elephant_note_removed)) return gates(std::nullopt);
    if (notYet(var::hzg_chains_cut)) return gates("chain_cutters");
    if (notYet(var::harbor_cat_arrived)) return gates(std::nullopt);
    return std::nullopt;
}

// The cat's note comes before the safe. The lock element from the safe is then inserted at the
// gates, and the last hint there is for solving the minigame.
Answer GH_getKeyFromSafeAndUnlockPierGate() {
    if (notYet(var::harbor_cat_note_taken))
        return zoom(color::harbor_cat, kCat, std::nullopt, color::hzc_note);
    if (notYet(var::office_zs_ho_gates_lock_element_taken)) {
        if (notYet(var::office_minigame_solved))
            return zoom(color::office_safe, kSafe, std::nullopt, color::office_zs_safe_door);
        return spark(color::office_safe);
    }
    if (notYet(var::harbor_minigame_piece_inserted)) return gates("gates_lock_element");
    if (notYet(var::harbor_minigame_solved)) return gates(std::nullopt);
    return std::nullopt;
}

// The outer test skips the whole fence part once the fence is gone, leaving the leash, the cage
// and its lock.
Answer GH_handleThePierDog() {
    if (notYet(var::pier_zdf_fence_removed)) {
        // The wire cutters are asked for twice: a first try at the fence, then, after the meat is
        // thrown, the cut that sets pier_zdf_fence_cut. Dropping the first test would send the
        // player for the meat before that try.
        if (notYet(var::pier_zdf_try_cut_fence)) return dogFence("wire_cutters");
        if (notYet(var::pier_zdf_meat_thrown)) {
            if (notYet(var::office_ztwf_ho_meat_taken)) return spark(color::office_guard_table);
            return dogFence("meat");
        }
        if (notYet(var::pier_zdf_fence_cut)) return dogFence("wire_cutters");
        return dogFence(std::nullopt);
    }
    if (notYet(var::pier_zdf_dog_leashed)) return dogFence("dog_leash");
    if (notYet(var::pier_dog_placed_in_cage)) return spark(color::pier_dog_cage);
    // The cage is first sparkled at from the pier, and only with the dog inside is its close-up
    // used for the lock.
    if (notYet(var::pier_dog_cage_locked))
        return zoom(color::pier_dog_cage, kDogInCage, std::nullopt, color::pzdc_cage);
    return std::nullopt;
}

}  // namespace

std::vector<hint::GuidedTest> harborTests() {
    return {
        {"GH_getWirecuttersAndCutFence", GH_getWirecuttersAndCutFence},
        {"GH_getChaincuttersAndCutChain", GH_getChaincuttersAndCutChain},
        {"GH_getKeyFromSafeAndUnlockPierGate", GH_getKeyFromSafeAndUnlockPierGate},
        {"GH_handleThePierDog", GH_handleThePierDog},
    };
}

}  // namespace chapter2::hints
