#pragma once
// The file name Save As proposes.
#include <string>

namespace fvx {

// The project file's name without folder and extension; for a project not saved yet, the
// project's name made fit for a file name; else `defaultName`. A proposal that holds a dot
// carries the extension, so that taking it as it is keeps the whole name.
std::string SaveAsName(const std::string& projectFileName, const std::string& projectName,
                       const std::string& defaultName, const std::string& extension);

}  // namespace fvx
