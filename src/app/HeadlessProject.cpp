#include "app/HeadlessProject.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "app/ExitStatus.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "core/state/ProjectState.h"
#include "core/summary/SnapshotRegistry.h"
#include "core/text/Utf8.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"
#include "platform/QSettingsRegistry.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {

// The user's store is read once and never written: what the start-up and the project write
// (the currency of the last project, the recent files) stays in this run, so a script's runs
// leave the preferences as the user set them.
struct HeadlessProject::Services {
  HeadlessDialogs dialogs;
  SettingsSnapshot snapshot = ReadSettingsSnapshot(QSettingsRegistry::DefaultPath());
  SnapshotRegistry registry{snapshot.values};
  QtSystem system;
  HeadlessProgram program{dialogs, registry, system};
};

void HeadlessProject::ChooseOffscreenWithoutDisplay() {
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!hasDisplay) setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a platform named by the user stays
}

HeadlessProject::HeadlessProject() : services_(std::make_unique<Services>()) {
  if (!services_->snapshot.notice.empty()) std::cerr << "Warning: " << services_->snapshot.notice << '\n';
  services_->program.Start();
}

HeadlessProject::~HeadlessProject() = default;

void HeadlessProject::LeaveGraphsUndrawn() { services_->program.LeaveGraphsUndrawn(); }

bool HeadlessProject::OpenFanOrPump(const std::string& path, std::string_view nothingToDo, std::ostream& err) {
  const std::size_t shownBefore = Messages().size();
  const OpenedProject opened = OpenForEstimate(models(), path);
  valueReplaced_ = opened != OpenedProject::NotLoaded && Messages().size() > shownBefore;
  switch (opened) {
    case OpenedProject::NotLoaded:
      // The reader's own messages do not name the file; a script running many needs to know which.
      err << "Error: the project " << NameEscaped(path) << " was not opened.\n";
      return false;
    case OpenedProject::NoWizard:
      err << "Error: " << NameEscaped(path) << " is not a fan or pump project; " << nothingToDo << ".\n";
      return false;
    case OpenedProject::Estimable: break;
  }
  return true;
}

ProgramModels& HeadlessProject::models() { return services_->program.models(); }

int HeadlessProject::FinishedStatus(bool figuresComplete) const {
  if (!figuresComplete) return ExitStatus::NoFigures;
  return valueReplaced_ ? ExitStatus::ValueReplaced : ExitStatus::Done;
}

const std::vector<ShownMessage>& HeadlessProject::Messages() const { return services_->dialogs.Shown(); }

}  // namespace fvx
