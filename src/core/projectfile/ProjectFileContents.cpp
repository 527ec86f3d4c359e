#include "core/projectfile/ProjectFileContents.h"

namespace fvx {

ProjectFileContents::ProjectFileContents(const Project& base) : project(base) {
  project.customer = {};
  project.custom1.title.clear();
  project.custom2.title.clear();
}

}  // namespace fvx
