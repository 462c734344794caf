// The ring's slots, one per distinct recipe item around the ring's centre, and what each
// shows: the item's picture with a count where the recipe wants more than one, or its
// silhouette while nothing of it is placed.
//
// A slot is a holder beside the ring, turned about the ring's centre to its place, holding an
// inner holder turned the other way, so that the slot button and the picture in it stay
// upright. Slot k lies at the bearing 270 + a + step * k, clockwise from straight up.
#include <string>

#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/derived_images.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/combiner_internal.h"

namespace combiner::detail {

namespace {

using platform::Object;
using platform::Table;
using platform::Value;

Object& create(const char* kind, Object& parent, const Table& properties) {
    return game::platform().tree.create(kind, parent, properties);
}

// A quarter sine period of the animator on the object.
void quarterSine(platform::ObjectRef (*attach)(Table&), Object& target, double offset,
                 double amplitude, double speed, double delay = 0) {
    // A quarter period rises from 0 to 1, so the value starts at offset, slows down and stops at
    // offset + amplitude. Callers therefore pass the start and the signed way to the goal.
    Table params{Value(target.ref())};
    params.set("func", "sine");
    params.set("offset", offset);
    params.set("amplitude", amplitude);
    params.set("periods", 0.25);
    params.set("speed", speed);
    params.set("delay", delay);
    attach(params);
}

// How slot k comes in at the opening.
void animateSlotIn(Object& holder, Object& inner, int k, const RingGeometry& g) {
    const double angle = g.angle_offset + g.step * k;
    // The first slot does not swing round the ring. It slides in from 100 to the right and 100
    // above its place, keeping the angle that buildSlots gave it.
    if (k == 1) {
        quarterSine(&attachAlphaChanger, inner, 0, 255, 0.5, 0.145);
        quarterSine(&attachMoverX, holder, holder.x() + 100, -100, 0.65);
        quarterSine(&attachMoverY, holder, holder.y() - 100, 100, 0.65);
        return;
    }
    // The other slots start at the angle offset and swing to their place: -a - (angle - a) is
    // -angle. With a = 0, step 45 and k = 3 the holder turns from 0 to -135, where the inner
    // holder's +135 makes it upright.
    holder.setAngle(-g.angle_offset);
    quarterSine(&attachRotator, holder, -g.angle_offset, -(angle - g.angle_offset), 0.5,
                0.125 + k / 25.0);
    // Each slot starts 0.04 after the one before, and its fade 0.125 after its swing: slot 2 turns
    // at 0.205 and fades in from 0.33. The divisor is a double because an integer division would
    // drop these steps.
    quarterSine(&attachAlphaChanger, inner, 0, 255, 0.5, 0.25 + k / 25.0);
}

// The picture of the item in its slot's inner holder, or nothing when it shows none.
void showItem(Object& inner, Object& picture, const std::string& item, int placed, int wanted) {
    State& s = state();
    // One placed copy is enough for the real picture. The label tells how many are still wanted,
    // such as "1/2", and is left out for an item needed once.
    if (placed > 0) {
        picture.set("image", "ui.items/" + item);
        if (wanted > 1)
            create("Label", inner,
                   Table{{"name", "combiner_count_" + item},
                         {"text", std::to_string(placed) + "/" + std::to_string(wanted)},
                         {"font", ":1.3"},
                         {"effect", "border:0000007F"},
                         {"horz_formatting", "center"},
                         {"vert_formatting", "center"},
                         {"x", (inner.w() - kCountLabelW) / 2},
                         {"y", inner.h() - kCountLabelH},
                         {"w", kCountLabelW},
                         {"h", kCountLabelH},
                         {"hit_test", "disabled"},
                         {"z_order", kCountLabelZOrder}});
        return;
    }
    // Noted whether or not hints are on, so the list of missing items does not depend on what the
    // slot shows.
    s.missing_items.push_back(item);
    const std::string source = "ui.items/" + item;
    const bool hints =
        COMBINER_HINTS && game::platform().variables.getNumber("combiner_hints_enabled") == 1;
    // Without hints or a source image the picture keeps the transparent image that showItems gave
    // it.
    if (!hints || !game::platform().images.exists(source)) return;
    const std::string name =
        "ui." + getImageAsSingleColorShape(source, Table{{"color", s.config.silhouette_color}});
    picture.set("image", name);
    // Remembered so that disassociateAndDestroyDynamicImages can destroy the made image later.
    s.silhouettes.push_back(name);
}

}  // namespace

void buildSlots(const std::string& combiner_uid, const std::vector<std::string>& items_table,
                const std::string& item_callback_name, const RingGeometry& g, bool maintain_mode) {
    State& s = state();
    // The container must already be in the state; openCombiner stores it before calling this.
    Object& ring = *s.combiner_container;
    const std::string recipe = join(items_table, ',');
    const int n = static_cast<int>(distinctItems(items_table).size());
    for (int k = 1; k <= n; ++k) {
        const double angle = g.angle_offset + g.step * k;
        // Unturned, the holder lies left of the ring at half height, and its pivot falls on the
        // ring's centre. With a glow of 200, a slot of 60 and a gap of 10, x is -70 and pivot_x
        // 170, which meet at 100, half the glow.
        Object& holder = create("Container", ring,
                                Table{{"name", "combiner_slot_holder_" + std::to_string(k)},
                                      {"x", -g.gap - g.slot_w},
                                      {"y", (g.glow_h - g.slot_h) / 2},
                                      {"w", g.slot_w},
                                      {"h", g.slot_h},
                                      {"pivot_x", g.slot_w + g.glow_w / 2 + g.gap},
                                      {"pivot_y", g.slot_h / 2},
                                      {"z_order", kSlotZOrder}});
        // A negative angle turns clockwise: with offset 0 and step 45, slot 2 gets -90 and moves
        // from the left to straight up.
        holder.setAngle(-angle);
        Object& inner = create("Container", holder,
                               Table{{"name", "combiner_slot_inner_" + std::to_string(k)},
                                     {"w", g.slot_w},
                                     {"h", g.slot_h},
                                     {"pivot_x", g.slot_w / 2},
                                     {"pivot_y", g.slot_h / 2},
                                     {"alpha", maintain_mode ? 255 : 0}});
        // Cancels the holder's turn about the slot's own middle, so the button stays upright.
        inner.setAngle(angle);
        Object& button = create("ImageButton", inner,
                                Table{{"name", "combiner_slot_" + std::to_string(k)},
                                      {"image", s.config.slot_image},
                                      {"x", 0},
                                      {"y", 0}});
        // The slot number passed here starts at 1; 0 stands for the centre and the catcher.
        button.bind("Click",
                    [combiner_uid, k, recipe, item_callback_name](Object&, const platform::Args&) {
                        onCombinerSlot(combiner_uid, k, recipe, item_callback_name);
                    });
        // Runs after the holder is placed and turned, since the animation starts from its position
        // and the first slot keeps its angle.
        if (!maintain_mode) animateSlotIn(holder, inner, k, g);
        // The inner holder is stored, not the outer one: the pictures go into it, and the close
        // shrinks and fades it.
        s.combiner_slots.push_back(inner.ref());
    }
}

void showItems(const std::vector<std::string>& items_table,
               const std::vector<std::string>& placed) {
    State& s = state();
    // showItem appends to this list, so it is emptied before the slots are filled.
    s.missing_items.clear();
    const std::vector<std::string> distinct = distinctItems(items_table);
    for (std::size_t k = 0; k < distinct.size(); ++k) {
        // Index 0 is the centre, so item k, counted from 0, belongs to slot k + 1. The order
        // matches because buildSlots counts the same distinct items; at() throws if the slots have
        // not been built.
        Object& inner = *s.combiner_slots.at(k + 1);
        // Created for an unplaced item too, and transparent until showItem picks an image. The
        // name's prefix is what the later clean-up looks for.
        Object& picture = create("ImageBox", inner,
                                 Table{{"name", kItemPicturePrefix + distinct[k]},
                                       {"image", "0x00000000"},
                                       {"x", (inner.w() - kItemPictureSize) / 2},
                                       {"y", (inner.h() - kItemPictureSize) / 2},
                                       {"w", kItemPictureSize},
                                       {"h", kItemPictureSize},
                                       {"pivot_x", kItemPictureSize / 2},
                                       {"pivot_y", kItemPictureSize / 2},
                                       {"scale_x", kItemPictureScale},
                                       {"scale_y", kItemPictureScale},
                                       {"hit_test", "disabled"}});
        showItem(inner, picture, distinct[k], countOf(placed, distinct[k]),
                 countOf(items_table, distinct[k]));
    }
}

}  // namespace combiner::detail

namespace combiner {

void disassociateAndDestroyDynamicImages() {
    State& s = state();
    // Blanks the item pictures first, so that none still refers to a silhouette when its
    // definition is destroyed below. The centre at index 0 holds no item picture and is skipped.
    for (std::size_t i = 1; i < s.combiner_slots.size(); ++i)
        if (platform::Object* inner = s.combiner_slots[i].get())
            for (const auto& child : inner->children())
                if (child->name().starts_with(detail::kItemPicturePrefix))
                    child->set("image", "0x00000000");
    platform::Images& images = game::platform().images;
    for (const std::string& name : s.silhouettes)
        if (images.definition(name)) images.destroyDefinition(name);
    // Emptied so that a later call does not go through the same names again.
    s.silhouettes.clear();
}

}  // namespace combiner
