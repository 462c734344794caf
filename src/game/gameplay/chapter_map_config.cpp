// The chapter map's configuration: the chapters with their main map scenes and co-located
// scenes, and the teleport bans kept in persisted variables.
#include <algorithm>
#include <cctype>

#include "game/core/game.h"
#include "game/gameplay/chapter_map.h"
#include "platform/error.h"

namespace ui::map {

namespace {

// The order of the chapters carries meaning: updateTitleAndArrows makes the title key and the
// arrows' limits from a chapter's position, and the arrows step along it. Scene names are bare,
// and a main scene is not repeated in its own list, so getColocationParent gives nothing for it.
ColocationsTable builtInTable() {
    return {
        {"chapter1",
         {{"BackAlley", {"BackAlley01Minigame", "BackAlley02Minigame"}},
          {"DressingRoom", {"DressingRoomDlgDancer"}},
          {"HenrysOffice", {"HenrysOfficeDlgHenry", "HenrysOfficeDlgRita"}},
          {"MurderScene",
           {"MurderSceneDeadBody", "MurderSceneGetawayCinematic", "MurderSceneMinigame"}},
          {"Riverside", {"RiversideDlgKioskLady", "RiversideMinigame"}},
          {"Stage", {"StageDlgHenry"}},
          {"Underbridge", {"UnderbridgeDlgGirl", "UnderbridgeMinigame"}}}},
        {"chapter2",
         {{"Bridge", {}},
          {"CaptainsCabin", {"CaptainsCabinMinigame"}},
          {"Chamber", {}},
          {"Harbor", {"HarborMinigame"}},
          {"Office", {"OfficeMinigame"}},
          {"OldShip", {}},
          {"PierEleven", {}},
          {"Underwater", {"UnderwaterMinigame"}}}},
        {"chapter3",
         {{"AbandonedMansion", {"AbandonedMansionMinigame"}},
          {"Alleyway", {"AlleywaySewer"}},
          {"Basement", {}},
          {"Cell", {"CellDlgMan"}},
          {"Garden", {}},
          {"LivingRoom", {}},
          {"MansionHall", {"MansionHallDlg"}},
          {"MasterBedroom", {"MasterBedroomDlg", "MasterBedroomMinigame"}},
          {"PrisonCell", {"PrisonCellDlgAlan"}},
          {"TrophyRoom", {"TrophyRoomChemistryTable", "TrophyRoomDlgMan"}}}},
    };
}

// Chapters handed down at start-up, after the built-in ones (configuration, as the
// chapters' hint content is).
ColocationsTable& addedChapters() {
    // Built on first use and kept for the whole process, outside the State that belongs to the
    // running game.
    static ColocationsTable added;
    return added;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void checkSceneName(const std::string& name) {
    if (name.find('.') == std::string::npos)
        throw platform::ScriptError("chapter_scene_name not in chapter.scene format, got: " + name);
}

void checkBanName(const std::string& name) {
    checkSceneName(name);
    // The stored list is split at commas, so a name with one would read back as two entries.
    if (name.find(',') != std::string::npos)
        throw platform::ScriptError("malformed chapter_scene_name, got: " + name);
}

std::vector<std::string> bannedScenes() {
    const std::string list = game::platform().variables.getText("map_banned_scenes");
    std::vector<std::string> entries;
    std::size_t from = 0;
    // Empty text gives no entries rather than one empty entry. For "a.B,c.D" (7 characters) the
    // comma at 3 cuts "a.B" and from becomes 4; the next find fails, min turns npos into 7, "c.D"
    // is cut, and from = 8 ends the loop.
    while (from <= list.size() && !list.empty()) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        entries.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return entries;
}

// Replaces the whole persisted text; with no entries it stores empty text, which bannedScenes
// reads as no bans.
void writeBans(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) list += (list.empty() ? "" : ",") + entry;
    game::platform().variables.set("map_banned_scenes", list);
}

}  // namespace

ColocationsTable getColocationsTable() {
    ColocationsTable table = builtInTable();
    table.insert(table.end(), addedChapters().begin(), addedChapters().end());
    return table;
}

std::vector<std::string> getChapters() {
    std::vector<std::string> chapters;
    for (const MapChapter& chapter : getColocationsTable()) chapters.push_back(chapter.chapter);
    return chapters;
}

// Removing first keeps one entry per name among the added chapters. The replacement goes to the
// end of the list, which can change its place in the order the arrows follow.
void addMapChapter(MapChapter chapter) {
    removeMapChapter(chapter.chapter);
    addedChapters().push_back(std::move(chapter));
}

// Works on the added chapters alone: a built-in one stays whatever name is given, and an unknown
// name changes nothing.
void removeMapChapter(const std::string& chapter) {
    std::erase_if(addedChapters(),
                  [&chapter](const MapChapter& c) { return c.chapter == chapter; });
}

// The match is exact and case-sensitive: "chapter1.StageDlgHenry" gives "Stage", while
// "chapter1.Stage" gives nothing, so callers fall back with value_or. A name without a dot raises.
std::optional<std::string> getColocationParent(const std::string& chapter_scene_name) {
    checkSceneName(chapter_scene_name);
    const std::size_t dot = chapter_scene_name.find('.');
    const std::string chapter = chapter_scene_name.substr(0, dot);
    const std::string scene = chapter_scene_name.substr(dot + 1);
    for (const MapChapter& c : getColocationsTable()) {
        if (c.chapter != chapter) continue;
        for (const MainMapScene& main : c.scenes)
            if (std::find(main.colocated.begin(), main.colocated.end(), scene) !=
                main.colocated.end())
                return main.scene;
    }
    return std::nullopt;
}

// Chapters handed down by addMapChapter count too; co-located scenes do not.
bool areAllMapScenesUnlocked() {
    for (const MapChapter& c : getColocationsTable())
        for (const MainMapScene& main : c.scenes)
            if (!game::wasChapterSceneVisited(c.chapter + "." + main.scene)) return false;
    return true;
}

// Compares in lower case, so "chapter1.Stage" and "Chapter1.stage" are the same ban. It speaks for
// the list alone; the global switch is asked separately.
bool isSceneTeleportationDisabled(const std::string& chapter_scene_name) {
    checkBanName(chapter_scene_name);
    const std::string wanted = lower(chapter_scene_name);
    const std::vector<std::string> entries = bannedScenes();
    return std::any_of(entries.begin(), entries.end(),
                       [&wanted](const std::string& entry) { return lower(entry) == wanted; });
}

// The first call does two jobs: it raises on a malformed name before anything is written, and it
// keeps a scene from being listed twice. The name is stored in the caller's casing.
void disableSceneTeleportation(const std::string& chapter_scene_name) {
    if (isSceneTeleportationDisabled(chapter_scene_name)) return;
    std::vector<std::string> entries = bannedScenes();
    entries.push_back(chapter_scene_name);
    writeBans(entries);
}

void reenableSceneTeleportation(const std::string& chapter_scene_name) {
    if (!isSceneTeleportationDisabled(chapter_scene_name)) return;
    std::vector<std::string> entries = bannedScenes();
    const std::string going = lower(chapter_scene_name);
    std::erase_if(entries, [&going](const std::string& entry) { return lower(entry) == going; });
    writeBans(entries);
}

// Leaves the list of banned scenes untouched, so single bans still hold once teleportation is
// enabled again.
void disableGlobalTeleportation() {
    game::platform().variables.set("map_teleportation_enabled", 0);
}

void enableGlobalTeleportation() {
    game::platform().variables.set("map_teleportation_enabled", 1);
}

bool isGlobalTeleportationDisabled() {
    // An unset variable reads as 1, so teleportation is allowed until something writes 0.
    return game::platform().variables.getNumber("map_teleportation_enabled", 1) == 0;
}

// "CHAPTER1" and "chapter1" both give "mapChapter1"; an empty chapter gives just "map".
std::string chapterMapName(const std::string& chapter) {
    std::string name = lower(chapter);
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "map" + name;
}

}  // namespace ui::map
