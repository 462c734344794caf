#pragma once
// The scene kit's spelling of a chapter's typed names (game/foundation/state/names.h), and
// the ChapterNames that a test checks against the chapter's data (every constant exists
// there).

#include <span>
#include <string>
#include <string_view>

#include "game/foundation/state/names.h"

namespace scenekit {

using names::Color;
using names::machineTable;
using names::number;
using names::Step;
using names::StepOf;
using names::StepVar;
using names::value;
using names::Var;

// The file of a colour's layout in the chapter's layout folder: "Street/Street.layout" for
// a scene's, "Attic/zoomScenes/desk.layout" for a zoom's.
std::string layoutFile(Color color);

// Every name a chapter's header gives, for the check against the data.
struct ChapterNames {
    std::string_view chapter;
    std::span<const Var> vars;
    std::span<const Color> colors;
    std::span<const Step> steps;
};

}  // namespace scenekit
