#pragma once
// The operating system's own message box: a title, a text and two titled buttons with
// their actions. Headless, nothing is drawn: the box asked for is kept until one of its
// buttons is pressed (by a test, the script player or a window), which closes it and then
// runs that button's action.
//
// Decisions: a box asked for while one is up replaces it (the system shows one at a time);
// pressing a button with no box up does nothing.

#include <functional>
#include <optional>
#include <string>

namespace platform {

class SystemMessageBox {
public:
    struct Button {
        std::string title;
        std::function<void()> action;  // may be empty
    };
    struct Box {
        std::string title;
        std::string text;
        Button ok;
        Button cancel;
    };

    SystemMessageBox() = default;
    SystemMessageBox(const SystemMessageBox&) = delete;
    SystemMessageBox& operator=(const SystemMessageBox&) = delete;

    void show(Box box) { shown_ = std::move(box); }
    // The box up, or nothing.
    const std::optional<Box>& shown() const { return shown_; }
    void pressOk() { press(&Box::ok); }
    void pressCancel() { press(&Box::cancel); }

private:
    void press(Button Box::*which) {
        if (!shown_) return;
        std::function<void()> action = ((*shown_).*which).action;
        shown_.reset();
        if (action) action();
    }
    std::optional<Box> shown_;
};

}  // namespace platform
