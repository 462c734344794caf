// The names generator: writes a chapter's typed names (its variables, its named action-map
// regions, the steps of its named states and the variables that hold them) as a C++ header
// on the foundation floor, so that a misspelt name fails the compile. Run by the build:
//
//   hopa_names --chapter chapter1 --vars data/lib/vars/chapter1.vars
//              --layouts data/chapters/chapter1/layout
//              --named-states data/chapters/chapter1/lib/namedStates_Riverside ...
//              --out <build>/generated/game/foundation/names/chapter1.h
//
// Bad data fails with the file and the reason, and writes nothing: a region name or a
// variable or step that is not an identifier, two regions of the chapter with one name, a
// stateVar_ line naming an undeclared variable or a machine the files do not define.
// The output is written only when its text changes, so an unchanged header rebuilds nothing.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct BadData : std::runtime_error {
    BadData(const std::string& file, const std::string& reason)
        : std::runtime_error(file + ": " + reason) {}
};

struct Region {
    std::string name, layout, hex, file;
};

struct Machine {
    std::string name, file;
    std::vector<std::string> steps;
};

struct Chapter {
    std::string name;
    std::vector<std::string> vars;
    std::vector<Region> regions;
    std::vector<Machine> machines;
    struct StateVar {
        std::string var, file;
    };
    std::map<std::string, StateVar> state_vars;  // by machine
};

const std::set<std::string> kKeywords = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr",
    "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast",
    "struct", "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef",
    "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t",
    "while", "xor", "xor_eq",
    // the names the generated namespaces hold themselves
    "Machine", "Step"};

bool isIdentifier(const std::string& s) {
    static const std::regex kIdentifier("[A-Za-z_][A-Za-z0-9_]*");
    return std::regex_match(s, kIdentifier) && !kKeywords.count(s);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BadData(file.string(), "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string cutComments(const std::string& text) {
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto hash = line.find('#');
        out += (hash == std::string::npos ? line : line.substr(0, hash)) + "\n";
    }
    return out;
}

// The variables declared in a .vars file: each "name = value" that starts a line.
std::vector<std::string> readVars(const fs::path& file) {
    static const std::regex kDeclaration(R"(^([^\s=]+)\s*=)");
    std::vector<std::string> vars;
    std::istringstream lines(cutComments(readFile(file)));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, kDeclaration)) continue;
        if (!isIdentifier(m[1]))
            throw BadData(file.string(), "variable '" + m[1].str() + "' is not an identifier");
        vars.push_back(m[1]);
    }
    return vars;
}

// "Riverside" for Riverside/Riverside.layout, "Riverside/zoomScenes/zoomHatch" for a zoom's.
std::string layoutName(const fs::path& root, const fs::path& file) {
    fs::path relative = fs::relative(file, root);
    relative.replace_extension();
    const std::string name = relative.generic_string();
    const auto slash = name.find('/');
    if (slash != std::string::npos && name.substr(slash + 1) == name.substr(0, slash))
        return name.substr(0, slash);
    return name;
}

void collectRegions(const nlohmann::json& node, const std::string& layout, const std::string& file,
                    std::vector<Region>& into) {
    if (node.is_array()) {
        for (const auto& child : node) collectRegions(child, layout, file, into);
        return;
    }
    if (!node.is_object()) return;
    const auto type = node.find("type");
    const auto regions = node.find("regions");
    if (type != node.end() && *type == "ActionMap" && regions != node.end() &&
        regions->is_array()) {
        for (const auto& region : *regions) {
            if (!region.is_object() || !region.contains("name")) continue;
            const auto& name = region["name"];
            if (!name.is_string()) throw BadData(file, "a region's name is not a text");
            if (!isIdentifier(name.get<std::string>()))
                throw BadData(file,
                              "region name '" + name.get<std::string>() + "' is not an identifier");
            std::string hex = region.value("color", "");
            std::transform(hex.begin(), hex.end(), hex.begin(), ::toupper);
            into.push_back({name.get<std::string>(), layout, hex, file});
        }
    }
    for (const auto& [key, child] : node.items())
        if (key != "regions") collectRegions(child, layout, file, into);
}

std::vector<Region> readRegions(const fs::path& root) {
    std::vector<fs::path> files;
    if (fs::exists(root))
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".layout")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Region> regions;
    for (const fs::path& file : files) {
        nlohmann::json layout;
        try {
            layout = nlohmann::json::parse(readFile(file));
        } catch (const nlohmann::json::exception& e) {
            throw BadData(file.string(), std::string("not a layout: ") + e.what());
        }
        collectRegions(layout, layoutName(root, file), file.string(), regions);
    }
    return regions;
}

