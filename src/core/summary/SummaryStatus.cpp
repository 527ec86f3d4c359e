#include "core/summary/SummaryStatus.h"

#include <array>

namespace fvx {

const std::string& StatusText(SummaryStatus status) {
  static const std::array<std::string, 7> texts{"ok",
                                                "opened with corrections",
                                                "not a project file",
                                                "duty total not 100",
                                                "cooling tower",
                                                "figures could not be computed",
                                                "unreadable"};
  return texts[static_cast<std::size_t>(status)];
}

bool Estimated(SummaryStatus status) {
  return status == SummaryStatus::Ok || status == SummaryStatus::OpenedWithCorrections;
}

SummaryStatus StatusOf(const ProjectHappening& happened) {
  if (!happened.readable) return SummaryStatus::Unreadable;
  switch (happened.opened) {
    case OpenedProject::NotLoaded: return SummaryStatus::NotProjectFile;
    case OpenedProject::NoWizard: return SummaryStatus::CoolingTower;
    case OpenedProject::Estimable: break;
  }
  if (!happened.dutyTotal100) return SummaryStatus::DutyNot100;
  if (!happened.figuresComplete) return SummaryStatus::NoFigures;
  return happened.programSpoke ? SummaryStatus::OpenedWithCorrections : SummaryStatus::Ok;
}

}  // namespace fvx
