#include "desktop/platform/WidgetDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "desktop/platform/FileDialogFilter.h"
#include "desktop/platform/QtConversions.h"

namespace fvx {
namespace {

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

QString StartPath(const FileDialogRequest& request) {
  if (request.initialDir.empty()) return Q(request.fileName);
  return QDir(Q(request.initialDir)).filePath(Q(request.fileName));
}

std::optional<std::string> Chosen(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  return S(path);
}

}  // namespace

MessageAnswer WidgetDialogs::Message(MessageKind kind, const std::string& text, MessageButtons buttons,
                                     const std::string& title) {
  QMessageBox box(IconOf(kind), Q(title.empty() ? programTitle_ : title), Q(text), ButtonsOf(buttons),
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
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
                                             QtFileFilter(request.filter), nullptr,
                                             QFileDialog::DontConfirmOverwrite));
}

std::optional<Colour> WidgetDialogs::PickColour(Colour initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), QApplication::activeWindow());
  if (!chosen.isValid()) return std::nullopt;
  return ToColour(chosen);
}

}  // namespace fvx
