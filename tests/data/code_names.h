#pragma once
// What a literal of the code names, told from where it stands (source_scan.h): a text key,
// a sound, a video, a persisted variable, a scene or an inventory item. Each test of the
// data asks these about every literal of src/; code_names_test.cpp shows what each one
// takes and what it leaves.

#include <optional>
#include <string>

#include "data/source_scan.h"

namespace code_names {

using source_scan::Literal;

// A text key:
// - a literal "ui.<UPPER_SNAKE>", wherever it stands: the interface's keys (after "ui."
//   the names of objects, images and sounds are lower or camel case);
// - a literal in a text-key place: assigned to a `...text_key` field or parameter, the
//   value of a {"...text_key", K} entry or of set("text_key", K), the first argument of
//   say, genSay, sayOnce, isSayTextKeyDisplayed, getTextKey, getMaxFontSize, fittingText,
//   resetVANTREL and texts.get/exists, a later argument of cSingleLine, createPickupLabel,
//   commentOnTapAnywhereUntilException and adjustTitleLabelSize, an entry of the list
//   given to genMultiSay;
// never the literal-text form "{%s} {...}", which shows its own text. A key that the
// literal only begins (a "+" follows it) is a prefix of keys built at run time.
std::optional<std::string> textKey(const Literal& lit);

// The chapter whose scenes a source file belongs to (a file under .../chapters/<chapter>/),
// where a key without a dot is looked up; nothing for the files of every chapter.
std::optional<std::string> chapterOfSource(const std::string& file);

// A sound: the first argument of sounds.play/isPlaying/exists/duration/stop, delayedSound,
// playSoundFocused and genPlaySound; the value of a "sound" or "sound_name" entry; a
// literal assigned to a name that holds "sound" (a constant such as SOUND_TOAST_APPEAR, a
// default such as soundname = "dog_bark"). Sound categories ("music") are not sounds.
std::optional<std::string> soundName(const Literal& lit);

// A video: the value of a "video" or "video_clip_name" entry, a literal assigned to a name
// that holds "video", the first argument of media.videoExists/videoDuration/videoLoads.
std::optional<std::string> videoName(const Literal& lit);

// A persisted variable read or written by name:
// - the first argument of the game's accessors getVarValue, setVarValue(Silent),
//   incVarValue(Silent), genSetVarValue(Silent), genIncVarValue(Silent),
//   createTableVar(Ex) and TableVar, of the journal's readTable and of the tutorial
//   offer's isOne;
// - the first argument of get, getNumber, getText, set, isDeclared, addListener or declare
//   called on the platform's store (`variables.` or `vars.`);
// - a component's own variable, a `kVariable = "..."` constant;
// - the two flags of a row of removeItemIfNoLongerNeeded's tools, Tool{item, flag, flag}.
std::optional<std::string> variableName(const Literal& lit);

// A scene by its full name: "<chapter>.<Scene>" of a chapter of the game or "menu", or a
// named-state file "chapters/<chapter>/lib/namedStates_<Scene>". Gives the scene's short
// name.
std::optional<std::string> sceneName(const Literal& lit);

// An inventory item: the first argument of addItem, addItemOnce, genAddItem,
// genRemoveItem, genTake, removeItemIfNoLongerNeeded, cAddItem, cRemoveItem and of the
// platform's inventory.add/remove/has/count/select; the item of a tool row Tool{item, ...}.
std::optional<std::string> itemName(const Literal& lit);

}  // namespace code_names
