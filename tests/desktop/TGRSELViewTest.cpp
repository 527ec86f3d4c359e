// The graph type picker window: the frame of the current choice, a click re-marking and keeping
// the window open, thumbnails painted in their slot colours, and "&Close".
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/analysis/TGRSEL.h"
#include "core/state/ProjectState.h"
#include "desktop/analysis/TGRSELView.h"

using namespace fvx;

// Checks the picker against the project state it edits: the marked frame follows state.GraphType,
// and a click on a picture writes the new type there at once. The window stays open until its
// close button is used, and closing does not take the choice back. Icons are rendered to pixels to
// see that their colours arrive.
class TGRSELViewTest : public QObject {
  Q_OBJECT

 private:
  // A missing frame counts as unmarked, so a lost frame is noticed at the shape that should be
  // marked.
  static bool Marked(const QWidget& window, int shape) {
    const auto* frame = window.findChild<QFrame*>(QStringLiteral("Shape%1").arg(shape));
    return frame != nullptr && frame->property("marked").toBool();
  }

 private slots:
  void frameFollowsTheChoice() {
    ProjectState state;
    state.GraphType = SeriesKind::Bar;
    TGRSEL model(state);
    TGRSELView view(model, state);
    view.show();
    QCOMPARE(view.windowTitle(), QStringLiteral("Ferravix Graph Type"));
    // Bar is the fifth picture in window order: bottom row, middle.
    for (int shape = 1; shape <= 6; ++shape) QCOMPARE(Marked(view, shape), shape == 5);
    auto* fastLine = view.findChild<QToolButton*>(QStringLiteral("Image7"));
    QVERIFY(fastLine != nullptr);
    QCOMPARE(fastLine->toolTip(), QStringLiteral("Select Fast Line Graph"));
    QTest::mouseClick(fastLine, Qt::LeftButton);
    QCOMPARE(state.GraphType, SeriesKind::FastLine);
    // Shape and image numbers differ: the button Image7 belongs to frame 6.
    for (int shape = 1; shape <= 6; ++shape) QCOMPARE(Marked(view, shape), shape == 6);
    QVERIFY(view.isVisible());
    QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("close_button")), Qt::LeftButton);
    QVERIFY(!view.isVisible());
    QCOMPARE(view.result(), int(QDialog::Rejected));
  }

  void thumbnailsArePaintedInTheirColours() {
    ProjectState state;
    TGRSEL model(state);
    TGRSELView view(model, state);
    for (const char* name : {"Image1", "Image2", "Image5", "Image4", "Image3", "Image7"}) {
      auto* button = view.findChild<QToolButton*>(QString::fromLatin1(name));
      QVERIFY(button != nullptr);
      const QImage image = button->icon().pixmap(QSize(120, 90)).toImage();
      int lime = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          // Counts pixels close to pure lime, such as (0, 255, 0); blended edge pixels with more
          // red or blue are left out.
          lime += pixel.green() > 200 && pixel.red() < 80 && pixel.blue() < 80 ? 1 : 0;
        }
      }
      // The name is the failure message, so it tells which thumbnail failed.
      QVERIFY2(lime > 20, name);
    }
  }
};

QTEST_MAIN(TGRSELViewTest)
#include "TGRSELViewTest.moc"
