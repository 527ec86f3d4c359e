/*
 * Prepares a read's starting project: the base moved in, its "[INFO]" texts emptied.
 */
#include "core/projectfile/ProjectFileContents.h"

#include <utility>

namespace fvx {

ProjectFileContents::ProjectFileContents(Project base) : project(std::move(base)) {
  project.customer = {};
  project.custom1.title.clear();
  project.custom2.title.clear();
}

}  // namespace fvx
