// The string entry box "dialog_enterString" (entry_boxes.h).
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/util/device.h"
#include "game/foundation/util/strings.h"
#include "game/frontend/entry_boxes.h"
#include "game/frontend/msgbox_util.h"
#include "platform/animator.h"
#include "platform/tweens.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr const char* kLayout = "dialogs/enterString.layout";
constexpr const char* kOkImage = "ui.dlgFrame/shopButton";
constexpr const char* kOkImageRefusing = "ui.dlgFrame/shopButton_disabled";
constexpr int kEnterKey = 13;

// Lowers byte by byte, so the result is as long as the trimmed text and an offset found in it also
// fits the trimmed original. The cast to unsigned char is needed because tolower is undefined for
// negative values.
std::string lowerTrimmed(std::string_view text) {
    std::string out = getTrimmedString(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A suggestion: the entry and where the typed text was found in its trimmed text.
struct Hit {
    Value entry;
    std::size_t at = 0;
    std::size_t length = 0;
};

// One open string box.
struct StringBox {
    MessageBoxParams params;
    ObjectRef box;  // the platform's container of the box
    ObjectRef edit, ok;
    std::array<ObjectRef, kMaxSuggestions> buttons;
    // Hiding the buttons does not clear this, so showSuggestion can tell whether a button gets the
    // same text again.
    std::array<Value, kMaxSuggestions> behind;  // the entry shown on each button
    // Nil means no entry is chosen, and OK then falls back to the typed text.
    Value selected;
    bool skip_update = false;
    bool closed = false;
    bool enter_reached_ok = false;  // this Enter press already reached OK through the edit box
    listener::Token key_handler = 0;
};
using BoxPtr = std::shared_ptr<StringBox>;

platform::ObjectTree& tree() {
    return game::platform().tree;
}

void focusEdit(StringBox& b) {
    if (b.edit) tree().setFocus(b.edit.get());
}

// Called before a new fade or a direct alpha change, so that an earlier animation does not compete
// with it.
void stopAnimations(Object& object) {
    platform::destroyAnimators(object);
    platform::stopTweens(object);
}

// The change is relative to the present alpha: a button at 200 that is hidden gets offset 200 and
// amplitude -200.
void fadeBy(Object& object, double by, double speed, double delay = 0) {
    tree().create(
        "AlphaChanger", object,
        Table{{"offset", object.alpha()}, {"amplitude", by}, {"speed", speed}, {"delay", delay}});
}

bool isActiveBox(const StringBox& b) {
    return b.box && game::platform().boxes.activeContainer() == b.box;
}

// Takes this box's key handler off the list (another box's stays).
void leaveKeyList(StringBox& b) {
    // Zero stands for no registration, so a second call finds nothing to do.
    if (b.key_handler) listener::unregisterIfExists(listener::uiLists(), "onKeyUp", b.key_handler);
    b.key_handler = 0;
}

// The closed flag is set first, so a click or key arriving during the close is ignored by submit.
// Only an active box is cancelled, as the call would otherwise hit another box.
void closeBox(StringBox& b) {
    b.closed = true;
    leaveKeyList(b);
    if (isActiveBox(b)) cancelActiveMessageBox();
}

// Marks the refusal in the tag, not by disabling the button: OK still receives clicks, and submit
// reads the tag to decide.
void setOkAccepting(StringBox& b, bool accepting) {
    if (!b.ok) return;
    b.ok->set("tag", accepting ? "enabled" : "disabled");
    b.ok->set("image", accepting ? kOkImage : kOkImageRefusing);
}

// The pointer borrows from the box's own params, so it must not outlive the box. Null means the
// caller gave no table of entries.
const platform::Table* entryList(const StringBox& b) {
    const platform::TablePtr& list = b.params.suggestion_entries.asTable();
    return list ? list.get() : nullptr;
}

// Two passes rank entries that start with the query above those that merely contain it, each group
// in list order. With "an" typed, the list "Iran", "Andorra" gives Andorra at 0, then Iran at 2.
std::vector<Hit> collectHits(const StringBox& b, const std::string& query) {
    std::vector<Hit> hits;
    const platform::Table* list = entryList(b);
    // An empty query would be a prefix of every entry, so it is stopped here.
    if (!list || query.empty()) return hits;
    std::vector<bool> taken(list->size(), false);
    for (std::size_t i = 1; i <= list->size(); ++i) {
        const Value entry = list->get(i);
        if (lowerTrimmed(getSuggestionEntryText(entry)).starts_with(query)) {
            hits.push_back({entry, 0, query.size()});
            // The table counts from 1 and this vector from 0. The mark keeps a prefix hit from
            // being listed again by the second pass.
            taken[i - 1] = true;
        }
    }
    for (std::size_t i = 1; i <= list->size(); ++i) {
        if (taken[i - 1]) continue;
        const Value entry = list->get(i);
        const std::size_t at = lowerTrimmed(getSuggestionEntryText(entry)).find(query);
        if (at != std::string::npos) hits.push_back({entry, at, query.size()});
    }
    return hits;
}

// Cuts the trimmed text in its original case at offsets found in the lowered one: "Iron" with "ro"
// at 1 becomes "I", the opening mark, "ro", the closing mark, "n".
std::string markedText(const Hit& hit) {
    const std::string text = getTrimmedString(getSuggestionEntryText(hit.entry));
    return text.substr(0, hit.at) + kSuggestionMarkOpen + text.substr(hit.at, hit.length) +
           kSuggestionMarkClose + text.substr(hit.at + hit.length);
}

// Starts the fade-out of every button and binds its click to refocusing the edit box, so a button
// still fading cannot choose an entry. Weak pointers keep these handlers from holding the box
// alive.
void hideSuggestions(const BoxPtr& b) {
    for (const ObjectRef& button : b->buttons) {
        if (!button) continue;
        stopAnimations(*button);
        std::weak_ptr<StringBox> weak = b;
        button->bind("Click", [weak](Object&, const platform::Args&) {
            if (BoxPtr box = weak.lock()) focusEdit(*box);
        });
        fadeBy(*button, -button->alpha(), 4);
    }
}

// Hiding the buttons leaves `behind` untouched, so the entry can still be read afterwards. The
// whole entry is kept in `selected`, so a table reaches the callback with its other fields.
void chooseSuggestion(const BoxPtr& b, int n) {
    hideSuggestions(b);
    b->skip_update = true;
    b->selected = b->behind[n];
    if (b->edit) b->edit->set("text", getSuggestionEntryText(b->selected));
    b->skip_update = false;  // setting the text by code raised no change to skip
    focusEdit(*b);
}

void showSuggestion(const BoxPtr& b, int n, const Hit& hit) {
    Object& button = *b->buttons[n];
    stopAnimations(button);
    const std::string text = getSuggestionEntryText(hit.entry);
    // On first use the slot is nil, which getSuggestionEntryText would reject with an error, so
    // the type is checked before comparing texts.
    if (b->behind[n].isText() || b->behind[n].isTable()) {
        // hideSuggestions has just begun fading this button; restoring full alpha at once keeps an
        // unchanged suggestion from flickering at each keystroke. New texts fade in staggered,
        // with delays of 0, 0.1 and 0.2 for the three buttons.
        if (getSuggestionEntryText(b->behind[n]) == text)
            button.setAlpha(255);
        else
            fadeBy(button, 255, 5, n * 0.1);
    } else {
        fadeBy(button, 255, 5, n * 0.1);
    }
    b->behind[n] = hit.entry;
    const std::string marked = markedText(hit);
    // The caller's hook, when set, receives the plain and the marked text, and what it returns
    // becomes the label.
    button.set("text", b->params.matchResultFilterHook
                           ? b->params.matchResultFilterHook(text, marked)
                           : marked);
    std::weak_ptr<StringBox> weak = b;
    button.bind("Click", [weak, n](Object&, const platform::Args&) {
        if (BoxPtr box = weak.lock()) chooseSuggestion(box, n);
    });
}

// Runs on each text change: first decides whether OK accepts, then rebuilds the buttons and the
// selection from the new query.
void updateSuggestions(const BoxPtr& b) {
    const std::string query = lowerTrimmed(b->edit ? b->edit->text("text") : "");
    // Only a whole entry counts here, ignoring case and outer blanks; a mere prefix keeps OK
    // refusing. This stands before the skip test, so a skipped update still refreshes OK.
    if (b->params.allow_only_suggestion_entries) {
        bool equal = false;
        if (const platform::Table* list = entryList(*b))
            for (std::size_t i = 1; i <= list->size() && !equal; ++i)
                equal = lowerTrimmed(getSuggestionEntryText(list->get(i))) == query;
        setOkAccepting(*b, equal);
    }
    if (b->skip_update) {
        b->skip_update = false;
        return;
    }
    const std::vector<Hit> hits = collectHits(*b, query);
    hideSuggestions(b);
    // The old choice no longer belongs to the new text. Without this reset OK would hand over an
    // entry that matches nothing typed.
    b->selected = Value();
    const std::size_t shown = std::min<std::size_t>(hits.size(), kMaxSuggestions);
    for (std::size_t n = 0; n < shown; ++n)
        if (b->buttons[n]) showSuggestion(b, static_cast<int>(n), hits[n]);
    // The best hit is selected without a click, so typing "an" and pressing Enter can hand over
    // "Andorra".
    if (!hits.empty()) b->selected = hits.front().entry;
}

// Every route to OK ends here: the click, Enter in the edit box and the key handler, the last two
// by clicking the button.
void submit(const BoxPtr& b) {
    if (b->closed || !isActiveBox(*b)) return;
    platform::Platform& p = game::platform();
    // A refusing OK closes the box and never calls the callback.
    if (b->ok && b->ok->tag() == "disabled") {
        p.sounds.play("ui.unavailable");
        return closeBox(*b);
    }
    // Copied out before closing, so the value does not depend on the box's state afterwards.
    Value chosen = b->selected;
    if (chosen.isNil()) chosen = getTrimmedString(b->edit ? b->edit->text("text") : "");
    if (getTrimmedString(getSuggestionEntryText(chosen)).empty()) return focusEdit(*b);
    closeBox(*b);  // first: a callback that opens another box finds this one gone
    if (b->params.ok_button_callback) b->params.ok_button_callback(chosen);
    p.sounds.play("ui.click_old");
}

// Enter on the key list: the press reaches OK unless it did through the edit box.
void registerKeyHandler(const BoxPtr& b) {
    // One left by a box that never closed properly would keep the key and block this one.
    listener::unregisterIfExists(listener::uiLists(), "onKeyUp", kEnterStringKeyHandler);
    std::weak_ptr<StringBox> weak = b;
    b->key_handler = listener::register_(
        listener::uiLists(), "onKeyUp",
        [weak](const Value& key) -> Value {
            BoxPtr box = weak.lock();
            // Returning false takes a handler whose box is gone off the key list; the empty Value
            // returned below keeps it there.
            if (!box || box->closed || !isActiveBox(*box)) return false;
            if (!key.isNumber() || key.asNumber() != kEnterKey) return Value();
            // Enter going down in the edit box set this flag and submitted. If the box stayed
            // open, say on an empty text, the key coming up clears the flag here and does not
            // submit twice.
            if (box->enter_reached_ok) {
                box->enter_reached_ok = false;
                return Value();
            }
            if (box->ok && box->ok->enabled())
                box->ok->click();
            else
                game::platform().sounds.play("ui.unavailable");
            return Value();
        },
        {.functionName = kEnterStringKeyHandler, .key = kEnterStringKeyHandler});
}

// Room for the on-screen keyboard of a touch device.
void makeRoomForKeyboard(Object& container, const game::LayoutFile& layout) {
    // Replaces the vertical centring, so it must run after centerObject. With H = 600 and L = 20,
    // a mobile device gets height 274 and y 16, other touch devices height 174 and y 46. The
    // position uses the height set just before it.
    const double H = tree().root().h();
    ObjectRef label = layout.get("buttonLabel1_enterString", false);
    const double L = label ? label->h() : 0;
    if (isMobile()) {
        container.setSize(container.w(), H / 2 - (L + 6));
        container.setPosition(container.x(), H / 2 - (container.h() + L / 2));
    } else {
        container.setSize(container.w(), H / 3 - (L + 6));
        container.setPosition(container.x(), H / 3 - (container.h() - L));
    }
    for (const char* name : {"editboxBg", "suggestionsContainer"})
        if (ObjectRef o = layout.get(name, true)) o->setPosition(o->x(), o->y() - kTouchEditShift);
}

void addFocusCatcher(const BoxPtr& b, const game::LayoutFile& layout) {
    ObjectRef frame = layout.get("frame_enterString", false);
    // A container as large as the frame, at z-order -1, turns clicks on the frame's bare area into
    // focus for the edit box.
    Object& catcher = tree().create("Container", *frame,
                                    Table{{"w", frame->w()}, {"h", frame->h()}, {"z_order", -1}});
    std::weak_ptr<StringBox> weak = b;
    catcher.bind("Click", [weak](Object&, const platform::Args&) {
        if (BoxPtr box = weak.lock()) focusEdit(*box);
    });
}

}  // namespace

// Matching reads every entry through this function, so one entry of a wrong type raises as soon as
// a query is typed.
std::string getSuggestionEntryText(const Value& entry) {
    if (entry.isText()) return std::string(entry.asText());
    if (const platform::TablePtr& t = entry.asTable()) {
        const Value text = t->get("text");
        return text.isNil() ? std::string()
                            : text.toString();  // a record without a text shows none
    }
    functionError("getSuggestionEntryText",
                  std::string("Unknown entry format, expected string (simple entry) or table "
                              "(entry with metadata), but got: ") +
                      entry.typeName());
}

game::LayoutFile createMessageBox_dialog_enterString(Object& parent,
                                                     const MessageBoxParams& params) {
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, kLayout);
    if (!layout.container) return layout;
    Object& container = *layout.container;
    util::centerObject(container);
    if (getWrappedInputMode() == "touch") makeRoomForKeyboard(container, layout);

    auto b = std::make_shared<StringBox>();
    b->params = params;
    // Taken while the box is being built, so its container must already be the active one.
    // isActiveBox compares against it from then on.
    b->box = game::platform().boxes.activeContainer();
    b->edit = layout.get("enterStringEditBox", false);
    b->ok = layout.get("button1_enterString", false);
    // Layout names count from 1: buttons[0] is "suggestionTextImageButton1".
    for (int n = 0; n < kMaxSuggestions; ++n)
        b->buttons[n] = layout.get("suggestionTextImageButton" + std::to_string(n + 1), false);
    addFocusCatcher(b, layout);

    if (params.title_text_key)
        layout.get("titleBarMainLabel_enterString", false)->set("text_key", *params.title_text_key);
    if (!params.ok_button_text_key.empty())
        layout.get("buttonLabel1_enterString", false)->set("text_key", params.ok_button_text_key);

    // The box keeps itself alive through the handlers of its own objects.
    if (entryList(*b))
        b->edit->bind("TextChanged", [b](Object&, const platform::Args&) { updateSuggestions(b); });
    b->ok->bind("Click", [b](Object&, const platform::Args&) { submit(b); });
    b->edit->bind("Submit", [b](Object&, const platform::Args&) {
        // Set before the click, so the flag already stands when the key comes up.
        b->enter_reached_ok = true;
        if (b->ok) b->ok->click();
    });
    focusEdit(*b);
    // No text has been typed yet, so OK starts out refusing; updateSuggestions lifts that at the
    // first full match.
    if (params.allow_only_suggestion_entries) {
        b->ok->set("tag", "disabled");
        b->ok->set("image", "0xFF0000");
    }
    registerKeyHandler(b);
    // Covers closes that bypass closeBox. The token is copied, so the callback needs nothing from
    // the box, and a handler already removed is no problem.
    listener::createObjectDestroyCallback(container.ref(), [token = b->key_handler](const Value&) {
        listener::unregisterIfExists(listener::uiLists(), "onKeyUp", token);
    });
    return layout;
}

}  // namespace ui
