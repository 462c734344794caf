/*
 * Maps type names to factories in an ObjectTree, so that ObjectTree::create() can make the right
 * class from a name. Registration goes in two passes: names the tree does not know yet first get a
 * plain Object, then kinds with a class of their own replace that entry. The two small kinds
 * defined here both start from onCreated(): one joins the tickers to raise its loading events
 * once, the other enters itself in the tree's list for the next scene switch.
 */
#include "platform/object_kinds.h"

#include <memory>
#include <string>

#include "platform/edit_box.h"
#include "platform/image_box.h"
#include "platform/object_tree.h"
#include "platform/particles.h"
#include "platform/pausable_object.h"
#include "platform/polygon_object.h"
#include "platform/slider.h"

namespace platform {

namespace {

const std::vector<std::string_view> kKindNames{"ImageBox",
                                               "ImageButton",
                                               "TextImageButton",
                                               "ToggleButton",
                                               "PausableObject",
                                               "EditBox",
                                               "PolygonObject",
                                               "HiddenObject",
                                               "ActionMap",
                                               "PreloadContainer",
                                               "SceneSwitchDestructor",
                                               "Container",
                                               "DraggableContainer",
                                               "ColoredQuad",
                                               "FilledRect",
                                               "Label",
                                               "ScrollArea",
                                               "ScrollBarV",
                                               "ScrollBarH",
                                               "LineObject",
                                               "ProgressBar",
                                               "ProgressCircle",
                                               "VideoObject",
                                               "LoopSound",
                                               "Particle",
                                               "ParticleSystem",
                                               "ParticleSpace",
                                               "ParticleEmitter",
                                               "InventoryPane",
                                               "Slider"};

class PreloadContainer : public Object {
public:
    using Object::Object;

protected:
    void onCreated(const Table&) override { startTicking(); }
    void tick(const Tick& tick) override {
        Object::tick(tick);  // its tweens
        if (raised_) return;
        // Set before the first event, so that a handler that throws does not make the row start
        // again at the next frame; the events after it are then not raised at all.
        raised_ = true;
        // A handler may destroy this container; the extra reference keeps its memory valid until
        // the loop has asked destroyed() again.
        std::shared_ptr<Object> keep = shared_from_this();
        for (const char* event : {"LoadingStarted", "ResourcesReady", "ResourcesLoaded"}) {
            if (destroyed()) return;
            raise(event);
        }
    }

private:
    bool raised_ = false;
};

class SceneSwitchDestructor : public Object {
public:
    using Object::Object;

protected:
    // This cannot move into a constructor: the tree takes a ref(), and shared_from_this() works
    // only once a shared_ptr owns the object.
    void onCreated(const Table&) override { tree().addSceneSwitchDestructor(*this); }
};

template <class Kind>
void registerAs(ObjectTree& tree, std::string_view name) {
    // The name comes in as an argument, so one class can serve several names (ImageButton serves
    // two) and kind() still reports the one asked for.
    tree.registerKind(std::string(name), [](ObjectTree& t, const std::string& kind) {
        return std::make_shared<Kind>(t, kind);
    });
}

}  // namespace

const std::vector<std::string_view>& objectKindNames() {
    return kKindNames;
}

void registerObjectKinds(ObjectTree& tree) {
    for (std::string_view name : kKindNames) {
        // These names get no plain entry, so hasKind() stays false for them until they are
        // registered elsewhere.
        if (name == "HiddenObject" || name == "ActionMap" || name == "InventoryPane") continue;
        // A factory registered earlier for a plain kind such as "Label" is kept; the calls below
        // replace theirs regardless.
        if (!tree.hasKind(name)) registerAs<Object>(tree, name);
    }
    registerAs<ImageBox>(tree, "ImageBox");
    registerAs<ImageButton>(tree, "ImageButton");
    registerAs<ImageButton>(tree, "TextImageButton");
    registerAs<ToggleButton>(tree, "ToggleButton");
    registerAs<PausableObject>(tree, "PausableObject");
    registerAs<EditBox>(tree, "EditBox");
    registerAs<Slider>(tree, "Slider");
    registerAs<PolygonObject>(tree, "PolygonObject");
    registerAs<PreloadContainer>(tree, "PreloadContainer");
    registerAs<SceneSwitchDestructor>(tree, "SceneSwitchDestructor");
    registerParticleKinds(tree);
}

}  // namespace platform
