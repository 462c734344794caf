// The journal's achievements page: eleven slots on two spreads, unlocked ones in colour with
// their story, the others faded; and the spread of an achievement that its toast opens.
#include <algorithm>

#include "game/foundation/objects/centring.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/util/strings.h"
#include "game/gameplay/achievements.h"
#include "game/gameplay/journal.h"
#include "platform/error.h"
#include "platform/object.h"

namespace ui::journal::achievements {

namespace {

using platform::Object;

// The left page is searched before the right one, so a name present on both gives the left page's
// object.
Object* find(const TargetContainers& targets, const std::string& name) {
    for (Object* page : {&targets.leftPage, &targets.rightPage})
        if (Object* found = getChildObjectByNameRecursive(page, name)) return found;
    return nullptr;
}

// For objects a slot cannot do without: a layout that has the container but lacks its image, title
// or description throws.
Object& need(const TargetContainers& targets, const std::string& name) {
    Object* found = find(targets, name);
    if (!found) throw platform::ScriptError("achievements page: object not found: " + name);
    return *found;
}

void fillSlot(const TargetContainers& targets, Object& container, const std::string& suffix) {
    Object& image = need(targets, "achievement_image_" + suffix);
    Object& title = need(targets, "achievement_title_" + suffix);
    Object& description = need(targets, "achievement_description_" + suffix);
    util::centerObject(image, false, true);
    // The container's tag holds the achievement id. A locked slot keeps the description text its
    // layout gave it and is only faded.
    if (gameAchievements::isAchievementUnlocked(container.tag())) {
        description.set("text_key", "ui.ACHIEVEMENT_UNLOCKED_" +
                                        util::strUnderscoreToPascalCase(container.tag()));
        title.set("color", "274F8C");
        image.set("color", "0000FF");
    } else {
        image.setAlpha(LOCKED_ACHIEVEMENT_IMAGE_ALPHA);
        title.setAlpha(155);
        description.setAlpha(155);
    }
}

}  // namespace

Navigation _renderCategoryContent(int page, const TargetContainers& targets) {
    const std::string p = std::to_string(page);
    placeLayoutPages(kLayout, "leftPage" + p, "rightPage" + p, targets);
    // Slots are numbered from 1 on each side, as in "left2_3" for page 2, slot 3. The loop ends at
    // the first number found on neither side, so numbering must have no gap across both. With four
    // slots on the left and three on the right, number 4 fills the left only and number 5 ends it.
    for (int i = 1;; ++i) {
        bool any = false;
        for (const char* side : {"left", "right"}) {
            const std::string suffix = side + p + "_" + std::to_string(i);
            Object* container = find(targets, "achievement_image_container_" + suffix);
            if (!container) continue;
            any = true;
            fillSlot(targets, *container, suffix);
        }
        if (!any) break;
    }
    // Of two spreads, page 1 can only go right and page 2 only left.
    return {page > 1, page < TOTAL_PAGES};
}

int getCurrentNumberOfPages() {
    return TOTAL_PAGES;
}

int getAchievementPage(const std::string& id) {
    std::vector<std::string> ids = gameAchievements::getAchievementIds();
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) throw platform::ScriptError("Unknown achievement ID: " + id);
    // The spread follows from the id's place in the list, not from the layout: index 7 gives 1 and
    // index 8 gives 2. The order of ids must therefore agree with the tags in the layout, or the
    // wrong spread opens.
    return it - ids.begin() < MAX_ITEMS_PER_SIDE * 2 ? 1 : 2;
}

}  // namespace ui::journal::achievements
