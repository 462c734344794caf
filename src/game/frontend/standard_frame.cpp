#include "game/frontend/standard_frame.h"

#include "game/core/game.h"

namespace ui::msgboxUtil {

platform::ObjectRef createStandardFrame(platform::Object& parent, const std::string&, double w,
                                        double h, std::function<void()>, const platform::Value&,
                                        const platform::Table&) {
    platform::Object& content = game::platform().tree.create(
        "Container", parent,
        platform::Table{
            {"x", (parent.w() - w) / 2}, {"y", (parent.h() - h) / 2}, {"w", w}, {"h", h}});
    return content.ref();
}

}  // namespace ui::msgboxUtil