void readNamedStates(const fs::path& file, Chapter& chapter) {
    static const std::regex kMachine(R"(namedState_(\w+)\s*=\s*\{([^}]*)\})");
    static const std::regex kStep(R"(([^\s=,]+)\s*=)");
    static const std::regex kStateVar(R"(stateVar_(\w+)\s*=\s*'([^']*)')");
    const std::string text = cutComments(readFile(file));
    for (std::sregex_iterator it(text.begin(), text.end(), kMachine), end; it != end; ++it) {
        Machine machine{(*it)[1], file.string(), {}};
        if (!isIdentifier(machine.name))
            throw BadData(file.string(), "machine '" + machine.name + "' is not an identifier");
        const std::string body = (*it)[2];
        for (std::sregex_iterator s(body.begin(), body.end(), kStep); s != end; ++s) {
            if (!isIdentifier((*s)[1]))
                throw BadData(file.string(), "step '" + (*s)[1].str() + "' of " + machine.name +
                                                 " is not an identifier");
            machine.steps.push_back((*s)[1]);
        }
        chapter.machines.push_back(std::move(machine));
    }
    for (std::sregex_iterator it(text.begin(), text.end(), kStateVar), end; it != end; ++it)
        if (!chapter.state_vars.emplace((*it)[1], Chapter::StateVar{(*it)[2], file.string()})
                 .second)
            throw BadData(file.string(), "stateVar_" + (*it)[1].str() + " is given twice");
}

void check(const Chapter& chapter) {
    std::map<std::string, const Region*> seen;
    for (const Region& region : chapter.regions) {
        auto [it, fresh] = seen.emplace(region.name, &region);
        if (!fresh)
            throw BadData(region.file,
                          "region name '" + region.name + "' is given also in " + it->second->file);
    }
    const std::set<std::string> vars(chapter.vars.begin(), chapter.vars.end());
    std::set<std::string> machines;
    for (const Machine& m : chapter.machines) machines.insert(m.name);
    for (const auto& [machine, state_var] : chapter.state_vars) {
        if (!vars.count(state_var.var))
            throw BadData(state_var.file, "stateVar_" + machine + " names '" + state_var.var +
                                              "', which the chapter's variables do not declare");
        if (!machines.count(machine))
            throw BadData(state_var.file,
                          "stateVar_" + machine + " is for a machine no file defines");
    }
}

std::string header(const Chapter& c) {
    std::ostringstream out;
    out << "#pragma once\n// The chapter's typed names, made by the build from its data "
           "(tools/names): do not edit.\n\n#include \"game/foundation/state/names.h\"\n\n"
        << "namespace " << c.name << " {\n\nnamespace var {\n";
    for (const std::string& v : c.vars)
        out << "inline constexpr names::Var " << v << "{\"" << v << "\"};\n";
    out << "}  // namespace var\n\nnamespace color {\n";
    for (const Region& r : c.regions)
        out << "inline constexpr names::Color " << r.name << "{\"" << r.layout << "\", \"" << r.hex
            << "\"};\n";
    out << "}  // namespace color\n";
    if (!c.machines.empty()) out << "\n";
    for (const Machine& m : c.machines) {
        out << "namespace step::" << m.name
            << " {\nstruct Machine;\nusing Step = names::StepOf<Machine>;\n";
        for (const std::string& s : m.steps)
            out << "inline constexpr Step " << s << "{\"" << m.name << "\", \"" << s << "\"};\n";
        out << "}  // namespace step::" << m.name << "\n";
    }
    if (!c.state_vars.empty()) {
        out << "\nnamespace state {\n";
        for (const Machine& m : c.machines) {
            const auto it = c.state_vars.find(m.name);
            if (it == c.state_vars.end()) continue;
            out << "inline constexpr names::StepVar<step::" << m.name << "::Machine> " << m.name
                << "{\"" << it->second.var << "\", \"" << m.name << "\"};\n";
        }
        out << "}  // namespace state\n";
    }
    out << "\n}  // namespace " << c.name << "\n";
    return out.str();
}

void writeIfChanged(const fs::path& file, const std::string& text) {
    if (fs::exists(file) && readFile(file) == text) return;
    fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        if (!out) throw BadData(temporary.string(), "cannot be written");
    }
    fs::rename(temporary, file);
}

int run(int argc, char** argv) {
    Chapter chapter;
    fs::path vars, layouts, out;
    std::vector<std::string> named_states;
    std::vector<std::string>* list = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--chapter" && has_value)
            chapter.name = argv[++i], list = nullptr;
        else if (arg == "--vars" && has_value)
            vars = argv[++i], list = nullptr;
        else if (arg == "--layouts" && has_value)
            layouts = argv[++i], list = nullptr;
        else if (arg == "--out" && has_value)
            out = argv[++i], list = nullptr;
        else if (arg == "--named-states")
            list = &named_states;
        else if (list && arg.rfind("--", 0) != 0)
            list->push_back(arg);
        else
            throw std::invalid_argument("unexpected argument '" + arg + "'");
    }
    if (!isIdentifier(chapter.name) || vars.empty() || out.empty())
        throw std::invalid_argument(
            "usage: hopa_names --chapter NAME --vars FILE [--layouts DIR] "
            "[--named-states FILE...] --out FILE");
    chapter.vars = readVars(vars);
    if (!layouts.empty()) chapter.regions = readRegions(layouts);
    std::sort(named_states.begin(), named_states.end());
    for (const std::string& file : named_states) readNamedStates(file, chapter);
    check(chapter);
    writeIfChanged(out, header(chapter));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "hopa_names: " << e.what() << "\n";
        return 1;
    }
}
