#include "desktop/platform/WidgetDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

#include "desktop/platform/FileDialogFilter.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

// What a title bar holds besides the caption: the window's icon and its three buttons.
constexpr int kTitleBarExtras = 120;

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Yes: return QMessageBox::Yes;
  }
  return QMessageBox::Ok;
}

// Closing a box by its close button or Esc counts as its last choice.
MessageAnswer AnswerOf(int button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
  }
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::Yes: return MessageAnswer::Yes;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
  }
}

// Never the working folder: a request without a folder starts at home.
QString StartPath(const FileDialogRequest& request) {
  const QString folder = request.initialDir.empty() ? QDir::homePath() : Q(request.initialDir);
  return QDir(folder).filePath(Q(request.fileName));
}

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return S(path);
}

// A box is as wide as its text; the window manager's title bar also holds the box's icon and
// buttons, so a short text would cut the caption off.
void LeaveRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  QFont font = box.font();
  font.setBold(true);
  const int wanted = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  // Wider than this, the box would break its text anywhere.
  const int widest = box.screen() ? std::min(box.screen()->availableGeometry().width() / 2, 500) : 500;
  grid->addItem(new QSpacerItem(std::min(wanted, widest), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

MessageAnswer WidgetDialogs::Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                                     const std::string& title) {
  QMessageBox box(IconOf(kind), Q(title.empty() ? programTitle_ : title), Q(text), ButtonsOf(buttons),
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  LeaveRoomForTitle(box);
  return AnswerOf(box.exec(), buttons);
}

void WidgetDialogs::Beep() { QApplication::beep(); }

std::optional<std::string> WidgetDialogs::OpenFile(const FileDialogRequest& request) {
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(request.title), StartPath(request),
                                             QtFileFilter(request.filter)));
}

std::optional<std::string> WidgetDialogs::SaveFile(const FileDialogRequest& request) {
  // The callers ask before replacing a file and choose the extension themselves.
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(request.title), StartPath(request),
                                             QtFileFilter(request.filter), nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<Colour> WidgetDialogs::PickColour(Colour initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), QApplication::activeWindow());
  if (!chosen.isValid()) return std::nullopt;
  return ToColour(chosen);
}

}  // namespace fvx
