#pragma once
// The texts of the static share: the caption of its field and the line that tells the reader the
// drive's figures include it.
#include <string>

#include "core/state/ApplicationCode.h"

namespace fvx {

struct ProjectState;

// "Static Head :" for a pump, "Static Pressure :" for a fan.
std::string StaticShareCaption(ApplicationCode application);
// "VFD figures include a static head of 30 %" ("static pressure" for a fan) for the static share
// of the last computation; empty when it has none.
std::string StaticShareLine(const ProjectState& state, ApplicationCode application);

}  // namespace fvx
