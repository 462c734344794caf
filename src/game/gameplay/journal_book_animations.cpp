// The journal book's animations: opening, closing, the page flip and the bookmarks.
// They run on the interface's animators, which go on while the game is paused.
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/derived_images.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/journal_book_internal.h"

namespace ui::journal {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The rate is an acceleration in the fold and, divided by 16, a speed in the unfold, so a change
// here alters both halves of the flip.
constexpr double kFlipRate = 20;

using Attach = platform::ObjectRef (*)(platform::Table&);

// Callers describe the motion only; the object it acts on goes in here under key 1.
ObjectRef animate(Attach attach, Object& object, Table params) {
    params.set(Value(1), Value(object.ref()));
    return attach(params);
}

// A quarter sine from the offset by the amplitude.
Table quarterSine(double offset, double amplitude, double speed, double acceleration = 0,
                  double delay = 0) {
    // A quarter period ends on the sine's peak, so the value slows down towards offset +
    // amplitude: 0.5 and 0.5 run from 0.5 to 1.
    return Table{{"func", "sine"},         {"periods", 0.25}, {"offset", offset},
                 {"amplitude", amplitude}, {"speed", speed},  {"acceleration", acceleration},
                 {"delay", delay}};
}

// The value ends at offset + amplitude. With a speed of 0 the acceleration alone drives it, so
// such a motion starts slowly.
Table linear(double offset, double amplitude, double speed, double acceleration = 0) {
    return Table{{"func", "linear"},       {"periods", 1},   {"offset", offset},
                 {"amplitude", amplitude}, {"speed", speed}, {"acceleration", acceleration}};
}

void scaleBoth(Object& object, const Table& params) {
    animate(attachScalerX, object, params);
    animate(attachScalerY, object, params);
}

// The amplitude is the distance left from the present alpha, so a half-done fade goes on without a
// jump: from 100 to 255 it is 155.
void fadeTo(Object& object, double alpha, double speed) {
    animate(attachAlphaChanger, object, linear(object.alpha(), alpha - object.alpha(), speed));
}

// The first direct child whose name holds "journal_page_curl_": the page's curl button.
// A page's copy has unnamed children in the same order, so its curl is found through the
// live page of the same side.
Object* curlOf(Object& page) {
    Object* named = &page;
    ObjectRef left = bookObject("journal_page_left"), right = bookObject("journal_page_right");
    const bool live = &page == left.get() || &page == right.get();
    // The index found among the children of `named` is used on `page`, so it is borrowed only when
    // both have the same number of children. Otherwise the page's own names are searched.
    if (!live && left && left->children().size() == page.children().size()) named = left.get();
    const auto& children = named->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->name().find("journal_page_curl_") != std::string::npos)
            return page.children()[i].get();
    return nullptr;
}

void setCurlClicks(Object& page, bool on) {
    if (Object* curl = curlOf(page)) curl->set("hit_test", on ? "enabled" : "disabled");
}

// The last two steps: the turning new page unfolds, then the lying old page goes.
void unfold(ObjectRef turningNew, ObjectRef lyingNew, ObjectRef lyingOld) {
    // This runs from a callback some time after the flip began, so the page is tested again.
    if (!turningNew) return;
    // The lying old page still covers this side, so the unfolding page must stand one above it.
    // With the live page at 5, its old copy is at 6 and the live page now goes to 7.
    turningNew->set("z_order", (lyingOld ? lyingOld->zOrder() : 0) + 1);
    setCurlClicks(*turningNew, true);
    if (lyingNew) setCurlClicks(*lyingNew, true);
    // The speed is 20 / 16 = 1.25, so the quarter period takes 0.25 / 1.25 = 0.2 s.
    ObjectRef unfolding = animate(attachScalerX, *turningNew, quarterSine(0, 1, kFlipRate / 16));
    event::safeAnimationCallback(turningNew, [turningNew, lyingOld] {
        // The old page stays until the new one has its full width; destroyed sooner, it would
        // leave a gap beside the unfolding page.
        if (lyingOld) lyingOld->destroy();
        if (Object* curl = curlOf(*turningNew)) {
            // _animatePageFlip left this curl at scale 0 and alpha 0; here it grows back.
            scaleBoth(*curl, linear(0, 1, 0, 40));
            fadeTo(*curl, 255, 10);
        }
        // The flip may have raised the left page above the right one, so the resting order, right
        // above left, is set again.
        ObjectRef left = bookObject("journal_page_left"), right = bookObject("journal_page_right");
        if (left && right) right->set("z_order", left->zOrder() + 1);
    });
    (void)unfolding;
}

}  // namespace

void _animateJournalAppearance() {
    State& s = state();
    ObjectRef background = bookObject("journalBase_background");
    if (!s.rootContainer || !background) return;
    Object& root = *s.rootContainer;
    const double parent_h = root.parent() ? root.parent()->h() : root.h();
    // The layout's y is the end of the rise and must be read before the mover changes it. With a
    // parent height of 768 and y 40 the amplitude is -728, from 768 to 40.
    const double layout_y = background->y();
    const double mover_speed = JOURNAL_OPEN_SPEED / 4;
    // The scalers start only after a delay, so the half size is set by hand for the time until
    // then.
    background->setScale(0.5, 0.5);
    root.setAlpha(0);
    animate(attachAlphaChanger, root, linear(0, 255, JOURNAL_OPEN_SPEED));
    animate(attachMoverY, *background, quarterSine(parent_h, layout_y - parent_h, mover_speed));
    // A quarter period at mover_speed gives the length of the rise; the growth starts after a
    // quarter of that time.
    const double mover_time = 0.25 / mover_speed;
    scaleBoth(*background, quarterSine(0.5, 0.5, 0, JOURNAL_OPEN_SPEED * 2 / 4, mover_time / 4));
}

