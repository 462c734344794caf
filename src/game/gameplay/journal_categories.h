#pragma once
// The journal's categories: the place the book shows ({category, page}) and the contract
// every category fulfils. The book calls two operations of a category and nothing else:
// `_renderCategoryContent(page, targetContainers)`, which builds one spread into the two
// emptied content containers and tells whether a spread before and one after it exist,
// and `getCurrentNumberOfPages()`, the number of its spreads.

#include <functional>
#include <optional>
#include <string>

namespace platform {
class Object;
}

namespace ui::journal {

struct Location {
    std::string category;       // "diary", "map", "collectibles", "achievements", "info", "help"
    std::optional<int> page{};  // a spread from 1; absent: the category's stored page
    friend bool operator==(const Location&, const Location&) = default;
};

// The book's two content containers, "container_page_left" and "container_page_right".
struct TargetContainers {
    platform::Object& leftPage;
    platform::Object& rightPage;
};

// Whether a spread before and after the shown one exist; a category that leaves either
// out stops the book ("Category handler for ... must return navigation status.").
struct Navigation {
    std::optional<bool> canLeft;
    std::optional<bool> canRight;
};

struct Category {
    std::function<Navigation(int page, const TargetContainers& targets)> _renderCategoryContent;
    std::function<int()> getCurrentNumberOfPages;
};

// The category of that name; null when the journal holds none.
const Category* findCategory(const std::string& name);

// Attaches an interface layout into the left container, moves its two page objects into
// the containers, sizes them to the containers and destroys the rest of the layout.
void placeLayoutPages(const std::string& layout, const std::string& left_page,
                      const std::string& right_page, const TargetContainers& targets);

namespace help {
inline constexpr int TOTAL_PAGES = 2;
inline constexpr int TOTAL_PAGES_MOBILE = 2;
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
}  // namespace help

// "map" is a valid category of a location; its bookmark opens the map screen instead.
namespace map {
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
}  // namespace map

// The achievements: eleven slots on two spreads (the slot containers are tagged with their
// achievement's id).
namespace achievements {
inline constexpr const char* kLayout = "journal/journalCategory_achievements.layout";
inline constexpr int TOTAL_PAGES = 2;
inline constexpr int MAX_ITEMS_PER_SIDE = 4;
inline constexpr double LOCKED_ACHIEVEMENT_IMAGE_ALPHA = 75;
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
}  // namespace achievements

// The collectibles: one spread, where each collectible taken since the last visit drops into
// its slot ("collectible_<name>") in taking order.
namespace collectibles {
inline constexpr const char* kLayout = "journal/journalCategory_collectibles.layout";
inline constexpr double SLOT_ANIM_DELAY_INITIAL = 0.5;
inline constexpr double SLOT_ANIM_INTER_DELAY = 0.3;
inline constexpr const char* SOUND_ON_SLOTTED = "ui.collectible_slotted";
inline constexpr const char* SOUND_ON_DROPPING = "ui.jigsaw_snap";
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
}  // namespace collectibles

// The player's statistics: one spread of captions with their values in colour; the time and
// the clicks are written again every 0.1 s while the page stands.
namespace info {
inline constexpr const char* kLayout = "journal/journalCategory_info.layout";
inline constexpr const char* VALUE_COLOR = "274F8C";
inline constexpr double REFRESH_PERIOD = 0.1;
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
// "HH:MM:SS" of whole seconds; the hours do not wrap.
std::string formatPlayTime(double seconds);
}  // namespace info

}  // namespace ui::journal
