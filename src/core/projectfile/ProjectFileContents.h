#pragma once
// What a read of a project file gathers before anything is applied: the project as the file
// gives it, and which of the required sections it had.
#include "core/document/Project.h"

namespace fvx {

struct ProjectFileContents {
  // Starts from `base`, so that what the file leaves out keeps its value; the texts of the
  // "[INFO]" section start empty, as a file without them has none.
  explicit ProjectFileContents(Project base);

  Project project;
  int infoLineCount = 0;

  bool applicationFound = false;
  bool powerFound = false;
  bool currencyFound = false;
  bool incentiveFound = false;
};

}  // namespace fvx
