/*
 * Cuts the last extension from the path's last part: "a/plan.v2.prj" gives "plan.v2", while ".prj"
 * keeps its leading dot.
 */
#include "core/report/ReportBaseName.h"

#include <filesystem>

namespace fvx {

std::string ReportBaseName(const std::string& projectFileName) {
  std::string name = std::filesystem::path(projectFileName).filename().string();
  if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name.empty() ? "BFVQ_Project" : name;
}

}  // namespace fvx
