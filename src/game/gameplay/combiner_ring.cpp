// Building the ring: the dark background, the ring container with its glow and centre, its
// opening animation or its rebuild at once, the catcher around it; the slots and their items
// come from combiner_slots.cpp.
#include <algorithm>
#include <string>

#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/util/dev_log.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/combiner_internal.h"
#include "game/runtime/zoom_scene.h"
#include "platform/tweens.h"

namespace combiner {

namespace {

using platform::Object;
using platform::Table;
using platform::Value;

inline constexpr double kSceneViewZoomOutSpeed = 4;

// The scene's root of that key, or the tree's scene root without one.
Object& sceneRoot(const char* key) {
    // Falls back both when no scene is current and when the key holds no object, so callers get a
    // parent in either case.
    platform::Platform& p = game::platform();
    if (platform::Scene* scene = p.scenes.current())
        if (Object* root = scene->ns().get(key).asObject().get()) return *root;
    return p.tree.sceneRoot();
}

Object& create(const char* kind, Object& parent, const Table& properties) {
    return game::platform().tree.create(kind, parent, properties);
}

// Gives both axes the same sine so the shape is kept. The scale is offset + amplitude times the
// sine: a quarter period ends at offset + amplitude, a half period returns to offset.
void scale(Object& target, double offset, double amplitude, double periods, double speed,
           double delay = 0) {
    for (auto attach : {&attachScalerX, &attachScalerY}) {
        Table params{Value(target.ref())};
        params.set("func", "sine");
        params.set("offset", offset);
        params.set("amplitude", amplitude);
        params.set("periods", periods);
        params.set("speed", speed);
        params.set("delay", delay);
        attach(params);
    }
}

// The sizes from the interface images; the wider spacing for more than six slots.
detail::RingGeometry geometryOf(int slots, double angle_offset) {
    const Config& c = state().config;
    const platform::Images& images = game::platform().images;
    const platform::ImageSize glow = images.size(c.glow_image);
    const platform::ImageSize slot = images.size(c.slot_image);
    // Strictly more: a ring with exactly kWideSpacingAbove slots keeps the normal spacing. The
    // count is that of distinct items.
    const bool wide = slots > kWideSpacingAbove;
    // Filled by position, so the order must follow the fields of RingGeometry; swapped numbers
    // would still compile.
    return {glow.w,
            glow.h,
            slot.w,
            slot.h,
            wide ? c.angular_distance_when_more_than_six_slots : c.angular_distance,
            wide ? c.distance_from_circle_when_more_than_six_slots : c.distance_from_circle,
            angle_offset};
}

// The background over the whole viewport, which closes the ring on a click.
Object& makeBackground(Object& parent, const std::string& uid, bool on_zoom) {
    const Object& viewport = game::platform().tree.viewport();
    // Starts fully transparent; animateOpening fades it in and showRebuilt sets its alpha at once.
    // While zoomed it has to lie just above the zoom container, or that would cover it.
    Object& background = create(
        "ImageBox", parent,
        Table{{"name", kBackgroundName},
              {"image", "0x000000"},
              {"x", 0},
              {"y", 0},
              {"w", viewport.w()},
              {"h", viewport.h()},
              {"alpha", 0},
              {"z_order", on_zoom ? zoom_scene::zoomContainerZorder + 1 : kBackgroundZOrder}});
    // The handler keeps its own copy of the uid, since it runs long after this call has returned.
    background.bind("MouseUp", [uid](Object&, const platform::Args&) { onCombinerFader(uid); });
    return background;
}

// The origin is the ring's centre, so half the size is taken off: a glow 200 wide at x 400 starts
// at 300. The pivot is that same centre, which keeps the ring in place while it scales.
Object& makeContainer(Object& parent, platform::Point origin, const detail::RingGeometry& g) {
    Object& ring = create("Container", parent,
                          Table{{"name", "combiner_ring"},
                                {"x", origin.x - g.glow_w / 2},
                                {"y", origin.y - g.glow_h / 2},
                                {"w", g.glow_w},
                                {"h", g.glow_h},
                                {"pivot_x", g.glow_w / 2},
                                {"pivot_y", g.glow_h / 2},
                                {"z_order", kRingZOrder}});
    create("ImageBox", ring,
           Table{{"name", "combiner_glow"},
                 {"image", state().config.glow_image},
                 {"x", 0},
                 {"y", 0},
                 {"hit_test", "disabled"}});
    return ring;
}

// Serves the centre and the catcher, both passing slot 0, so a click on either reaches
// onCombinerSlot alike. The handler holds copies of its arguments.
Object& makeButton(Object& parent, const Table& properties, const std::string& uid, int slot,
                   const std::string& recipe, const std::string& callback_name) {
    Object& button = create("ImageButton", parent, properties);
    button.bind("Click", [uid, slot, recipe, callback_name](Object&, const platform::Args&) {
        onCombinerSlot(uid, slot, recipe, callback_name);
    });
    return button;
}

void animateOpening(Object& ring, Object& background, const CombinerExtra& extra) {
    platform::Platform& p = game::platform();
    p.scenes.lock();
    // Runs before the selection is noted, so a selection it makes is the one restored. The slots
    // are not built yet at this point.
    if (extra.open_callback) extra.open_callback();
    const std::string noted = p.inventory.selected();
    // Restores the selection noted at the start and then unlocks the scene. An item that has left
    // the inventory meanwhile is not selected again, and anything selected during the opening is
    // dropped when nothing was noted.
    detail::afterDelay(kOpeningUnlockDelay, [noted] {
        platform::Platform& p = game::platform();
        if (!noted.empty() && p.inventory.has(noted))
            p.inventory.select(noted);
        else
            p.inventory.selectNone();
        p.scenes.unlock();
    });
    const double start = state().config.CONTAINER_FIRST_SCALER_OFFSET;
    const double growth = detail::openingGrowth();
    // Sets the first frame by hand, so the ring does not show at full size before its animators
    // act.
    ring.setScale(start, start);
    ring.setAlpha(0);
    scale(ring, start, growth, 0.25, 2);
    // The first sine grows the ring from start to start + growth, and this delayed one takes start
    // off again, so it settles at growth. With start 0.5 and growth 1 the scale goes 0.5, 1.5, 1.
    scale(ring, start + growth, -start, 0.25, 2, 0.1);
    platform::fadeTo(ring, 255, 8);
    platform::fadeTo(background, kBackgroundAlpha, 4);
}

void showRebuilt(Object& ring, Object& background) {
    const double rest = detail::restingScale();
    ring.setScale(rest, rest);
    background.setAlpha(kBackgroundAlpha);
    // Half a sine period: the ring dips by 0.025 and comes back to rest.
    scale(ring, rest, -0.025, 0.5, 1);
    // There is no opening to wait for here, so the scene is unlocked at once and not by a delayed
    // event; the open callback is not called either.
    game::platform().scenes.unlock();
}

}  // namespace

void openCombiner(const std::string& combiner_uid, platform::Point origin_xy,
                  const std::vector<std::string>& items_table, bool maintain_mode,
                  const CombinerExtra& extra) {
    // Only distinct items need a slot: {cog, cog, spring} takes two. The limit is checked before
    // any state or record changes.
    const int n = static_cast<int>(detail::distinctItems(items_table).size());
    if (n > MAX_ITEMS)
        functionError("openCombiner", "Too much slots required, " + std::to_string(MAX_ITEMS) +
                                          " is currently maximum.");
    State& s = state();
    if (s.combiner_background) {  // a ring stands
        devLog(
            "Combiner: attempt to call openCombiner when combiner is already opened, call "
            "ignored.");
        return;
    }
    platform::Platform& p = game::platform();
    if (s.config.COMBINER_OPEN_SOUND) p.sounds.play(kOpenSound);
    // Must come before combiner_slots is replaced below, because it walks the previous ring's
    // slots to blank their pictures.
    disassociateAndDestroyDynamicImages();
    zoomSceneViewOut(kSceneViewZoomOutSpeed);
    // Reads before writing, so the placed items survive the change of the open flag; the same
    // values fill the slots at the end.
    CombinerValues values = getCombinerValues(combiner_uid);
    values.int_opened = 1;
    setCombinerValues(combiner_uid, values);
    s.current_combiner_opened = combiner_uid;
    // Decides both the parent root and the background's z order, so the two must be taken from the
    // same reading.
    s.on_zoom = zoom_scene::isZoomActive();
    Object& parent = sceneRoot(s.on_zoom ? "secondary_root_object" : "root_object");

    const detail::RingGeometry g = geometryOf(n, extra.angle_offset);
    Object& background = makeBackground(parent, combiner_uid, s.on_zoom);
    Object& ring = makeContainer(parent, origin_xy, g);
    // Stored before buildSlots runs, which takes the ring from the state. The flag makes
    // isCombinerOpened rely on the container's reference from now on.
    s.combiner_background = background.ref();
    s.combiner_container = ring.ref();
    s.ring_built = true;
    // Keeps repeated items, since the click handlers receive the recipe only in this form.
    const std::string recipe = detail::join(items_table, ',');
    const platform::ImageSize centre = p.images.size(s.config.center_image);
    Object& centre_button = makeButton(ring,
                                       Table{{"name", "combiner_center"},
                                             {"image", s.config.center_image},
                                             {"x", (g.glow_w - centre.w) / 2},
                                             {"y", (g.glow_h - centre.h) / 2}},
                                       combiner_uid, 0, recipe, extra.item_callback_name);
    // Starts the list afresh with the centre at index 0; buildSlots appends the others, so slot k
    // stands at index k.
    s.combiner_slots = {centre_button.ref()};

    if (maintain_mode)
        showRebuilt(ring, background);
    else
        animateOpening(ring, background, extra);
    detail::buildSlots(combiner_uid, items_table, extra.item_callback_name, g, maintain_mode);
    // Around the ring, under the slots: an empty click near the ring counts as the centre's.
    makeButton(ring,
               Table{{"name", kCatcherName},
                     {"image", "0xFFFF0000"},
                     {"hover_image", "0x00000000"},
                     {"pushed_image", "0x00000000"},
                     {"x", -kCatcherOffset * g.glow_w},
                     {"y", -kCatcherOffset * g.glow_h},
                     {"w", kCatcherSize * g.glow_w},
                     {"h", kCatcherSize * g.glow_h}},
               combiner_uid, 0, recipe, extra.item_callback_name);
    // Needs the slots built above, because each picture is created inside its slot's inner holder.
    detail::showItems(items_table, placedItems(values));
}

}  // namespace combiner
