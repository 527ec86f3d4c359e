#pragma once
// The fingerprint a plant summary knows a project's copies by.
#include <string>

#include "core/summary/ProjectCopies.h"

namespace fvx {

// Not read when the file cannot be read.
FileFingerprint ContentFingerprint(const std::string& path);

}  // namespace fvx
