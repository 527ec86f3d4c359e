#pragma once
// The program's look: Arial (Liberation Sans where Arial is absent), a calm blue-grey style for
// menus, toolbar, buttons and status bar shared by every window, and the program's icon.
class QApplication;

namespace fvx {

void ApplyShellStyle(QApplication& application);

}  // namespace fvx
