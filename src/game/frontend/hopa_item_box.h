#pragma once
// The item-found box "hopaItem": what the runtime asks of it so far. The box proper (its
// layout with the item's picture, the flash and the flight into the bar) comes with the
// item boxes; until then it is the standard box naming the item, whose dismiss button puts
// the item into the inventory.

#include <string>

#include "game/frontend/dialog_base.h"

namespace ui::dialogs {

class HopaItem : public DialogBase {
public:
    using DialogBase::DialogBase;
    void createDialog(platform::Object& parent, const std::string& type) override;
};

}  // namespace ui::dialogs
