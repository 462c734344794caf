// The bar's layouts and the inventory pane inside them.
#include <cstdlib>
#include <string>

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/window_builders.h"
#include "game/foundation/util/device.h"
#include "game/frontend/msgbox_util.h"
#include "game/gameplay/hopa_ui.h"

namespace ui::hopaUI::detail {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The bar spans the interface root and its pane stands in the middle of it.
void centreInRoot(Object& ui_root) {
    // The bar takes the root's size first because the centring below reads bar.w().
    State& s = state();
    Object& bar = *s.root;
    bar.setSize(ui_root.w(), ui_root.h());
    Object& pane = *s.pane;
    // A position refers to the pivot, so pivotX is added to the left edge. In a bar 1000 wide, a
    // pane 600 wide with its pivot at 300 gets (1000 - 600) / 2 + 300 = 500. The y is left as it
    // was.
    pane.setPosition((bar.w() - pane.w()) / 2 + pane.pivotX(), pane.y());
}

// Sizes the pane before centring it, since centreInRoot works from pane.w(). The y recorded at the
// end is the resting height that showNormal slides back to and hideNormal starts its fall from.
void layOutNormal(Object& ui_root) {
    State& s = state();
    s.HINT_IMAGE_NAME = "ui.hopaui/hintButton";
    Object& pane = *s.pane;
    const double image_w = obj("paneImage")->w();
    const double frame_h = game::platform().images.size(getHopaUiTexturePrefix() + "invframe").h;
    pane.setSize(image_w, frame_h);
    centreInRoot(ui_root);
    s.invPane_normal_y = pane.y();
}

void layOutVertical(Object& ui_root) {
    State& s = state();
    s.HINT_IMAGE_NAME = "ui.hopaui_vertical/hintButton";
    Object& pane = *s.pane;
    pane.setPosition(getVerticalPlateX(pane, ui_root), pane.y());
    s.invPane_normal_y = pane.y();
    ObjectRef hint = obj("hintbar_frame");
    // This shift must come before the overlap test, which compares the moved x. It adds to the
    // current x, so a second run on the same objects would shift the frame again.
    hint->setPosition(hint->x() - getScreenUIOffsets().right, hint->y());
    ObjectRef map = obj("btn_map");
    const double map_right = map->x() + map->w();
    // The hint frame may cover the map button's right edge by up to the tolerance; the cluster
    // gives way only by what exceeds it. With map_right 500, hint x 470 and a tolerance of 10, 470
    // < 490 holds and the cluster moves by -30 + 10 = -20.
    if (hint->x() < map_right - kVerticalOverlapTolerance) {
        ObjectRef cluster = obj("menu_cluster");
        cluster->setPosition(cluster->x() + (hint->x() - map_right) + kVerticalOverlapTolerance,
                             cluster->y());
    }
}

// The platform's pane in the place of "inventoryPaneContainer", set up as the bar uses it.
void createInventoryPane() {
    State& s = state();
    ObjectRef place = obj("inventoryPaneContainer");
    // The angle goes in twice, as it is for the pane and negated for the items: a place turned by
    // 90 gives its items -90.
    const double angle = place->angle();
    Table params{{"name", "invpane"},
                 {"parent", Value(obj("inventory_container"))},
                 {"x", place->x()},
                 {"y", place->y()},
                 {"w", place->w()},
                 {"h", place->h()},
                 {"angle", angle},
                 {"pivot_x", place->pivotX()},
                 {"pivot_y", place->pivotY()},
                 {"anchors", "left top right"},
                 {"slot_w", place->w() / kItemsPerPage},
                 {"slot_h", place->h()},
                 {"items_per_page", kItemsPerPage},
                 {"item_angle", angle != 0 ? -angle : 0},
                 {"combine_items", false},
                 {"inventoryEnabled", true},
                 {"font", isMobile() ? "default2x:2.0" : "default:4.0"}};
    s.invpane = InventoryPane(params);
    Object& pane = *s.invpane;
    const std::string prefix = getHopaUiTexturePrefix();
    if (s.vertical) pane.set("indicator_arrows_alpha", 255);
    pane.set("hover_image", prefix + "add_selectorglow");
    pane.set("selection_image", prefix + "selectorselected");
    pane.set("name_label", obj("hopa_inventory_label")->fullName());

    // The place's tag carries extra height as text: a height of 100 and a tag of "20" give 120.
    // strtod yields 0 for a tag that is no number, which leaves the height alone. The pane's own h
    // and slot_h were taken before this and keep the smaller value.
    const double height = place->h() + std::strtod(place->tag().c_str(), nullptr);
    place->setSize(place->w(), height);
    for (const char* part : {"item_container", "scroll_area"})
        if (Object* inner = game::platform().tree.find(pane.text(part)))
            inner->setSize(inner->w(), height);
    if (Object* scroll = game::platform().tree.find(pane.text("scroll_area"))) {
        // Both thresholds scale with the pane: one of 600 by 100 gets 600 vertically and 50
        // horizontally.
        scroll->set("drag_threshold_vertical", pane.w());
        scroll->set("drag_threshold_horizontal", pane.h() / 2);
    }
    pane.set("drag_and_drop_delay", kDragAndDropDelay);
    pane.set("page_indicator", obj("inv_bulletpane")->fullName());
}

}  // namespace

// Repeats only the centring of the normal layout, so the pane's size and resting height stay. It
// does nothing before the bar is built, nor for the vertical layout, whose shifts add up and can't
// be repeated.
void followWindow() {
    State& s = state();
    if (!s.root || !s.pane || s.vertical) return;
    centreInRoot(game::platform().tree.root());
}

void buildLayout() {
    State& s = state();
    Object& ui_root = game::platform().tree.root();
    // Decided first, because the choice of file, the branch below and createInventoryPane depend
    // on it.
    s.vertical = isVertical();
    game::LayoutFile layout =
        msgboxUtil::attachLayoutFile(&ui_root, s.vertical ? kVerticalLayout : kLayout);
    s.wnd = layout.container;
    s.root = layout.container;
    s.getter = layout.get;
    // The root spans the screen: only the bar's own objects take the pointer.
    s.root->set("hit_test", "children_only");
    // Must be set before the layout functions run, since they dereference s.pane.
    s.pane = obj("pane");
    if (s.vertical)
        layOutVertical(ui_root);
    else
        layOutNormal(ui_root);
    createInventoryPane();
}

}  // namespace ui::hopaUI::detail
