/*
 * Fills the property tables that genSwitch(), smartVideoObject() and Particle() take, and adds
 * small helpers for subtitles, the inventory bar and alpha. In clip() the caller's entries are the
 * base: parent and video are set over them, while the use of alpha, looping and the hit test are
 * filled in only where the caller gave none.
 */
#include "game/chapters/chapter1/scenes/backstage.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/scene_actions.h"

namespace chapter1::backstage {

using platform::Table;
using platform::Value;

SceneActionPtr walk(const std::string& scene, const std::string& cursor) {
    Table extra;
    extra.set("cursor", cursor);
    return genSwitch(scene, Value(std::make_shared<Table>(std::move(extra))));
}

SceneActionPtr walk(const std::string& scene, const std::string& cursor, const std::string& sound) {
    Table extra;
    extra.set("cursor", cursor);
    extra.set("sound", sound);
    return genSwitch(scene, Value(std::make_shared<Table>(std::move(extra))));
}

platform::ObjectRef clip(platform::Object& parent, const std::string& video,
                         std::initializer_list<Table::Entry> entries) {
    Table extra(entries);
    extra.set("parent", Value(&parent));
    extra.set("video", video);
    if (!extra.has("video_clip_use_alpha")) extra.set("video_clip_use_alpha", 1);
    if (!extra.has("looping")) extra.set("looping", 0);
    // the clips only show; clicks go to the action maps under them
    if (!extra.has("hit_test")) extra.set("hit_test", "disabled");
    return smartVideoObject(extra);
}

platform::ObjectRef dust(platform::Object& parent, const std::string& name,
                         std::optional<int> z_order) {
    // Keys 1 to 5 are positional: the file, x, y, width and height, in the order that emit() in
    // clips.cpp uses too.
    Table params{{1, "dust_fullscreen.particle"},
                 {2, 0},
                 {3, 0},
                 {4, 1820},
                 {5, 1024},
                 {"name", name},
                 {"alpha", 155},
                 {"hit_test", "disabled_recursive"},
                 {"parent", Value(&parent)}};
    // Without a value the key stays out of the table altogether, so Particle() is not handed a
    // made-up order.
    if (z_order) params.set("z_order", *z_order);
    return Particle(params);
}

double subtitleSpeed(std::optional<double> voice_seconds) {
    // A line of 2 seconds gives 0.7 / 2 = 0.35. One of 0.2 seconds, or none at all, is raised to
    // 0.5 and gives 1.4, the highest speed possible here.
    const double d = std::max(voice_seconds.value_or(0), kShortestSubtitleLine);
    return 0.7 / d;
}

void showBar() {
    if (ui::hopaUI::isActive() && !ui::hopaUI::isVisible()) ui::hopaUI::show();
}

void setAlpha(const platform::ObjectRef& object, double alpha) {
    if (object) object->set("alpha", alpha);
}

}  // namespace chapter1::backstage
