// The game's own box types: the dialog classes and builder functions by type.
#include "game/frontend/dialog_base.h"
#include "game/frontend/difficulty_boxes.h"
#include "game/frontend/entry_boxes.h"
#include "game/frontend/hopa_item_box.h"
#include "game/frontend/message_box.h"
#include "game/frontend/player_name_box.h"
#include "game/frontend/profile_manager_box.h"
#include "game/frontend/rate_me.h"
#include "game/frontend/settings_box.h"

namespace ui {

// Fills both registries, dialog classes and builder functions, once per MessageBoxState. Later
// calls return at the flag, so a builder that was replaced after the first call stays replaced.
void registerMessageBoxTypes() {
    MessageBoxState& state = messageBoxState();
    if (state.types_registered) return;
    // Set before the first registration because registerMessageBoxBuilder calls this function
    // again; set at the end, the two would call each other without end.
    state.types_registered = true;
    // The entry dialogClass returns also takes the class's setupTestEnvironment; "settings" below
    // is registered without one.
    dialogs::dialogClass<dialogs::HopaItem>("hopaItem").setupTestEnvironment =
        dialogs::HopaItem::setupTestEnvironment;
    // The lambda narrows the call to the two arguments a MessageBoxBuilder receives. Functions
    // registered directly, such as createMessageBox_RateMeBox, already fit that signature.
    registerMessageBoxBuilder("tutorialStepMessage",
                              [](platform::Object& parent, const MessageBoxParams& params) {
                                  createMessageBox_tutorialStepMessage(parent, params);
                              });
    registerMessageBoxBuilder("RateMeBox", createMessageBox_RateMeBox);
    registerMessageBoxBuilder("dialog_enterString",
                              [](platform::Object& parent, const MessageBoxParams& params) {
                                  createMessageBox_dialog_enterString(parent, params);
                              });
    registerMessageBoxBuilder("debug_enterNumber", createMessageBox_debug_enterNumber);
    registerMessageBoxBuilder("enterPlayerName",
                              [](platform::Object& c, const MessageBoxParams& p) {
                                  createMessageBox_enterPlayerName(c, p);
                              });
    registerMessageBoxBuilder("profileManager", [](platform::Object& c, const MessageBoxParams& p) {
        createMessageBox_profileManager(c, p);
    });
    // Being a class, it is built through buildClassBox, so the journal shade that dispatch adds
    // after a builder function does not apply to it.
    dialogs::dialogClass<dialogs::Settings>("settings");
    registerMessageBoxBuilder("difficultyWindow",
                              [](platform::Object& c, const MessageBoxParams& p) {
                                  createMessageBox_difficultyWindow(c, p);
                              });
    registerMessageBoxBuilder("difficultyCustom",
                              [](platform::Object& c, const MessageBoxParams& p) {
                                  createMessageBox_difficultyCustom(c, p);
                              });
}

}  // namespace ui
