// The yardstick of the headless commands' start-up: a Qt program that starts and quits at once,
// with the same application class and platform choice as `ferravix --estimate`.
#include <QGuiApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  QGuiApplication app(argc, argv);
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
