#pragma once
// The platform bundle of the desktop program: the widget-based services of this folder over the
// Qt services of the platform library.
#include <string>

#include "core/platform/Platform.h"
#include "core/settings/DeferredFlushRegistry.h"
#include "desktop/platform/WidgetDialogs.h"
#include "desktop/platform/WidgetHelp.h"
#include "desktop/platform/WidgetWindows.h"
#include "platform/QSettingsRegistry.h"
#include "platform/QtShell.h"
#include "platform/QtSystem.h"
#include "platform/XdgEmailMail.h"

namespace fvx {

struct DesktopPlatform {
  explicit DesktopPlatform(const std::string& programTitle) : dialogs(programTitle), windows(dialogs) {
    mail.KeepWhileRunning(system.TempFolderLock());
  }

  WidgetDialogs dialogs;
  WidgetWindows windows;
  QSettingsRegistry store;
  DeferredFlushRegistry registry{store};
  QtShell shell;
  XdgEmailMail mail;
  WidgetHelp help;
  QtSystem system;
  Platform platform{dialogs, windows, registry, shell, mail, help, system};
};

}  // namespace fvx
