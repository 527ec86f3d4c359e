#pragma once
// Whether a project of the plant summary was estimated, and if not, why. The one place where
// what happened to a project becomes its status.
#include <string>

#include "core/shell/EstimatePage.h"

namespace fvx {

enum class SummaryStatus {
  Ok,
  OpenedWithCorrections,  // estimated, but the program had to say something about the file
  NotProjectFile,
  DutyNot100,
  CoolingTower,
  NoFigures,  // the calculation stopped at a curve value or efficiency of 0
  Unreadable,
  Copy,  // the same bytes as a project before it, which alone counts
};

// The status as the summary shows it ("ok", "opened with corrections", ...).
const std::string& StatusText(SummaryStatus status);
// The status of a row: a copy's names the project it copies ("same as PATH").
std::string ShownStatus(SummaryStatus status, const std::string& sameAs);
// True for a file that was read as a project, whether or not it could be estimated.
bool Loaded(SummaryStatus status);
// True for the two statuses whose figures count in the totals.
bool Estimated(SummaryStatus status);

struct ProjectHappening {
  bool readable = true;  // a regular file that could be opened for reading
  OpenedProject opened = OpenedProject::NotLoaded;
  bool dutyTotal100 = false;
  bool figuresComplete = false;
  bool programSpoke = false;  // a box was shown while the project was opened or estimated
};

SummaryStatus StatusOf(const ProjectHappening& happened);

}  // namespace fvx
