/*
 * Compares a chapter's name constants with what its data files hold and returns each difference as
 * a line of text. The variable, colour and step checks run in that order and append to one shared
 * list. Each collects the names found in the data into a set, then looks the constants up in it.
 * Files are read inside readInto, which turns a ScriptError into one report line, so a broken file
 * does not stop the other checks.
 */
#include "support/chapter_names.h"

#include <algorithm>
#include <set>

#include "game/foundation/state/chapter_manifest.h"
#include "game/foundation/state/table_text.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace testing_support {

namespace {

using platform::DataFolder;
using platform::Json;

// The unsigned char parameter keeps bytes above 127 from reaching toupper as negative numbers, for
// which its behaviour is undefined. Only the data's colours pass through here, so "ff00aa" in a
// layout is stored as "FF00AA" and matches a constant only if that is written in capitals.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The colours of every action map among the objects, at any depth.
void collectColors(const Json& objects, std::set<std::string>& out) {
    // A layout without "objects" arrives here as null and gives no colours, so each constant
    // looked up in it is then reported.
    if (!objects.is_array()) return;
    for (const Json& object : objects) {
        if (!object.is_object()) continue;
        if (object.value("type", "") == "ActionMap") {
            if (object.contains("color") && object["color"].is_string())
                out.insert(upper(object["color"].get<std::string>()));
            if (object.contains("regions") && object["regions"].is_array())
                for (const Json& region : object["regions"])
                    if (region.is_object() && region.contains("color") &&
                        region["color"].is_string())
                        out.insert(upper(region["color"].get<std::string>()));
        }
        // Children are searched whatever the object's type, since an action map can sit inside any
        // other object.
        if (object.contains("children")) collectColors(object["children"], out);
    }
}

// The file's names, or the report of why it gives none.
template <class Read>
bool readInto(const std::string& what, const std::string& file, std::vector<std::string>& out,
              Read read) {
    try {
        read();
        return true;
    } catch (const platform::ScriptError& e) {
        out.push_back(what + ": " + file + " does not read: " + e.what());
        return false;
    }
}

void checkVars(const DataFolder& data, const scenekit::ChapterNames& names,
               std::vector<std::string>& out) {
    // A chapter whose header names no variables needs no .vars file, so none is looked for.
    if (names.vars.empty()) return;
    const std::string file = chapter_manifest::varsFile(std::string(names.chapter));
    std::set<std::string> declared;
    // After a failed read the set would be empty and every variable would look undeclared;
    // returning leaves just the one line about the file.
    if (!readInto("variables", file, out, [&] {
            for (const auto& a : table_text::readAssignments(data.readText(file), file))
                declared.insert(a.name);
        }))
        return;
    for (const scenekit::Var& var : names.vars)
        if (!declared.count(std::string(var.name)))
            out.push_back("variable " + std::string(var.name) + ": not declared in " + file);
}

void checkColors(const DataFolder& data, const scenekit::ChapterNames& names,
                 std::vector<std::string>& out) {
    for (const scenekit::Color& color : names.colors) {
        const std::string file =
            "chapters/" + std::string(names.chapter) + "/layout/" + scenekit::layoutFile(color);
        const std::string what =
            "colour " + std::string(color.hex) + " of " + std::string(color.layout);
        // The layout is read anew for each colour because each constant names its own. A failed
        // read therefore skips one colour and the loop goes on with the next.
        std::set<std::string> colors;
        if (!readInto(what, file, out, [&] {
                collectColors(platform::readJsonFile(data, file).value("objects", Json()), colors);
            }))
            continue;
        if (!colors.count(std::string(color.hex)))
            out.push_back(what + ": no action map of " + file + " has it");
    }
}

void checkSteps(const DataFolder& data, const scenekit::ChapterNames& names,
                std::vector<std::string>& out) {
    if (names.steps.empty()) return;
    std::vector<std::string> files;
    // A manifest that gives no value counts as an empty list of chapters. Then, as when no chapter
    // has this name, `files` stays empty and every step is reported as not in any named-states
    // file.
    if (!readInto("steps", chapter_manifest::kFile, out, [&] {
            for (const auto& chapter :
                 chapter_manifest::read(data).value_or(std::vector<chapter_manifest::Chapter>{}))
                if (chapter.name == names.chapter)
                    files = chapter_manifest::namedStatesFiles({chapter});
        }))
        return;
    // A listed file that is not there yet (another scene's, still to be written) holds none
    // of the steps; a step of the header is then reported as missing from those that are.
    std::erase_if(files, [&](const std::string& file) { return !data.exists(file); });
    std::set<std::string> steps;  // "namedState_riverside.done"
    // The result of readInto is not needed here: a file that fails adds its own line and the
    // remaining files are still read. Steps that only the failed file holds are then reported as
    // missing too.
    for (const std::string& file : files)
        readInto("steps", file, out, [&] {
            for (const auto& a : table_text::readAssignments(data.readText(file), file))
                if (a.value.isTable())
                    for (const auto& [key, value] : a.value.asTable()->entries())
                        steps.insert(a.name + "." + key.toString());
        });
    // Joins the files searched for the report, so two files a and b read "a, b".
    std::string where;
    for (const std::string& file : files) where += (where.empty() ? "" : ", ") + file;
    for (const scenekit::Step& step : names.steps)
        if (!steps.count(scenekit::machineTable(step) + "." + std::string(step.step)))
            out.push_back("step " + scenekit::machineTable(step) + "." + std::string(step.step) +
                          ": not in " + (where.empty() ? "any named-states file" : where));
}

}  // namespace

std::vector<std::string> namesMissingFromData(const DataFolder& data,
                                              const scenekit::ChapterNames& names) {
    std::vector<std::string> out;
    checkVars(data, names, out);
    checkColors(data, names, out);
    checkSteps(data, names, out);
    return out;
}

}  // namespace testing_support
