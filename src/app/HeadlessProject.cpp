#include "app/HeadlessProject.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "core/project/DeferredFlushRegistry.h"
#include "core/platform/Platform.h"
#include "core/setup/PictureBox.h"
#include "core/shell/ProgramModels.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessHelp.h"
#include "platform/HeadlessWindows.h"
#include "platform/QSettingsRegistry.h"
#include "platform/QtShell.h"
#include "platform/QtSystem.h"
#include "platform/XdgEmailMail.h"

namespace fvx {
namespace {

// The company logo window is never shown without a screen.
class NoPicture : public PictureBox {
 public:
  bool LoadFromFile(const std::string&) override { return false; }
};

}  // namespace

struct HeadlessProject::Services {
  HeadlessDialogs dialogs;
  HeadlessWindows windows;
  QSettingsRegistry store;
  DeferredFlushRegistry registry{store};
  QtShell shell;
  XdgEmailMail mail;
  HeadlessHelp help;
  QtSystem system;
  Platform platform{dialogs, windows, registry, shell, mail, help, system};
  NoPicture logoPicture;
  ProgramModels models{platform, logoPicture, std::vector<std::string>{}};
};

void HeadlessProject::ChooseOffscreenWithoutDisplay() {
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!hasDisplay) setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a platform named by the user stays
}

HeadlessProject::HeadlessProject() : services_(std::make_unique<Services>()) {
  const QSettingsRegistry& store = services_->store;
  if (store.DamagedStoreFound()) std::cerr << "Warning: " << store.DamagedStoreNotice().toStdString() << '\n';
  ProgramModels& m = services_->models;
  services_->windows.SetShowHandler(WindowId::TFANFORM, [&m] {
    m.fanform.FormShow();
    return ModalResult::None;
  });
  services_->windows.SetShowHandler(WindowId::TCALCREP, [&m] {
    m.calcrep.FormShow();
    return ModalResult::Cancel;
  });
  // Start-up as the desktop program runs it; the welcome screen's timer never fires here.
  m.form1.FormShow();
}

HeadlessProject::~HeadlessProject() {
  if (!services_->registry.EndDeferral()) std::cerr << "Warning: the settings could not be saved.\n";
}

HeadlessProject::Opened HeadlessProject::Open(const std::string& path) {
  ProgramModels& m = services_->models;
  const std::size_t shownBefore = Messages().size();
  // Opened as the Open command does, but a script's runs stay out of the user's recent list.
  m.form1.OpenUnlisted(path);
  valueReplaced_ = m.state.ProjectActive && Messages().size() > shownBefore;
  if (!m.state.ProjectActive) {
    // The reader's own messages do not name the file; a script running many needs to know which.
    std::cerr << "Error: the project " << path << " was not opened.\n";
    return Opened::NotLoaded;
  }
  const int application = m.state.FileApplicationCode;
  return application == 1 || application == 2 ? Opened::Estimable : Opened::NoWizard;
}

ProgramModels& HeadlessProject::models() { return services_->models; }

const std::vector<ShownMessage>& HeadlessProject::Messages() const { return services_->dialogs.Shown(); }

}  // namespace fvx
