#pragma once
// A window's title with Qt's mark of unsaved changes: the "*" the window manager shows while the
// project has changes not saved yet.
#include <string>

class QWidget;

namespace fvx {

void ShowTitle(QWidget& window, const std::string& caption, bool unsavedChanges);

}  // namespace fvx
