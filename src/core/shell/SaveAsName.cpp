#include "core/shell/SaveAsName.h"

#include <algorithm>
#include <filesystem>

#include "core/text/Trim.h"

namespace fvx {
namespace {

// A folder separator or a control character cannot stand in a file name the user meant.
std::string FileNameOf(const std::string& name) {
  std::string fitted = name;
  std::replace_if(
      fitted.begin(), fitted.end(),
      [](char c) { return c == '/' || c == '\\' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7f; }, '_');
  fitted = std::string(TrimLeft(TrimRight(fitted)));
  // A name of dots alone would name a folder.
  if (std::all_of(fitted.begin(), fitted.end(), [](char c) { return c == '.'; })) return {};
  return fitted;
}

}  // namespace

std::string SaveAsName(const std::string& projectFileName, const std::string& projectName,
                       const std::string& defaultName, const std::string& extension) {
  std::string name =
      projectFileName.empty() ? FileNameOf(projectName) : std::filesystem::path(projectFileName).stem().string();
  if (name.empty()) return defaultName;
  if (name.find('.') != std::string::npos) name += "." + extension;
  return name;
}

}  // namespace fvx
