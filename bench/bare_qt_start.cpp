// The yardstick of the headless commands' start-up: a Qt program that starts and quits at once.
// By default a GUI application on the offscreen platform when there is no display (as the
// desktop program and `--export` start); with --core the plain application object that
// `--estimate` starts with.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
  const bool core = argc > 1 && std::strcmp(argv[1], "--core") == 0;
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  std::unique_ptr<QCoreApplication> app;
  if (core) {
    app = std::make_unique<QCoreApplication>(argc, argv);
  } else {
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  QTimer::singleShot(0, app.get(), &QCoreApplication::quit);
  return app->exec();
}
