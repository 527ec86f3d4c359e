#pragma once
// The texts of the real-system terms: the captions of the fields that depend on the application
// and the line that tells the reader which terms the drive's figures include.
#include <string>

#include "core/format/NumberFormat.h"
#include "core/physics/SystemTerms.h"
#include "core/state/ApplicationCode.h"

namespace fvx {

// "Static Head :" for a pump, "Static Pressure :" for a fan.
std::string StaticShareCaption(ApplicationCode application);
// "Shut-off Head :" for a pump, "Shut-off Pressure :" for a fan.
std::string ShutoffHeadCaption(ApplicationCode application);
// "VFD figures include a static head of 40 %, a shut-off head of 125 %, a minimum speed of 25 %
// and a motor load of 80 %" ("static pressure", "shut-off pressure" for a fan), naming the terms
// that are not at their defaults; empty when none is.
std::string SystemTermsNoteText(const SystemTerms& terms, ApplicationCode application, const Separators& separators);

}  // namespace fvx
