#pragma once
// The application object with the program's last resort: an error that escapes an event handler
// goes to the handler the about box installs instead of ending the process unexplained.
#include <QApplication>

#include <functional>
#include <string>

namespace fvx {

class GuardedApplication : public QApplication {
 public:
  using ErrorHandler = std::function<void(const std::string& message)>;

  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // Installs `handler` on the running GuardedApplication; nothing when there is none.
  static void InstallErrorHandler(ErrorHandler handler);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void Unhandled(const std::string& message);

  ErrorHandler handler_;
};

}  // namespace fvx
