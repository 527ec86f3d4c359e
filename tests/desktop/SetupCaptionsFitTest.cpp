// The setup, logo and formula windows keep the fixed sizes of their design while the program's
// style pads every button; under that style no caption of a button, check box or radio button
// may be cut off by the box it stands in.
#include <QAbstractButton>
#include <QApplication>
#include <QStringList>
#include <QTest>

#include "core/formulas/TFM.h"
#include "core/formulas/TFM2.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TCLG.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "desktop/formulas/TFM2View.h"
#include "desktop/formulas/TFMView.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/setup/TCLGView.h"
#include "desktop/setup/TMULTIPView.h"
#include "desktop/shell/ShellStyle.h"
#include "support/FakePlatform.h"

using namespace fvx;

class SetupCaptionsFitTest : public QObject {
  Q_OBJECT

 private:
  test::FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  ImagePictureBox picture;

  // Every captioned button of the window, on every page, that is narrower than its caption needs.
  static QStringList CutCaptions(QWidget& window) {
    window.show();
    QStringList cut;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty() || button->inherits("QToolButton")) continue;
      button->ensurePolished();
      if (button->sizeHint().width() > button->width()) {
        cut << QStringLiteral("\"%1\" needs %2 pixels, has %3")
                   .arg(button->text())
                   .arg(button->sizeHint().width())
                   .arg(button->width());
      }
    }
    return cut;
  }

 private slots:
  void initTestCase() {
    ApplyShellStyle(*qApp);
    RegisterParameters(parameters, state, fake.platform);
  }

  void captionsFitTheirBoxes_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("company logo") << QStringLiteral("TCLG");
    QTest::newRow("program setup") << QStringLiteral("TMULTIP");
    QTest::newRow("formulas, English units") << QStringLiteral("TFM");
    QTest::newRow("formulas, metric units") << QStringLiteral("TFM2");
  }
  void captionsFitTheirBoxes() {
    QFETCH(QString, window);
    QStringList cut;
    if (window == QLatin1String("TCLG")) {
      TCLG model(state, fake.platform, picture);
      TCLGView view(model, picture);
      cut = CutCaptions(view);
    } else if (window == QLatin1String("TMULTIP")) {
      TMULTIP model(state, parameters, fake.platform);
      model.Load_OPT2();
      TMULTIPView view(model);
      cut = CutCaptions(view);
    } else if (window == QLatin1String("TFM")) {
      TFM model(state, fake.platform);
      TFMView view(model);
      cut = CutCaptions(view);
    } else {
      TFM2 model(state, fake.platform);
      TFM2View view(model);
      cut = CutCaptions(view);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(SetupCaptionsFitTest)
#include "SetupCaptionsFitTest.moc"
