// The yardstick of the desktop program's cold start: a Qt Widgets program that shows one window
// of the main window's size and quits as soon as it is shown, as `ferravix --quit-after-show` does.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(1000, 700);
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
