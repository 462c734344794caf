#pragma once
// What the chapters' hint tests expect of a press of the hint button and read after it: where
// the press points, the colours painted under a point on every visible action map (each with
// whether the map lies in the open close-up), the held item whose slot in the bar wobbles,
// and the test that answers now.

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

// Where a press points: a walk arrow at an exit, a trail to a colour or a point of the scene
// or of the open close-up, to a hidden object or a key of the key picker, or nothing at all
// (the press says there is no hint).
struct Pointer {
    enum class Kind { walk, scene, zoom, point, zoom_point, object, key, nothing };
    Kind kind = Kind::nothing;
    std::string colour;  // the exit's colour ("back": the way back), the trail's, or a name
    std::string detail;  // walk: the arrow's direction; a trail: the item it comes by
    platform::Point at{};
};
inline Pointer walkAt(const char* colour, const char* direction) {
    return {Pointer::Kind::walk, colour, direction};
}
inline Pointer walkBack() {
    return {Pointer::Kind::walk, "back", "s"};
}
inline Pointer nothing() {
    return {};
}
inline Pointer sparkAt(const char* colour, const char* item = "") {
    return {Pointer::Kind::scene, colour, item};
}
inline Pointer inZoomAt(const char* colour, const char* item = "") {
    return {Pointer::Kind::zoom, colour, item};
}
// A point of the scene's layout (of the whole of a tall scene, wherever it is panned).
inline Pointer atPoint(double x, double y, const char* item = "") {
    return {Pointer::Kind::point, "", item, {x, y}};
}
// A point of the open close-up's picture.
inline Pointer inZoomAtPoint(double x, double y, const char* item = "") {
    return {Pointer::Kind::zoom_point, "", item, {x, y}};
}
// The hidden object of that name shown by its own hint, the only one the scene shows.
inline Pointer hiddenObject(const char* name) {
    return {Pointer::Kind::object, name, "", {}};
}
// The centre of the key picker's key of that name, highlighted.
inline Pointer atKey(const char* key) {
    return {Pointer::Kind::key, key, "", {}};
}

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
    // A press that shows a walk arrow: once a tall scene has panned to the exit, the arrow
    // points the case's way and stands on the exit's colour ("back": the way back, FFFF00);
    // the charge stays.
    void expectWalkArrow(const Pointer& p) {
        this->until([&] { return this->free() && hint::state().guided_arrow; }, 3);
        this->frames(30);
        EXPECT_TRUE(ui::hopaUI::isHintCharged()) << "a walk arrow keeps the charge";
        const platform::ObjectRef arrow = hint::state().guided_arrow;
        ASSERT_TRUE(arrow) << "no walk arrow";
        ASSERT_FALSE(arrow->children().empty());
        EXPECT_EQ(arrow->children().front()->text("image"), "ui.hintarrows/hint_" + p.detail);
        const platform::Point at = arrow->toTop({0, 0});
        const ColoursUnder under = coloursAt(at);
        const std::string exit = p.colour == "back" ? "FFFF00" : p.colour;
        EXPECT_TRUE(under.contains({exit, false}))
            << "under the arrow: " << describe(under) << " at " << at.x << "," << at.y;
    }
    // The trail's end lies on the case's colour, in the open close-up for a zoom pointer.
    void expectTrailOnColour(const Pointer& p, platform::Point landed,
                             const std::string& more = "") {
        const ColoursUnder under = coloursAt(landed);
        EXPECT_TRUE(under.contains({p.colour, p.kind == Pointer::Kind::zoom}))
            << "under the trail's end at " << landed.x << "," << landed.y << ": " << describe(under)
            << more;
    }
    std::string wobblingSlot(const std::vector<const char*>& held) {
        return testing_support::wobblingSlot(this->platform(), held);
    }
    ColoursUnder coloursAt(platform::Point top) {
        return testing_support::coloursAt(this->platform(), top);
    }
};

}  // namespace testing_support
