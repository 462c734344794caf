// The phone booth's close-up: the phone book found missing, placed, looked through for
// the number; the coin taken from the wallet and the call made.
#include <memory>

#include "game/chapters/common/chapter_helpers.h"
#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes/street_end_parts.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace prologue::street_end {

using Words = scenekit::SceneWords;
using platform::ObjectRef;
using platform::tbl;
using scenekit::Sequence;

namespace {

constexpr double kViewportW = 1820, kViewportH = 1024;

// Removes the clip a step left in the shared slot and empties the slot for the next one. The
// exists() test skips the destroy call when the object is already gone.
void destroy(const std::shared_ptr<ObjectRef>& held) {
    if (held->exists()) (*held)->destroy();
    *held = {};
}

// Bound to the phone while the step is check_for_phonebook. The next step is written before the
// reset, so the rebuilt close-up finds place_phonebook and the same click area then asks for the
// phone book.
void checkForPhonebook() {
    Sequence()
        .then([] {
            ui::say("COMMENT_SE_ZP_PHONEBOOK_MISSING_VO");
            game::platform().sounds.play("ui.realized");
        })
        .wait(1)
        .write(state::zoom_phone, step::zoom_phone::place_phonebook)
        .write(var::street_end_homeless_guy_calls_you, -1)
        .unlockAndReset();
}

// The item leaves the inventory as the book starts to appear in the picture. The step waits on the
// returned book, so list_through_phonebook is written only after its placing motion.
void placePhonebook(const ObjectRef& book) {
    Sequence()
        .then([] {
            game::platform().sounds.play("palette_pickup");
            game::platform().inventory.remove("phonebook");
        })
        .play([book] {
            placeObjectOnScene(*book, {.amplitude = 0.25, .speed = 3, .angle = 25});
            return book;
        })
        .write(state::zoom_phone, step::zoom_phone::list_through_phonebook)
        .unlockAndReset();
}

// References gathered in one build of the close-up. The sequences copy them into their steps,
// which still run after zoomPhone has returned, so a step must not capture the ZoomBody reference.
struct PhoneObjects {
    ObjectRef picture, book, book_picked, paper;
};

// Works as a chain of swaps: the book slides aside, a clip takes its place, the picked-up book is
// shown closer, then a reverse clip leads back. One step makes a clip and a later one destroys it,
// so both reach it through a shared slot.
void listThroughPhonebook(const PhoneObjects& o) {
    auto video = std::make_shared<ObjectRef>();
    Sequence()
        .then([] { ui::hopaUI::hide(false); })
        .play([o] { return linMoveX(*o.book, o.book->x() + 62, 2); })
        .play([o, video] {
            o.book->setAlpha(0);
            game::platform().sounds.play("phonebook_turn_page");
            return *video = scenekit::clip({.video = "StreetEnd/list_through_phonebook",
                                            .parent = o.picture.get(),
                                            .pause_below_alpha = 1});
        })
        .play([o, video] {
            destroy(video);
            o.book_picked->setAlpha(255);
            // The focus point is x 910 - 66.7 = 843.3, y 512. The step returns the view root
            // because that is the object in motion, so the slide that follows starts from a
            // settled view.
            forcedFocusPoint(kViewportW / 2 - 200.0 / 3, kViewportH / 2, 2, 1.25);
            return sceneParentRoot().ref();
        })
        .play([] {
            // The target is worked out when the step runs, 200 to the left of where the focus left
            // the view. No step slides it back; zoomSceneViewOut does that below.
            platform::Object& view = sceneParentRoot();
            return linMoveX(view, view.x() - 200, 0.5);
        })
        .then([] {
            ui::say("COMMENT_SE_ZP_FOUND_PIERES_NUMBER_VO",
                    tbl({{"sound", "comment_se_zp_found_pieres_number_vo"}}));
        })
        .wait(1)
        .play([] {
            zoomSceneViewOut(1);
            return sceneParentRoot().ref();
        })
        .play([o, video] {
            o.book_picked->setAlpha(0);
            game::platform().sounds.play("phonebook_reverse_turn_page");
            return *video = scenekit::clip({.video = "StreetEnd/list_through_phonebook_reverse",
                                            .parent = o.picture.get(),
                                            .speed = 5,
                                            .pause_below_alpha = 1});
        })
        .play([o, video] {
            o.book->setAlpha(255);
            destroy(video);
            // Takes back the 62 added at the start: a book laid out at x 500 went to 562 and
            // returns to 500. The two distances must stay equal.
            return linMoveX(*o.book, o.book->x() - 62, 3);
        })
        .play([o] {
            // The number written down: the paper slides in from the right as it shows.
            o.paper->setAlpha(0);
            // Shifted by 100 and then eased by -100, the paper ends where it was laid out: from x
            // 300 it jumps to 400 and glides back to 300.
            o.paper->setPosition(o.paper->x() + 100, o.paper->y());
            sinFader(*o.paper, 255, 3, 1);
            return scenekit::easeBy("MoverX", o.paper, -100, 0.5, 1);
        })
        .write(state::zoom_phone, step::zoom_phone::pull_wallet_out)
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

// Started by the build itself, with no click. Writing inspect_the_wallet before the reset is what
// ends it: with the step left at pull_wallet_out, the rebuild would play the clip again.
void pullWalletOut(const ObjectRef& picture) {
    Sequence()
        .play([picture] {
            game::platform().sounds.play("pull_wallet_out");
            return scenekit::clip({.video = "StreetEnd/pull_wallet_out",
                                   .parent = picture.get(),
                                   .pause_below_alpha = 1});
        })
        .write(state::zoom_phone, step::zoom_phone::inspect_the_wallet)
        .unlockAndReset();
}

void inspectTheWallet(const ObjectRef& wallet_empty) {
    Sequence()
        .then([wallet_empty] {
            // The coin in hand keeps the profile from being saved until the wallet is back.
            if (platform::Scene* scene = game::platform().scenes.current())
                scene->hooks.disable_profile_sync = true;
            // The step changes together with the handing over of the coin, ahead of the wait. The
            // reset after 1.5 seconds then finds put_wallet_back, and the build starts
            // putWalletBack.
            state::zoom_phone.write(step::zoom_phone::put_wallet_back);
            wallet_empty->setAlpha(255);
            ui::hopaUI::addItem("coin");
        })
        .wait(1.5)
        .unlockAndReset();
}

// The sequence's own lock holds through the video, past the unlock that the step before
// it gives a frame after its reset.
void putWalletBack(const ObjectRef& picture) {
    Sequence()
        .play([picture] {
            return scenekit::clip({.video = "StreetEnd/put_wallet_back",
                                   .parent = picture.get(),
                                   .pause_below_alpha = 1});
        })
        .then([] {
            // Undoes the flag set in inspectTheWallet, before the next step is written. A null
            // scene is skipped, as it is there.
            if (platform::Scene* scene = game::platform().scenes.current())
                scene->hooks.disable_profile_sync = false;
        })
        .write(state::zoom_phone, step::zoom_phone::use_coin_on_phone)
        .wait(0.25)
        .unlockAndReset();
}

// The rebuild after the call closes the close-up (its condition is false now) and starts
// the booth door's closing, which holds the lock on.
void useCoinOnPhone(const ObjectRef& picture, const ObjectRef& receiver) {
    // One slot carries three clips in turn. The first two are destroyed as their successor starts;
    // the third is left in place when the last step is written.
    auto video = std::make_shared<ObjectRef>();
    Sequence()
        .then([] { game::platform().inventory.remove("coin"); })
        .play([picture, video] {
            game::platform().sounds.play("put_coin_in_phone");
            return *video = scenekit::clip({.video = "StreetEnd/put_coin_in_phone",
                                            .parent = picture.get(),
                                            .pause_below_alpha = 1});
        })
        .play([picture, receiver, video] {
            destroy(video);
            receiver->setAlpha(0);
            game::platform().sounds.play("pickup_phone");
            return *video = scenekit::clip({.video = "StreetEnd/pick_up_the_phone",
                                            .parent = picture.get(),
                                            .pause_below_alpha = 1});
        })
        .wait(2)
        .then([] {
            ui::say("COMMENT_PLAYER_SE_ZP_PIERE_STILL_SLEEPING_VO",
                    tbl({{"sound", "comment_player_se_zp_piere_still_sleeping_vo"}}));
        })
        .wait(2)
        .play([picture, video] {
            destroy(video);
            game::platform().sounds.play("put_phone_down");
            return *video = scenekit::clip({.video = "StreetEnd/pick_up_the_phone_reverse",
                                            .parent = picture.get(),
                                            .pause_below_alpha = 1});
        })
        .write(state::zoom_phone, step::zoom_phone::close_phonebooth_door)
        .unlockAndReset();
}

// An item the phone wants: without one it says `missing`.
SceneActionPtr itemOnPhone(const char* item, const char* missing, std::function<void()> run) {
    return genItemAction({{"noitem", Words::say(missing)}, {item, Words::run(std::move(run))}});
}

}  // namespace

// Sets the picture up for the current step, then starts or binds what can happen in it. Each
// sequence writes a later step and resets, which brings control back here. The two steps
// pull_wallet_out and put_wallet_back go on by themselves; the others handled here wait for a
// click. At close_phonebooth_door no branch matches and nothing is bound.
void zoomPhone(scenekit::ZoomBody& zoom) {
    const int phone = state::zoom_phone.number();
    const bool wallet = phone == number(step::zoom_phone::inspect_the_wallet);
    const PhoneObjects o{zoom.picture().ref(), zoom.obj("phonebook"), zoom.obj("phonebook_picked"),
                         zoom.obj("number_paper")};
    if (wallet) zoom.obj("hand_wallet")->setAlpha(255);
    // These comparisons need the step numbers to rise in story order. At list_through_phonebook,
    // for instance, the book is left visible while the paper is still hidden.
    if (phone < number(step::zoom_phone::pull_wallet_out)) o.paper->setAlpha(0);
    if (phone < number(step::zoom_phone::list_through_phonebook)) o.book->setAlpha(0);
    // At list_through_phonebook both the phone's and the phone book's object show, matching the
    // two colors bound below; at inspect_the_wallet only the wallet's does.
    zoom.obj("se_phone_amp")->setAlpha(wallet ? 0 : 255);
    zoom.obj("se_phone_phonebook_amp")
        ->setAlpha(phone == number(step::zoom_phone::list_through_phonebook) ? 255 : 0);
    zoom.obj("se_phone_wallet_amp")->setAlpha(wallet ? 255 : 0);

    if (phone == number(step::zoom_phone::check_for_phonebook)) {
        zoom.on(color::phone_phone, scene_actions::useAction(checkForPhonebook));
    } else if (phone == number(step::zoom_phone::place_phonebook)) {
        zoom.on(color::phone_phone, itemOnPhone("phonebook", "COMMENT_SE_ZP_PHONEBOOK_MISSING_VO",
                                                [book = o.book] { placePhonebook(book); }));
    } else if (phone == number(step::zoom_phone::list_through_phonebook)) {
        for (scenekit::Color c : {color::phone_phone, color::phone_book})
            zoom.on(c, scene_actions::useAction([o] { listThroughPhonebook(o); }));
    } else if (phone == number(step::zoom_phone::pull_wallet_out)) {
        pullWalletOut(o.picture);
    } else if (wallet) {
        zoom.on(color::phone_wallet, scene_actions::useAction([empty = zoom.obj("wallet_empty")] {
                    inspectTheWallet(empty);
                }));
    } else if (phone == number(step::zoom_phone::put_wallet_back)) {
        putWalletBack(o.picture);
    } else if (phone == number(step::zoom_phone::use_coin_on_phone)) {
        zoom.on(color::phone_phone, itemOnPhone("coin", "COMMENT_SE_ZP_NEED_COINS",
                                                [o, receiver = zoom.obj("phone_receiver")] {
                                                    useCoinOnPhone(o.picture, receiver);
                                                }));
    }
}

}  // namespace prologue::street_end
