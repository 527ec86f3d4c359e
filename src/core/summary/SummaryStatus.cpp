/*
 * Reduces what happened to a project to one status, and gives each status its text and its place
 * in the summary's groupings.
 */
#include "core/summary/SummaryStatus.h"

#include <array>

#include "core/text/Utf8.h"

namespace fvx {

const std::string& StatusText(SummaryStatus status) {
  // Indexed by the enumerator's value, so the texts must stand in the order of SummaryStatus: Ok
  // is 0, Copy is 7.
  static const std::array<std::string, 8> texts{"ok",
                                                "opened with corrections",
                                                "not a project file",
                                                "duty total not 100",
                                                "cooling tower",
                                                "figures could not be computed",
                                                "unreadable",
                                                "same as"};
  return texts[static_cast<std::size_t>(status)];
}

std::string ShownStatus(SummaryStatus status, const std::string& sameAs) {
  if (status != SummaryStatus::Copy) return StatusText(status);
  return StatusText(status) + " " + Utf8Replaced(sameAs);
}

// Names the exclusions, so a status added to the enumeration counts as loaded until it is listed
// here.
bool Loaded(SummaryStatus status) {
  return status != SummaryStatus::NotProjectFile && status != SummaryStatus::Unreadable &&
         status != SummaryStatus::Copy;
}

bool Estimated(SummaryStatus status) {
  return status == SummaryStatus::Ok || status == SummaryStatus::OpenedWithCorrections;
}

SummaryStatus StatusOf(const ProjectHappening& happened) {
  // The first obstacle wins. Readability comes first because an unreadable file may still carry
  // the default NotLoaded, which would report it as no project file.
  if (!happened.readable) return SummaryStatus::Unreadable;
  switch (happened.opened) {
    case OpenedProject::NotLoaded: return SummaryStatus::NotProjectFile;
    case OpenedProject::NoWizard: return SummaryStatus::CoolingTower;
    case OpenedProject::Estimable: break;
  }
  if (!happened.dutyTotal100) return SummaryStatus::DutyNot100;
  if (!happened.figuresComplete) return SummaryStatus::NoFigures;
  // Copy is not among the results, as nothing in ProjectHappening tells of other projects.
  return happened.programSpoke ? SummaryStatus::OpenedWithCorrections : SummaryStatus::Ok;
}

}  // namespace fvx
