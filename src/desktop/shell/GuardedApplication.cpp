/*
 * Wraps Qt's event dispatch so that an exception leaving an event handler becomes a message for
 * one replaceable handler held by the application object.
 */
#include "desktop/shell/GuardedApplication.h"

#include <exception>

namespace fvx {

void GuardedApplication::InstallErrorHandler(ErrorHandler handler) {
  if (auto* application = dynamic_cast<GuardedApplication*>(QCoreApplication::instance())) {
    application->handler_ = std::move(handler);
  }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Unhandled(error.what());
  } catch (...) {
    Unhandled("unknown error");
  }
  return false;
}

void GuardedApplication::Unhandled(const std::string& message) {
  // Without an installed handler the escaped error still ends the process.
  if (!handler_) std::terminate();
  handler_(message);
}

}  // namespace fvx
