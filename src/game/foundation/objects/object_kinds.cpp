/*
 * Turns a kind given as text into a constructor call. The text is cut to the part after its last
 * dot, looked up first in a table fixed at compile time and then among the animator kinds, and the
 * caller's table goes to what was found. The form taking a Value settles a wrong argument itself,
 * then joins the same path.
 */
#include "game/foundation/objects/object_kinds.h"

#include <array>
#include <string>

#include "game/core/function_error.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/scroll_label.h"
#include "game/foundation/objects/smart_label.h"
#include "game/foundation/objects/video_objects.h"
#include "platform/error.h"

using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

// Wraps a constructor that takes no call site in the signature `Named` holds, and drops the site.
// The constructor is a template argument, so each one gets its own plain function whose address
// can stand in a constexpr table.
template <ObjectRef (*F)(Table&)>
ObjectRef plain(Table& params, const CallSite&) {
    return F(params);
}

// Passes the call site on explicitly: a default argument is lost through a function pointer, and
// one filled in here would name this file instead of the caller's.
template <ObjectRef (*F)(Table&, CallSite)>
ObjectRef located(Table& params, const CallSite& where) {
    return F(params, where);
}

struct Named {
    std::string_view name;
    ObjectRef (*make)(Table&, const CallSite&);
};

// Every object constructor under the name of the kind it makes; the animator kinds are
// animator_constructors' own table.
constexpr std::array kConstructors{
    Named{"ImageBox", located<ImageBox>},
    Named{"ImageButton", located<ImageButton>},
    Named{"TextImageButton", plain<TextImageButton>},
    Named{"ToggleButton", plain<ToggleButton>},
    Named{"Container", plain<Container>},
    Named{"PreloadContainer", plain<PreloadContainer>},
    Named{"DraggableContainer", plain<DraggableContainer>},
    Named{"PausableObject", plain<PausableObject>},
    Named{"ColoredQuad", plain<ColoredQuad>},
    Named{"FilledRect", plain<FilledRect>},
    Named{"EditBox", plain<EditBox>},
    Named{"Label", plain<Label>},
    Named{"ScrollArea", plain<ScrollArea>},
    Named{"ScrollBarV", plain<ScrollBarV>},
    Named{"ScrollBarH", plain<ScrollBarH>},
    Named{"LineObject", plain<LineObject>},
    Named{"VideoObject", plain<VideoObject>},
    Named{"ProgressBar", plain<ProgressBar>},
    Named{"ProgressCircle", plain<ProgressCircle>},
    Named{"HiddenObject", located<HiddenObject>},
    Named{"LoopSound", plain<LoopSound>},
    Named{"InventoryPane", plain<InventoryPane>},
    Named{"ItemReceiver", plain<ItemReceiver>},
    Named{"ActionMap", plain<ActionMap>},
    Named{"SceneSwitchDestructor", plain<SceneSwitchDestructor>},
    Named{"Particle", plain<Particle>},
    Named{"ParticleSystem", plain<ParticleSystem>},
    Named{"ParticleSpace", plain<ParticleSpace>},
    Named{"ParticleEmitter", plain<ParticleEmitter>},
    Named{"ScrollLabel", plain<scrollLabel>},
    Named{"SmartLabel", located<smartLabel>},
    Named{"SmartVideoObject", plain<smartVideoObject>},
};

const Named* constructorNamed(std::string_view name) {
    for (const Named& c : kConstructors)
        if (c.name == name) return &c;
    return nullptr;
}

// The result is a view into `type`, so it must not outlive the text behind it.
std::string_view lastPart(std::string_view type) {
    std::size_t dot = type.rfind('.');
    return dot == std::string_view::npos ? type : type.substr(dot + 1);
}

}  // namespace

// The name is looked up as given, without the cut at the last dot that createObject makes.
bool hasObjectConstructor(std::string_view name) {
    return constructorNamed(name) || hasAnimatorConstructor(name);
}

// An object constructor wins over an animator kind of the same name, as the table is asked first.
ObjectRef createObject(std::string_view type, Table& params, CallSite where) {
    std::string_view name = lastPart(type);
    if (const Named* c = constructorNamed(name)) return c->make(params, where);
    if (hasAnimatorConstructor(name)) return attachByKindName(name, params);
    throw platform::ScriptError(std::string(name) + " wrapper does not exist!");
}

// An unknown kind is told apart from a known kind with a bad value, and each gets its own error.
// The last line dereferences the table, so functionError must not return.
ObjectRef createObject(std::string_view type, const Value& params, CallSite where) {
    if (!params.isTable()) {
        std::string name(lastPart(type));
        std::string reason = std::string("Expected table of keyworded parameters, but got ") +
                             params.typeName() + ".";
        if (hasAnimatorConstructor(name))
            functionError("standardAnimatorInit (creating " + animatorKindOf(name) + ")", reason);
        if (!constructorNamed(name)) throw platform::ScriptError(name + " wrapper does not exist!");
        functionError("standardObjectInit (creating " + name + ")", reason);
    }
    return createObject(type, *params.asTable(), where);
}
