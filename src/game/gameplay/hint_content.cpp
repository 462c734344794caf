/*
 * Keeps each chapter's hint content in the running game's state and answers map queries from it. A
 * query looks up the current chapter, then sets the map_query flag around one run of
 * showGuidedHint; the guide calls made by the tests read that flag and return a scene name instead
 * of drawing.
 */
#include "game/gameplay/hint_content.h"

#include "game/core/game.h"
#include "game/gameplay/hint_guided.h"

namespace hint {

namespace {

// Map query mode ends however the tests end, a raised error included.
class MapQueryScope {
public:
    MapQueryScope() : was_(contentState().map_query) { contentState().map_query = true; }
    ~MapQueryScope() { contentState().map_query = was_; }
    MapQueryScope(const MapQueryScope&) = delete;
    MapQueryScope& operator=(const MapQueryScope&) = delete;

private:
    bool was_;
};

}  // namespace

ContentState& contentState() {
    return game::current().state<ContentState>();
}

void setChapterHintContent(const std::string& chapter, ChapterHintContent content) {
    contentState().by_chapter[chapter] = std::move(content);
}

void clearChapterHintContent(const std::string& chapter) {
    contentState().by_chapter.erase(chapter);
}

const ChapterHintContent* chapterHintContent(const std::string& chapter) {
    std::map<std::string, ChapterHintContent>& all = contentState().by_chapter;
    auto found = all.find(chapter);
    // The pointer leads into the map's own node: replacing the chapter's content changes what it
    // shows, and erasing the chapter leaves it dangling.
    return found == all.end() ? nullptr : &found->second;
}

bool isMapQuery() {
    return contentState().map_query;
}

std::optional<GuidedAnswer> getGuidedHintDestination() {
    if (!chapterHintContent(game::platform().scenes.currentChapter())) return std::nullopt;
    MapQueryScope scope;
    return showGuidedHint().answer;
}

}  // namespace hint
