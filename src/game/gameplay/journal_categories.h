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

// The pages of achievements, collectibles and statistics come later: an empty spread each
// and one page, so that their bookmarks work.
namespace achievements {
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
}  // namespace achievements

namespace collectibles {
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
}  // namespace collectibles

namespace info {
Navigation _renderCategoryContent(int page, const TargetContainers& targets);
int getCurrentNumberOfPages();
}  // namespace info

}  // namespace ui::journal
