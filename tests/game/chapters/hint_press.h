#pragma once
// What the chapters' hint tests read after a press of the hint button: the colours painted
// under a point on every visible action map (each with whether the map lies in the open
// close-up), the held item whose slot in the bar wobbles, and the test that answers now.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"
#include "platform/animator.h"
#include "platform/platform.h"

namespace testing_support {

using ColoursUnder = std::set<std::pair<std::string, bool>>;

inline void collectColours(platform::Object& o, platform::Point top, const platform::Object* zoom,
                           bool in_zoom, ColoursUnder& found) {
    in_zoom = in_zoom || &o == zoom;
    if (auto* map = dynamic_cast<platform::ActionMap*>(&o);
        map && map->derivedVisible() && map->derivedAlpha() > 0) {
        const std::string& colour = map->colorAt(map->fromTop(top));
        if (colour != "000000") found.insert({colour, in_zoom});
    }
    for (const auto& child : o.children()) collectColours(*child, top, zoom, in_zoom, found);
}

// The colours under a point of the top space on every visible map.
inline ColoursUnder coloursAt(platform::Platform& p, platform::Point top) {
    ColoursUnder found;
    const platform::ObjectRef zoom = zoom_scene::getActiveZoomContainer();
    collectColours(p.tree.root(), top, zoom.get(), false, found);
    return found;
}

inline std::string describe(const ColoursUnder& colours) {
    std::string text;
    for (const auto& [colour, in_zoom] : colours) text += colour + (in_zoom ? "(zoom) " : " ");
    return text.empty() ? "none" : text;
}

// The held item whose slot in the bar wobbles, "" for none.
inline std::string wobblingSlot(platform::Platform& p, const std::vector<const char*>& held) {
    platform::Object* pane = p.tree.find("ui.invpane");
    for (const char* item : held) {
        platform::Object* slot =
            pane ? p.tree.find(pane->text(std::string("itemObject:") + item)) : nullptr;
        if (slot && platform::isAnimating(*slot)) return item;
    }
    return "";
}

// The name of the test that answers now, asked in map query mode so nothing is shown.
inline std::string answeringTest() {
    hint::contentState().map_query = true;
    const std::string name = hint::showGuidedHint().name;
    hint::contentState().map_query = false;
    return name;
}

// The hint button as a chapter's hint test presses it, on the chapter's story fixture (a
// PuzzleSceneTest underneath), and what it reads after the press.
template <class Story>
class HintPressTest : public Story {
protected:
    // The bar's hint button pressed with its charge full.
    void pressCharged() {
        ui::hopaUI::hintCharge().hint_fill_timer = 1e6;
        this->frames(2);
        ASSERT_TRUE(ui::hopaUI::isHintCharged());
        ui::hopaUI::onHint();
    }
    // A press that found nothing to show: the comment says so and the charge stays.
    void expectNothingShown() {
        this->frames(2);
        EXPECT_EQ(ui::lastSaid(), "ui.GENERIC_NO_HINTS_AVAILABLE");
        EXPECT_TRUE(ui::hopaUI::isHintCharged()) << "nothing shown keeps the charge";
        EXPECT_FALSE(hint::state().guided_arrow);
    }
    std::string wobblingSlot(const std::vector<const char*>& held) {
        return testing_support::wobblingSlot(this->platform(), held);
    }
    ColoursUnder coloursAt(platform::Point top) {
        return testing_support::coloursAt(this->platform(), top);
    }
};

}  // namespace testing_support