void _animateJournalDisappearanceAndDestroy() {
    State& s = state();
    if (!s.rootContainer) return;
    Object& root = *s.rootContainer;
    // The book may be closed while it is still opening; the opening fade must not run against the
    // closing one.
    destroyObjectAnimators(root);
    root.setAlpha(std::min(root.alpha(), 254.0));  // in transition from the first moment
    animate(attachAlphaChanger, root,
            linear(root.alpha(), -root.alpha(), JOURNAL_CLOSE_SPEED / 1.5));
    game::platform().sounds.play("ui.journalClose");
    if (ObjectRef background = bookObject("journalBase_background")) {
        const double parent_h = root.parent() ? root.parent()->h() : root.h();
        // Shrinks by 0.5 from the present scale, so a fully open book ends at 0.5.
        scaleBoth(*background, quarterSine(background->scaleX(), -0.5, 0, 3));
        animate(attachMoverY, *background,
                quarterSine(background->y(), parent_h, 0, 1.5, 0.25 / 3));
    }
    event::animationDestructor(s.rootContainer);
}

// The old pages lie over the live ones, which hold the new spread. The flip runs as a chain: the
// old curl shrinks, the turning old page folds to no width, then `unfold` opens the new page of
// the other side. Direction -1 is backward, any other value forward.
void _animatePageFlip(int direction, ObjectRef oldLeftPage, ObjectRef oldRightPage) {
    ObjectRef left = bookObject("journal_page_left"), right = bookObject("journal_page_right");
    if (!left || !right || !oldLeftPage || !oldRightPage) {
        // Without all four pages there is no flip, and old pages left standing would cover the new
        // spread.
        for (const ObjectRef& old : {oldLeftPage, oldRightPage})
            if (old) old->destroy();
        return;
    }
    oldLeftPage->set("z_order", left->zOrder() + 1);
    oldRightPage->set("z_order", right->zOrder() + 1);
    for (const ObjectRef& old : {oldLeftPage, oldRightPage})
        old->set("hit_test", "disabled_recursive");
    const bool forward = direction != -1;
    // Forward, the old right page folds away and bares the new right page, then the new left page
    // unfolds over the old left one. Backward mirrors this.
    ObjectRef turningNew = forward ? left : right, lyingNew = forward ? right : left;
    ObjectRef turningOld = forward ? oldRightPage : oldLeftPage;
    ObjectRef lyingOld = forward ? oldLeftPage : oldRightPage;
    turningNew->setScale(0, turningNew->scaleY());
    for (const ObjectRef& page : {turningNew, lyingNew, turningOld}) setCurlClicks(*page, false);
    Object* oldCurl = curlOf(*turningOld);
    if (oldCurl && oldCurl->visible()) {
        scaleBoth(*oldCurl, linear(1, -1, 0, 40));
        fadeTo(*oldCurl, 0, 10);
    } else if (oldCurl) {
        // A hidden curl still gets an animation, a very short one, because the fold below waits
        // for the curl's animation to end.
        fadeTo(*oldCurl, 0, 2000);
    }
    if (Object* newCurl = curlOf(*turningNew)) {
        newCurl->setScale(0, 0);
        newCurl->setAlpha(0);
    }
    // The references are captured by value because the fold can run after this function has
    // returned.
    auto fold = [turningOld, turningNew, lyingNew, lyingOld] {
        if (!turningOld) return;
        animate(attachScalerX, *turningOld, linear(1, -1, 0, kFlipRate));
        event::safeAnimationCallback(turningOld, [turningOld, turningNew, lyingNew, lyingOld] {
            turningOld->destroy();
            unfold(turningNew, lyingNew, lyingOld);
        });
    };
    if (oldCurl)
        event::safeAnimationCallback(oldCurl->ref(), fold);
    else
        fold();  // a page without a curl folds at once
}

void _changeBookmarkVisualState(const std::string& category, bool is_active) {
    ObjectRef bookmark = bookObject("bookmark_" + category);
    if (!bookmark) return;
    const bool mobile = isMobile();
    // Bookmarks slide along x on mobile and along y elsewhere. Starting from the present position
    // lets a bookmark turn back in the middle of a move.
    const double from = mobile ? bookmark->x() : bookmark->y();
    const double to =
        mobile ? (is_active ? JOURNAL_BOOKMARK_ACTIVE_X_MOBILE : JOURNAL_BOOKMARK_INACTIVE_X_MOBILE)
               : (is_active ? JOURNAL_BOOKMARK_ACTIVE_Y : JOURNAL_BOOKMARK_INACTIVE_Y);
    if (from != to)
        animate(mobile ? attachMoverX : attachMoverY, *bookmark,
                quarterSine(from, to - from, 0, 25));
    if (ObjectRef icon = bookObject("bookmark_icon_" + category)) {
        const double low = JOURNAL_BOOKMARK_ICON_INACTIVE_BRIGHTNESS;
        // One ramp serves red, green and blue alike, so the icon only changes brightness: up to
        // 255 when active, down to `low` when not.
        const Table channel = is_active ? linear(low, 255 - low, 100) : linear(255, low - 255, 100);
        for (Attach attach : {attachRedChanger, attachGreenChanger, attachBlueChanger})
            animate(attach, *icon, channel);
    }
    reloadImage(*bookmark,
                is_active ? JOURNAL_BOOKMARK_ACTIVE_IMAGE : JOURNAL_BOOKMARK_INACTIVE_IMAGE);
}

}  // namespace ui::journal
