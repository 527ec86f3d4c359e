#pragma once
// The platform services of a run without a screen, bundled: a modal window "shown" runs the
// handler set for it, help does nothing, mail goes to xdg-email. The boxes, the settings store
// and the system are the caller's, so a command can print the boxes, a plant summary collect
// them per project and a benchmark keep its store in a folder of its own.
#include "core/platform/Platform.h"
#include "platform/HeadlessHelp.h"
#include "platform/HeadlessWindows.h"
#include "platform/QtShell.h"
#include "platform/XdgEmailMail.h"

namespace fvx {

struct HeadlessPlatform {
  HeadlessPlatform(Dialogs& dialogs, RegistryBackend& registry, System& system)
      : platform{dialogs, windows, registry, shell, mail, help, system} {}
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  HeadlessWindows windows;
  QtShell shell;
  XdgEmailMail mail;
  HeadlessHelp help;
  Platform platform;
};

}  // namespace fvx
