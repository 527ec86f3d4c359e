#pragma once
// The file name every report export and the mail attachment start from.
#include <string>

namespace fvx {

// The project file's name without folder and without its last extension; "BFVQ_Project" for a
// project that has no file yet.
std::string ReportBaseName(const std::string& projectFileName);

}  // namespace fvx
