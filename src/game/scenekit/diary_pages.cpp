/*
 * Packs the taking of a page into a sequence that stores the progress first and then waits for the
 * flight, and ties that sequence to the page's click.
 */
#include "game/scenekit/diary_pages.h"

#include <utility>

#include "game/core/game.h"
#include "game/gameplay/journal_diary.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/scenekit/effects.h"
#include "game/scenekit/story.h"

namespace scenekit {

namespace {

// Both settings are needed, since shown() changes only the alpha and leaves hit testing as it was.
void shut(const platform::ObjectRef& page) {
    shown(page, false);
    if (page) page->set("hit_test", "disabled");
}

}  // namespace

Sequence collectDiaryPage(platform::ObjectRef page, Var flag, std::string entry,
                          platform::ObjectRef flying) {
    if (!flying) flying = page;
    Sequence seq;
    seq.write(flag, 1)
        .then([page, flying, entry] {
            ui::journal::addDiaryEntry(entry, true);
            shut(page);
            if (flying != page) shown(flying, true);
        })
        .step(calledBack([flying, entry](std::function<void()> landed) {
            // With neither a page nor a picture there is nothing to fly, so the step reports its
            // landing at once and the sequence can go on.
            if (!flying) return landed();
            itemPickupAnimation::collectDiaryEntryItem(*flying, entry, std::move(landed));
        }));
    return seq;
}

void offerDiaryPage(const platform::ObjectRef& page, Var flag, std::string entry) {
    if (!page) return;
    if (taken(flag)) {
        shut(page);
        return;
    }
    page->set("hit_test", "enabled");
    page->bind("Click", [page = page, flag, entry = std::move(entry)](platform::Object&,
                                                                      const platform::Args&) {
        // A click during a lock is dropped, and the page stays clickable for a later one.
        if (!game::platform().scenes.isLocked())
            collectDiaryPage(page, flag, entry).unlockAndReset();
    });
}

}  // namespace scenekit
