/*
 * Sets the font, style sheet and icon on the application object, from which the program's windows
 * take them. It needs a constructed application, since the icon is drawn into a pixmap.
 */
#include "desktop/shell/ShellStyle.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStringList>

#include "desktop/shell/ShellResources.h"

namespace fvx {
namespace {

// The toolbar button rules match the object name BarManagerBar1, which TForm1View gives its
// toolbar; renaming one side alone drops the style. Order counts among the button states: the
// default rule comes after the hover rule with equal weight, so a hovered default button keeps its
// blue border.
const char* const kStyleSheet = R"(
QMenuBar { background: #eef3f8; border-bottom: 1px solid #c9d6e3; }
QMenuBar::item { padding: 4px 10px; background: transparent; }
QMenuBar::item:selected { background: #d6e4f2; color: #12355b; }
QMenu { background: #ffffff; border: 1px solid #b7c8da; padding: 4px 0; }
QMenu::item { padding: 5px 28px 5px 24px; }
QMenu::item:selected { background: #d6e4f2; color: #12355b; }
QMenu::separator { height: 1px; background: #dbe4ee; margin: 4px 8px; }
QToolBar { background: #f5f8fb; border-bottom: 1px solid #c9d6e3; spacing: 6px; padding: 4px; }
QToolBar#BarManagerBar1 QToolButton { padding: 4px 10px; border: 1px solid transparent; border-radius: 4px;
                                      color: #12355b; }
QToolBar#BarManagerBar1 QToolButton:hover { background: #e3edf7; border-color: #b7c8da; }
QToolBar#BarManagerBar1 QToolButton:pressed { background: #d0e0f0; }
QStatusBar { background: #eef3f8; border-top: 1px solid #c9d6e3; }
QStatusBar QLabel { border: 1px solid #c9d6e3; padding: 0 6px; background: #ffffff; }
QPushButton { padding: 4px 14px; border: 1px solid #9fb5cc; border-radius: 4px;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e6eef6); }
QPushButton:hover { border-color: #5f89b4; }
QPushButton:pressed { background: #d6e4f2; }
QPushButton:default { border: 2px solid #2f6fb0; }
)";

}  // namespace

void ApplyShellStyle(QApplication& application) {
  QFont font(QStringLiteral("Arial"));
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPointSize(9);
  application.setFont(font);
  // The sheet is read as Latin-1, so plain ASCII text keeps it independent of the source encoding.
  application.setStyleSheet(QString::fromLatin1(kStyleSheet));
  application.setWindowIcon(QIcon(ShellPicture(QStringLiteral("ferravix"), QSize(256, 256))));
}

}  // namespace fvx
