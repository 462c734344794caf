#pragma once
// Texts by key, from data/texts/<locale>/<namespace>.json ({ "KEY": "text", ... }).
//
// - A key beginning "ui." is looked up, whole, in the locale's ui.json.
// - A key without a dot is looked up in the current chapter's file (<chapter>.json).
// - "{%s} {text}" is the literal form: it gives "text" without a look-up.
// - "{%s} KEY", a format before a key, gives KEY's text placed into the format: "%s" is
//   the only conversion known, and text may stand around it ("{[c:FFFF00]%s[/c]}ui.obj_rope"
//   gives the rope's name inside the colour markup); the blank after the braces may be left
//   out. A key with any other conversion in braces is looked up as it stands (and so is
//   missing); a formatted key whose key is missing gives itself.
// - A key "<chapter>.<KEY>" is KEY in <chapter>.json (the full form of a chapter's key),
//   whatever the current chapter.
// - Any other key (an empty name before the dot) is missing. A missing key gives the key
//   itself.
// Placeholders such as %name% stay in the text for the game to fill.
//
// Files are read when first needed, once per locale and namespace. A missing file is an
// empty namespace. A file that is not a JSON object of texts raises DataError (file and
// line, or the key) on the look-up that read it; the namespace then counts as empty, so
// the error is reported once.

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

class DataFolder;

class Texts {
public:
    explicit Texts(const DataFolder& data);
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;

    // The locale's folder name under texts/ ("en" until changed); ScriptError when empty.
    void setLocale(const std::string& locale);
    // The platform's localisation by its code: "" is the base language (kBaseLocale);
    // another code is its folder's name, and only letters, digits, '_' and '-' make one
    // (ScriptError "no localisation '<code>'" otherwise: codes come from the settings).
    void setLocalization(const std::string& code);
    static constexpr const char* kBaseLocale = "en";
    // Whether setLocalization takes the code.
    static bool isLocalizationCode(const std::string& code);
    const std::string& locale() const { return locale_; }

    // The text of a key in the current locale (see the rules above).
    std::string get(const std::string& key, const std::string& current_chapter);
    // Whether the key has a text (the literal form always has).
    bool exists(const std::string& key, const std::string& current_chapter);
    // The same in the base locale, whatever the current one: whether the game has the text.
    bool existsInBase(const std::string& key, const std::string& current_chapter);

private:
    using Namespace = std::unordered_map<std::string, std::string>;
    // The text, or null when the key is missing.
    const std::string* lookUp(const std::string& key, const std::string& current_chapter);
    const Namespace& load(const std::string& name);

    const DataFolder& data_;
    std::string locale_ = "en";
    std::map<std::pair<std::string, std::string>, Namespace> loaded_;  // (locale, namespace)
};

}  // namespace platform
