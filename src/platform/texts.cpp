#include "platform/texts.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"

namespace platform {

namespace {

constexpr std::string_view kFormat = "{%s} ";

// The text of the literal form "{%s} {text}", or false when the key is not in that form.
bool literalText(const std::string& key, std::string& text) {
    std::string_view k(key);
    if (!k.starts_with(kFormat)) return false;
    std::string_view rest = k.substr(kFormat.size());
    if (rest.size() < 2 || rest.front() != '{' || rest.back() != '}') return false;
    text = std::string(rest.substr(1, rest.size() - 2));
    return true;
}

// A format in braces in front of a key, "{<before>%s<after>}KEY" (a blank may follow the
// braces): the parts around its one "%s" and the key. False for a key without one, and for
// a format with any other conversion.
struct Formatted {
    std::string_view before, after, key;
};
bool formattedKey(std::string_view key, Formatted& out) {
    if (!key.starts_with('{')) return false;
    const std::size_t close = key.find('}');
    if (close == std::string_view::npos) return false;
    const std::string_view format = key.substr(1, close - 1);
    const std::size_t at = format.find("%s");
    if (at == std::string_view::npos) return false;
    out.before = format.substr(0, at);
    out.after = format.substr(at + 2);
    if (out.before.find('%') != std::string_view::npos ||
        out.after.find('%') != std::string_view::npos)
        return false;
    out.key = key.substr(close + 1);
    if (out.key.starts_with(' ')) out.key.remove_prefix(1);
    return true;
}

}  // namespace

Texts::Texts(const DataFolder& data) : data_(data) {}

void Texts::setLocale(const std::string& locale) {
    if (locale.empty()) throw ScriptError("locale is empty");
    locale_ = locale;
}

bool Texts::isLocalizationCode(const std::string& code) {
    return code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
           });
}

void Texts::setLocalization(const std::string& code) {
    if (!isLocalizationCode(code)) throw ScriptError("no localisation '" + code + "'");
    setLocale(code.empty() ? kBaseLocale : code);
}

std::string Texts::get(const std::string& key, const std::string& current_chapter) {
    std::string literal;
    if (literalText(key, literal)) return literal;
    Formatted formatted;
    if (formattedKey(key, formatted)) {
        const std::string* text = lookUp(std::string(formatted.key), current_chapter);
        if (!text) return key;
        return std::string(formatted.before) + *text + std::string(formatted.after);
    }
    const std::string* text = lookUp(key, current_chapter);
    return text ? *text : key;
}

bool Texts::exists(const std::string& key, const std::string& current_chapter) {
    std::string literal;
    return literalText(key, literal) || lookUp(key, current_chapter) != nullptr;
}

bool Texts::existsInBase(const std::string& key, const std::string& current_chapter) {
    struct Restore {
        std::string& locale;
        std::string was;
        ~Restore() { locale = std::move(was); }
    } restore{locale_, std::exchange(locale_, kBaseLocale)};
    return exists(key, current_chapter);
}

const std::string* Texts::lookUp(const std::string& key, const std::string& current_chapter) {
    Formatted formatted;
    if (formattedKey(key, formatted)) return lookUp(std::string(formatted.key), current_chapter);
    std::string name;
    std::string entry = key;
    std::size_t dot = key.find('.');
    if (key.starts_with("ui.")) {
        name = "ui";
    } else if (dot == std::string::npos && !current_chapter.empty()) {
        name = current_chapter;
    } else if (dot != std::string::npos && dot > 0) {
        name = key.substr(0, dot);  // a chapter's key by its full name
        entry = key.substr(dot + 1);
    } else {
        return nullptr;
    }
    const Namespace& texts = load(name);
    auto it = texts.find(entry);
    return it == texts.end() ? nullptr : &it->second;
}

const Texts::Namespace& Texts::load(const std::string& name) {
    auto [it, fresh] = loaded_.try_emplace({locale_, name});
    if (!fresh) return it->second;
    // Counted as empty from here on, so a bad file is reported by one look-up only.
    std::string file = "texts/" + locale_ + "/" + name + ".json";
    std::string path = data_.resolve(file).string();  // refuses a name that leaves the folder
    if (!data_.exists(file)) return it->second;
    Json json = readJsonFile(data_, file);
    if (!json.is_object()) throw DataError(path, 0, "expected an object of texts");
    Namespace texts;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw DataError(path, 0, "text of \"" + quoteCut(key) + "\" is not a string");
        texts.emplace(key, value.get<std::string>());
    }
    it->second = std::move(texts);
    return it->second;
}

}  // namespace platform
