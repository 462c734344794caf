#include "game/gameplay/hint_content.h"

#include <map>

#include "game/core/game.h"

namespace hint {

namespace {

std::map<std::string, ChapterHintContent>& contents() {
    static std::map<std::string, ChapterHintContent> by_chapter;
    return by_chapter;
}

bool map_query = false;

// Map query mode ends however the tests end, a raised error included.
struct MapQueryScope {
    MapQueryScope() { map_query = true; }
    ~MapQueryScope() { map_query = false; }
    MapQueryScope(const MapQueryScope&) = delete;
    MapQueryScope& operator=(const MapQueryScope&) = delete;
};

}  // namespace

void setChapterHintContent(const std::string& chapter, ChapterHintContent content) {
    contents()[chapter] = std::move(content);
}

void clearChapterHintContent(const std::string& chapter) {
    contents().erase(chapter);
}

const ChapterHintContent* chapterHintContent(const std::string& chapter) {
    auto found = contents().find(chapter);
    return found == contents().end() ? nullptr : &found->second;
}

bool isMapQuery() {
    return map_query;
}

std::optional<GuidedAnswer> getGuidedHintDestination() {
    const ChapterHintContent* content =
        chapterHintContent(game::platform().scenes.currentChapter());
    if (content == nullptr) return std::nullopt;
    MapQueryScope scope;
    for (const GuidedTest& test : content->GH_functions)
        if (std::optional<GuidedAnswer> answer = test.test()) return answer;
    return GuidedAnswer{HINT_TASK_DEFAULT};
}

}  // namespace hint
