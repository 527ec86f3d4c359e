// The wizard window over its model: typed and left fields, the key filter, a refused page change,
// the method buttons opening the overview, the customer note and the layout of the result rows;
// under the program's style no text of the first three pages is cut off or covered.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "FindWidget.h"
#include "WaysOfEntering.h"
#include "core/analysis/TFANFORM.h"
#include "core/format/NumberFormat.h"
#include "core/parameters/ParameterEntry.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportOutput.h"
#include "core/report/TCALCREP.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "desktop/analysis/TFANFORMView.h"
#include "desktop/report/ReportPage.h"
#include "desktop/shell/ShellStyle.h"
#include "support/FakePlatform.h"

using namespace fvx;

// Stands in for the printer and the export when the report page is attached. Export answers
// success and writes nothing.
struct SilentOutput : ReportOutput {
  bool Export(ExportFormat, const PreparedReport&, const std::string&) override { return true; }
  void Preview(const PreparedReport&) override {}
  void Print(const PreparedReport&) override {}
};

// The program's models on an empty settings store, a fan project, and the wizard window shown.
struct Wizard {
  // The order matters: the parameters are registered before the setup loads its options into them,
  // and the application is chosen before the wizard's model is built. The view comes last because
  // it is made from the model.
  Wizard() {
    RegisterParameters(parameters, state, fake.platform);
    setup = std::make_unique<TMULTIP>(state, parameters, fake.platform);
    setup->Load_OPT2();
    state.ApplicationCode = ApplicationCode::Fan;
    model = std::make_unique<TFANFORM>(state, parameters, *setup, fake.platform);
    view = std::make_unique<TFANFORMView>(*model, state, fake.platform);
  }
  // Fields are checked when they lose the focus, and the focus moves only in an active window, so
  // the tests wait here until the window is active before they type.
  void Show() {
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
  }
  template <typename Widget>
  Widget* Find(const char* name) {
    return FindWidget<Widget>(*view, QString::fromLatin1(name));
  }
  QString Text(const char* name) { return Find<QLabel>(name)->text(); }
  QTabWidget* Tabs() { return Find<QTabWidget>("PageControl1"); }
  // Types into a field and leaves it by giving the focus to another one.
  void TypeAndLeave(const char* name, const QString& text) {
    QLineEdit* field = Find<QLineEdit>(name);
    field->setFocus();
    // With the old text selected, the first accepted key replaces it instead of being added to its
    // end.
    field->selectAll();
    QTest::keyClicks(field, text);
    // A101 is where the focus lands, except when A101 is the field being left: focusing it again
    // would not leave it, and its value would stay unchecked.
    Find<QLineEdit>(qstrcmp(name, "A101") == 0 ? "A102" : "A101")->setFocus();
  }
  int ErrorBoxes() const {
    int count = 0;
    // The comparison counts as 1 or 0, so information boxes in the same list add nothing.
    for (const auto& message : fake.dialogs.messages) count += message.kind == MessageKind::Error;
    return count;
  }

  // Members are destroyed from the last to the first, so the view goes before its model, the model
  // before the setup, and these before the table, state and platform they were given. A new member
  // that refers to another belongs below it.
  test::FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  std::unique_ptr<TMULTIP> setup;
  std::unique_ptr<TFANFORM> model;
  std::unique_ptr<TFANFORMView> view;
};

// Where a widget shows something, in the coordinates of `page`: a label only where its text
// stands, any other widget in its whole box.
QRect ShownPart(QWidget* widget, QWidget* page) {
  QRect part = widget->rect();
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A label's box is often far wider than its text, and two boxes may overlap without harm. A
    // text 50 wide, aligned right in a box of 200, counts as the last 50 pixels. The hint is
    // limited to the box, because what goes beyond it is reported as cut off instead.
    part = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), label->sizeHint().boundedTo(label->size()), part);
  }
  return part.translated(widget->mapTo(page, QPoint(0, 0)));
}

// A text of the page that its own box cuts, or that another widget of the page covers.
QStringList HiddenTexts(QWidget* page) {
  // Collects the visible widgets that have no visible child. A container always overlaps what it
  // holds, so it would be reported with each of its children.
  QList<QWidget*> shown;
  for (QWidget* widget : page->findChildren<QWidget*>()) {
    // Hidden children are passed over: a frame whose children are all hidden counts as a leaf and
    // may still cover a text.
    const bool leaf = std::none_of(widget->children().begin(), widget->children().end(), [](QObject* child) {
      return child->isWidgetType() && static_cast<QWidget*>(child)->isVisible();
    });
    if (widget->isVisible() && leaf) shown << widget;
  }
  QStringList hidden;
  for (QWidget* widget : shown) {
    auto* label = qobject_cast<QLabel*>(widget);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    // Texts are looked for in labels and buttons. Other widgets, such as input fields, get an
    // empty text here and are skipped, but they still take part below as something that may cover
    // a text.
    const QString text = label != nullptr ? label->text() : button != nullptr ? button->text() : QString();
    if (text.isEmpty()) continue;
    // The style and its fonts may not be applied yet, and the size hint depends on them.
    widget->ensurePolished();
    const QSize needed = widget->sizeHint();
    if (needed.width() > widget->width() || needed.height() > widget->height()) {
      hidden << QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                    .arg(text)
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(widget->width())
                    .arg(widget->height());
    }
    // Each text is compared with the other leaves. Where two texts meet, both are reported, once
    // from each side, which helps to name the pair.
    for (QWidget* other : shown) {
      if (other != widget && ShownPart(widget, page).intersects(ShownPart(other, page))) {
        // The form of arg() with several strings fills the places in one pass, so a percent sign
        // with a digit inside the text is not taken for a place.
        hidden << QStringLiteral("\"%1\" meets %2 %3")
                      .arg(text, other->objectName(), QString::fromLatin1(other->metaObject()->className()));
      }
    }
  }
  return hidden;
}

// Each test makes a Wizard of its own, so state, parameters and recorded messages start fresh
// without an init(). The usual course is to set state and parameters, show the wizard, turn to a
// page, type or click, and then read the widgets, the model or the fakes. What is set before
// Show() plays the part of a loaded project.
class TFANFORMViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests and styles the whole application, so the measured sizes are those
  // the user gets and not those of the platform's default style.
  void initTestCase() { ApplyShellStyle(*qApp); }

  // A row names a page and a variant; the test turns the variant into state and parameters before
  // the wizard is shown. An empty variant is the plain fan project.
  void noTextIsCutOffOrCovered_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("variant");
    QTest::newRow("customer information") << 0 << QString();
    QTest::newRow("customer information, with the note") << 0 << QStringLiteral("note");
    QTest::newRow("system data") << 1 << QString();
    QTest::newRow("system data, duty total wrong") << 1 << QStringLiteral("duty");
    QTest::newRow("energy estimation") << 2 << QString();
    QTest::newRow("energy estimation, pump in kW with both custom methods") << 2 << QStringLiteral("custom");
    QTest::newRow("system data, pump with a static head") << 1 << QStringLiteral("static");
    QTest::newRow("energy estimation, with the static head line") << 2 << QStringLiteral("static");
    QTest::newRow("system data, installed control and a life") << 1 << QStringLiteral("life");
    QTest::newRow("energy estimation, five rows, the installed mark and the life line") << 2 << QStringLiteral("life");
  }
  void noTextIsCutOffOrCovered() {
    QFETCH(int, page);
    QFETCH(QString, variant);
    Wizard wizard;
    // The note stands on the first page when the customer information is switched off, so this one
    // variant turns it off.
    wizard.state.ShowCustomerInfo = variant != QLatin1String("note");
    if (variant == QLatin1String("custom")) {
      wizard.state.ApplicationCode = ApplicationCode::Pump;
      wizard.state.PowerUnitsKW = true;
      wizard.state.Custom1Selected = wizard.state.Custom2Selected = true;
    }
    if (variant == QLatin1String("static")) {
      wizard.state.ApplicationCode = ApplicationCode::Pump;
      // Entry 79 belongs to the field A179, the static share. It is set before Show(), as a loaded
      // project would have it, and 90 is the largest share the field takes.
      wizard.parameters.Entry(79)->value = 90;
    }
    if (variant == QLatin1String("life")) {
      wizard.state.Custom1Selected = wizard.state.Custom2Selected = true;
      wizard.state.CustomTitle1Text = "Two-speed Motor";
      wizard.state.CustomTitle2Text = "Eddy Current Coupling";
      // The value is the position in the list of installed controls: 0 is "Not given", 1 is no
      // speed control and 2 the damper.
      wizard.parameters.Entry(83)->value = 2;  // the outlet damper
      // The life, the discount rate and the price rise stand at their largest values here, 40, 30
      // and 20, for a line with two digits in each place.
      wizard.parameters.Entry(84)->value = 40;
      wizard.parameters.Entry(85)->value = 30;
      wizard.parameters.Entry(86)->value = 20;
    }
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(page);
    // This variant needs a field to be left on the visible page, so it comes after the page change
    // and not with the others above. Taking the first duty step down to 0 moves the total away
    // from 100.
    if (variant == QLatin1String("duty")) wizard.TypeAndLeave("A110", QStringLiteral("0"));
    // Checks that the extra text of the variant really stands on the page; without this, a hidden
    // warning would let the search for cut texts succeed for the wrong reason.
    QVERIFY(wizard.Find<QLabel>("LabelMustEqual100")->isVisible() == (variant == QLatin1String("duty")));
    if (page == 2) QCOMPARE(wizard.Find<QLabel>("StaticShareNote")->isVisible(), variant == QLatin1String("static"));
    if (page == 2) QCOMPARE(wizard.Find<QLabel>("LifeNote")->isVisible(), variant == QLatin1String("life"));
    const QStringList hidden = HiddenTexts(wizard.Tabs()->currentWidget());
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
  }

  void showsTheProjectOnEveryPage() {
    Wizard wizard;
    wizard.Show();
    // The "[*]" is Qt's place for the mark of unsaved changes. windowTitle() returns it as it was
    // set, whether or not the mark is shown.
    QCOMPARE(wizard.view->windowTitle(),
             QStringLiteral("Brennivaldatronics Ferravix, Active Project: Fan Application[*]"));
    QVERIFY(!wizard.view->isWindowModified());
    QCOMPARE(wizard.Tabs()->count(), 5);
    QCOMPARE(wizard.Tabs()->tabText(1), QStringLiteral("System Data"));
    QCOMPARE(wizard.Tabs()->currentIndex(), 0);
    QCOMPARE(wizard.Find<QLineEdit>("A105")->text(), QStringLiteral("150.0"));
    QCOMPARE(wizard.Text("Power_Label"), QStringLiteral("HP"));
    QCOMPARE(wizard.Text("CompanyIncentiveLabel"), QStringLiteral("$/HP"));
    QCOMPARE(wizard.Text("DRIVEEFF"), QStringLiteral("97.00"));
    QVERIFY(!wizard.Find<QLineEdit>("A107")->isVisibleTo(wizard.view.get()));
    QCOMPARE(wizard.Find<QLineEdit>("A105")->maxLength(), 8);
    QCOMPARE(wizard.Text("Label50"), QStringLiteral("100%"));
    QCOMPARE(wizard.Find<QPushButton>("LINE1")->text(), QStringLiteral("Variable Speed Drive"));
    QCOMPARE(wizard.Text("VALUE1"), QStringLiteral("$ 80,406"));
    QCOMPARE(wizard.Find<QPushButton>("ContinueStep1")->text(), QStringLiteral("&Continue"));
    QCOMPARE(wizard.Find<QPushButton>("GoBackStep1")->toolTip(), QStringLiteral("GO back to the main menu"));
  }

  void typedValuesAreCheckedWhenTheFieldIsLeft_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("modified");  // the value shown differs from the project's
    QTest::addColumn<QString>("note");
    const QString none;
    // The value goes from 24 to 30 and is corrected back to 24, so it beeps and leaves a note, yet
    // the project counts as unchanged.
    QTest::newRow("hours above 24, corrected to the project's 24")
        << "A101"
        << "30"
        << "24" << 1 << false << "The value 30 is above the largest value allowed, 24, and was changed to it.";
    QTest::newRow("hours below 1") << "A101"
                                   << "0"
                                   << "1" << 1 << true
                                   << "The value 0 is below the smallest value allowed, 1, and was changed to it.";
    // The smallest value allowed is itself accepted, without a beep; the next row goes just below
    // it.
    QTest::newRow("motor power in range") << "A105"
                                          << "0.2"
                                          << "0.2" << 0 << true << none;
    QTest::newRow("motor power below the minimum")
        << "A105"
        << "0.1"
        << "0.2" << 1 << true << "The value 0.1 is below the smallest value allowed, 0.2, and was changed to it.";
    QTest::newRow("price gets two decimals") << "A104"
                                             << "12.5"
                                             << "12.50" << 0 << true << none;
    // "10" and "10.00" are the same number, so the new formatting alone does not mark the project
    // as changed.
    QTest::newRow("the project's price, typed shorter") << "A104"
                                                        << "10"
                                                        << "10.00" << 0 << false << none;
    // Refused keys are dropped one by one and the others stay: of "-9a0b00" the digits 9, 0, 0, 0
    // remain, shown as 9,000.
    QTest::newRow("letters and minus are refused") << "A109"
                                                   << "-9a0b00"
                                                   << "9,000" << 0 << true << none;
    // Six keys are typed but seven characters shown, since the separator is added when the field
    // is left.
    QTest::newRow("VFD cost grouped beyond the typing limit") << "A109"
                                                              << "150000"
                                                              << "150,000" << 0 << true << none;
    QTest::newRow("static share above 90")
        << "A179"
        << "95"
        << "90" << 1 << true << "The value 95 is above the largest value allowed, 90, and was changed to it.";
    QTest::newRow("static share, letters refused") << "A179"
                                                   << "3x0"
                                                   << "30" << 0 << true << none;
    // The field stands at 0 until a shut-off head is given; for a given one the smallest value is
    // 105, so 60 rises to it.
    QTest::newRow("shut-off head below a pump's")
        << "A182"
        << "60"
        << "105" << 1 << true << "The value 60 is below the smallest value allowed, 105, and was changed to it.";
    QTest::newRow("minimum speed, letters refused") << "A181"
                                                    << "2a5"
                                                    << "25" << 0 << true << none;
    QTest::newRow("drive life above 40")
        << "A184"
        << "50"
        << "40" << 1 << true << "The value 50 is above the largest value allowed, 40, and was changed to it.";
    QTest::newRow("discount rate gets one decimal") << "A185"
                                                    << "8"
                                                    << "8.0" << 0 << true << none;
    QTest::newRow("discount rate above 30")
        << "A185"
        << "31.5"
        << "30.0" << 1 << true << "The value 31.5 is above the largest value allowed, 30.0, and was changed to it.";
    QTest::newRow("price rise above 20")
        << "A186"
        << "25"
        << "20.0" << 1 << true << "The value 25 is above the largest value allowed, 20.0, and was changed to it.";
    QTest::newRow("price rise, minus refused") << "A186"
                                               << "-2.5"
                                               << "2.5" << 0 << true << none;
  }
  void typedValuesAreCheckedWhenTheFieldIsLeft() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(bool, modified);
    QFETCH(QString, note);
    Wizard wizard;
    wizard.Show();
    // The fields are on this page, and a field on a hidden page cannot take the focus.
    wizard.Tabs()->setCurrentIndex(1);
    wizard.TypeAndLeave(field.toLatin1().constData(), typed);
    QCOMPARE(wizard.Find<QLineEdit>(field.toLatin1().constData())->text(), shown);
    QCOMPARE(wizard.fake.dialogs.beeps, beeps);
    // A corrected value is told by the beep and the note under the fields, without a box that
    // would interrupt the typing.
    QVERIFY(wizard.fake.dialogs.messages.empty());
    QCOMPARE(wizard.state.ProjectModified, modified);
    QCOMPARE(wizard.view->isWindowModified(), modified);
    QCOMPARE(wizard.Text("LimitNote"), note);
    // The note can be long, so the page is searched again for cut or covered texts with the note
    // in place.
    const QStringList hidden = HiddenTexts(wizard.Tabs()->currentWidget());
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QStringLiteral("; "))));
  }

  // Tabbing through every field of System Data changes no value, so it marks nothing.
  void tabbingThroughTheFieldsMarksNothing() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    wizard.Find<QLineEdit>("A101")->setFocus();
    // The focus is looked up again for each key, because the key before has moved it to another
    // widget.
    for (int field = 0; field < 25; ++field) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    wizard.view->hide();  // storing the fields changes nothing either
    QVERIFY(!wizard.state.ProjectModified);
  }

  // Typed and not left: the save checks the value first, as leaving the field would.
  void saveAndHelpKeysWorkInTheWizard() {
    Wizard wizard;
    wizard.Show();
    int saves = 0;
    // Counts the calls in place of saving, so no file is written.
    wizard.model->SaveProject = [&saves] { ++saves; };
    wizard.Tabs()->setCurrentIndex(1);
    QLineEdit* hours = wizard.Find<QLineEdit>("A101");
    hours->setFocus();
    hours->selectAll();
    QTest::keyClicks(hours, QStringLiteral("30"));
    // Ctrl+S is sent while the field still has the focus, so no change of focus has checked the 30
    // yet. The field and the parameter both have to hold 24 afterwards, or the project would be
    // saved with another value than the one shown.
    QTest::keyClick(hours, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saves, 1);
    QCOMPARE(hours->text(), QStringLiteral("24"));
    QCOMPARE(wizard.parameters.Entry(1)->value, 24.0f);
    // The check before saving may not cost the user their place: the cursor stays in the field.
    QVERIFY(hours->hasFocus());

    const struct {
      int page;
      const char* topic;
    } pages[] = {{0, "STEP1"}, {1, "STEP2"}, {2, "STEP4"}, {3, "STEP5"}, {4, "STEP6"}};
    for (const auto& page : pages) {
      wizard.Tabs()->setCurrentIndex(page.page);
      // Cleared for each page, so the comparison sees exactly the one topic that F1 asked for.
      wizard.fake.help.topics.clear();
      QTest::keyClick(wizard.view.get(), Qt::Key_F1);
      QCOMPARE(wizard.fake.help.topics, std::vector<std::string>{page.topic});
    }
  }

  // The wizard has no default button: Enter in a field leaves it for the next one, as Tab does.
  void enterMovesToTheNextField() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    QLineEdit* hours = wizard.Find<QLineEdit>("A101");
    hours->setFocus();
    hours->selectAll();
    QTest::keyClicks(hours, QStringLiteral("30"));
    QTest::keyClick(hours, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), wizard.Find<QWidget>("A102"));
    QCOMPARE(hours->text(), QStringLiteral("24"));
    QCOMPARE(wizard.fake.dialogs.beeps, 1);
    // Qt reports the Enter of the number pad as another key than Return, so both are tried, one
    // field after the other.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), wizard.Find<QWidget>("A103"));
    QVERIFY(wizard.view->isVisible());
  }

  // A field's maximum length stops typing only: what the program puts in is shown whole.
  void everyNumberFieldShowsItsLargestValueWhole() {
    Wizard wizard;
    std::vector<int> numbers{73, 75, 79};
    for (int number = 1; number <= 19; ++number) numbers.push_back(number);
    for (int number : numbers) {
      ParameterEntry* entry = wizard.parameters.Entry(number);
      // Put in straight through the table and before Show(), as a loaded project would do it, so
      // the typing limit of the fields plays no part.
      entry->value = entry->maximum;
    }
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    for (int number : numbers) {
      const ParameterEntry* entry = wizard.parameters.Entry(number);
      // The field's name is "A1" and the list number in two digits: 9 gives A109 and 79 gives
      // A179.
      const QByteArray name = QStringLiteral("A1%1").arg(entry->listNumber, 2, 10, QLatin1Char('0')).toLatin1();
      const QString expected = QString::fromStdString(FormatGrouped(wizard.state, entry->Decimals(), entry->maximum));
      QCOMPARE(wizard.Find<QLineEdit>(name.constData())->text(), expected);
    }
    // The loop takes its expected texts from the formatting function; these two written-out values
    // also pin down the grouping and the decimals.
    QCOMPARE(wizard.Find<QLineEdit>("A109")->text(), QStringLiteral("1,000,000"));
    QCOMPARE(wizard.Find<QLineEdit>("A105")->text(), QStringLiteral("5,000.0"));
  }

  void everyNumberFieldTakesItsLargestValueTyped_data() { AddWaysOfEntering(); }
  // The largest value of every field, typed or pasted, is shown whole and is what the
  // estimation computes with; the duty cycle then totals 100 with the first step's 100 %.
  void everyNumberFieldTakesItsLargestValueTyped() {
    QFETCH(QString, way);
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    std::vector<int> numbers{79};
    for (int number = 1; number <= 19; ++number) {
      if (number != 7) numbers.push_back(number);  // the drive's efficiency comes from the setup
    }
    for (int number : numbers) {
      const ParameterEntry* entry = wizard.parameters.Entry(number);
      const QByteArray name = QStringLiteral("A1%1").arg(entry->listNumber, 2, 10, QLatin1Char('0')).toLatin1();
      const QString grouped = QString::fromStdString(FormatGrouped(wizard.state, entry->Decimals(), entry->maximum));
      QLineEdit* field = wizard.Find<QLineEdit>(name.constData());
      field->setFocus();
      field->selectAll();
      if (IsPasted(way)) {
        field->insert(grouped);  // what a paste hands the field
      } else {
        // The keys depend on the row's way of entering, while the text expected after leaving the
        // field stays the grouped one.
        QTest::keyClicks(field, KeysTyped(way, grouped));
      }
      // Leaves the field for another one, which for the first parameter has to be A102, since A101
      // is the field being tested.
      wizard.Find<QLineEdit>(number == 1 ? "A102" : "A101")->setFocus();
      QCOMPARE(field->text(), grouped);
      // Parameters 11 to 19 are the duty steps after the first. Each goes back to 0 once its
      // largest value was seen, so that only the 100 in A110 remains and the total lets the wizard
      // go on to the next page.
      if (number > 10 && number <= 19) wizard.TypeAndLeave(name.constData(), QStringLiteral("0"));
    }
    QCOMPARE(wizard.fake.dialogs.beeps, 0);
    QTest::mouseClick(wizard.Find<QPushButton>("ContinueStep2"), Qt::LeftButton);
    QCOMPARE(wizard.Tabs()->currentIndex(), 2);
    const Estimate& e = wizard.model->Computed();
    // 24 x 7 x 52 is 8736, a day short of a year; the estimation is expected to count 24 x 365 =
    // 8760 here.
    QCOMPARE(e.annualHours, 8760);  // 24 hours, 7 days and 52 weeks make a whole year
    QCOMPARE(e.energyPrice, 1.0);   // 100 cents
    QCOMPARE(e.motorPower, 5000.0);
    QCOMPARE(e.motorEfficiency, 1.0);  // 100 %
    QCOMPARE(e.incentiveRate, 100.0);
    QCOMPARE(e.vfdCost, 1000000.0);
    QCOMPARE(e.staticShare, 90.0);
  }

  // Shortening a long shown value and typing its last digit again gives the value back.
  void aLongValueCanBeEditedBackToItself() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    wizard.TypeAndLeave("A109", QStringLiteral("150000"));
    QLineEdit* field = wizard.Find<QLineEdit>("A109");
    field->setFocus();
    // Moves the cursor to the end without selecting, so that Backspace takes one character and not
    // the whole text.
    field->end(false);
    // From "150,000" this leaves "150,00", and the 0 typed next makes seven characters again. The
    // typing limit may not refuse that last digit although the grouped text is longer than six.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("0"));
    QCOMPARE(field->text(), QStringLiteral("150,000"));
    wizard.Find<QLineEdit>("A101")->setFocus();
    QCOMPARE(field->text(), QStringLiteral("150,000"));
    QCOMPARE(QString::fromStdString(wizard.model->A109.text), QStringLiteral("150,000"));
  }

  // The static share sits below the incentive, captioned for the application, with its hint;
  // what is typed there reaches the estimation page's line.
  // "Installed now :" lists "Not given" and the methods the application compares, named as the
  // estimation page names them; the choice and the life typed reach the page (the marked row, the
  // line under the savings) and the parameters the project is saved from.
  void theInstalledControlAndTheLifeReachThePageAndTheProject() {
    Wizard wizard;
    // With the first custom method selected and the second not, the list below ends after its
    // title and has five lines.
    wizard.state.Custom1Selected = true;
    wizard.state.CustomTitle1Text = "Two-speed Motor";
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    auto* installed = wizard.Find<QComboBox>("A183");
    QCOMPARE(wizard.Text("InstalledLabel"), QStringLiteral("Installed now :"));
    QStringList items;
    for (int i = 0; i < installed->count(); ++i) items << installed->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("Not given"), QStringLiteral("No Speed Control"),
                                 QStringLiteral("Outlet Damper Control"), QStringLiteral("Inlet Vane Control"),
                                 QStringLiteral("Two-speed Motor")}));
    QCOMPARE(installed->currentIndex(), 0);
    QCOMPARE(wizard.Find<QLineEdit>("A184")->text(), QStringLiteral("0"));
    QCOMPARE(wizard.Find<QLineEdit>("A185")->text(), QStringLiteral("0.0"));
    installed->setCurrentIndex(3);
    // Setting the index from code does not send activated(), which Qt keeps for a choice by the
    // user, so the test sends it itself.
    emit installed->activated(3);
    QVERIFY(wizard.state.ProjectModified);
    wizard.TypeAndLeave("A184", QStringLiteral("10"));
    wizard.TypeAndLeave("A185", QStringLiteral("8"));
    QTest::mouseClick(wizard.Find<QPushButton>("ContinueStep2"), Qt::LeftButton);
    QCOMPARE(wizard.Tabs()->currentIndex(), 2);
    // The mark is added to the method's own name on the results page, in the row that shows this
    // method.
    QCOMPARE(wizard.Text("CONTROL3"), QStringLiteral("Inlet Vane Control (installed now)"));
    QLabel* life = wizard.Find<QLabel>("LifeNote");
    QVERIFY(life->isVisible());
    QVERIFY(life->text().startsWith(QStringLiteral("Over 10 years at 8.0 %, against Inlet Vane Control: ")));
    QVERIFY(life->geometry().bottom() < wizard.Find<QLabel>("CO2LABELMAIN")->geometry().top());
    // Moves what stands in the fields into the parameters, from which the project is saved; the
    // three values are read after it.
    wizard.model->set_fields(1);
    // 3 is the position of "Inlet Vane Control" in the list above, counted from "Not given" at 0.
    QCOMPARE(wizard.parameters.Entry(83)->value, 3.0f);
    QCOMPARE(wizard.parameters.Entry(84)->value, 10.0f);
    QCOMPARE(wizard.parameters.Entry(85)->value, 8.0f);
  }

  void theStaticShareRowSitsBelowTheOthersAndReachesTheResults() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    QLineEdit* field = wizard.Find<QLineEdit>("A179");
    QLabel* caption = wizard.Find<QLabel>("StaticShareLabel");
    QCOMPARE(caption->text(), QStringLiteral("Static Pressure :"));
    QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(field->maxLength(), 6);
    const QString hint = QStringLiteral(
        "Share of the design head (pressure) that does not fall with flow: "
        "lift, back-pressure or a pressure set-point");
    QCOMPARE(field->toolTip(), hint);
    QCOMPARE(caption->toolTip(), hint);
    // The top edge has to lie below the bottom edge of each field named here, so the new row
    // neither overlaps the others nor slips between them.
    for (const char* above : {"A101", "A105", "A109", "Incentive01", "Incentive02"}) {
      QVERIFY2(field->geometry().top() > wizard.Find<QWidget>(above)->geometry().bottom(), above);
    }
    QCOMPARE(wizard.Find<QLineEdit>("A101")->geometry().top(), 44);  // the rows above keep their places
    // The rows stand 30 pixels apart and start at 44, so the ninth one begins at 284.
    QCOMPARE(wizard.Find<QLineEdit>("A109")->geometry().top(), 44 + 8 * 30);
    wizard.TypeAndLeave("A179", QStringLiteral("30"));
    QTest::mouseClick(wizard.Find<QPushButton>("ContinueStep2"), Qt::LeftButton);
    QCOMPARE(wizard.Tabs()->currentIndex(), 2);
    QLabel* note = wizard.Find<QLabel>("StaticShareNote");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("VFD figures include a static pressure of 30 %"));
  }

  // The other terms of the real system follow the static share, each with its caption and the
  // hint of what to enter; what is typed there reaches the estimation page's line and warnings,
  // which stand whole beside the cost list.
  void theRealSystemRowsFollowTheStaticShareAndReachTheResults() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    const struct {
      const char* field;
      const char* caption;
      const char* text;
      const char* value;
      const char* hintSays;
    } rows[] = {
        {"A180", "MotorLoadLabel", "Motor Load :", "100", "power reading"},
        {"A181", "MinimumSpeedLabel", "Minimum Speed :", "0", "drive set-up"},
        {"A182", "ShutoffHeadLabel", "Shut-off Pressure :", "0", "typically 110-130 %"},
    };
    // Carries the lower edge of the row before through the loop, so each row is held against its
    // direct neighbour; after the loop it is the edge that the note has to stay below.
    int above = wizard.Find<QLineEdit>("A179")->geometry().bottom();
    for (const auto& row : rows) {
      QLineEdit* field = wizard.Find<QLineEdit>(row.field);
      QLabel* caption = wizard.Find<QLabel>(row.caption);
      QCOMPARE(caption->text(), QString::fromLatin1(row.text));
      QCOMPARE(field->text(), QString::fromLatin1(row.value));
      QVERIFY2(field->toolTip().contains(QString::fromLatin1(row.hintSays)), row.field);
      QCOMPARE(caption->toolTip(), field->toolTip());
      QVERIFY2(field->geometry().top() > above, row.field);
      above = field->geometry().bottom();
    }
    QVERIFY(wizard.Find<QLabel>("LimitNote")->geometry().top() > above);
    QVERIFY(wizard.Find<QLabel>("LimitNote")->geometry().bottom() <
            wizard.Find<QPushButton>("ContinueStep2")->geometry().top());
    wizard.TypeAndLeave("A179", QStringLiteral("40"));
    // These values differ from the ones the fields start with, 100, 0 and 0, so each of them adds
    // its part to the sentence expected below.
    wizard.TypeAndLeave("A180", QStringLiteral("80"));
    wizard.TypeAndLeave("A181", QStringLiteral("25"));
    wizard.TypeAndLeave("A182", QStringLiteral("125"));
    QTest::mouseClick(wizard.Find<QPushButton>("ContinueStep2"), Qt::LeftButton);
    QCOMPARE(wizard.Tabs()->currentIndex(), 2);
    QLabel* note = wizard.Find<QLabel>("StaticShareNote");
    QCOMPARE(note->text(),
             QStringLiteral("VFD figures include a static pressure of 40 %, a shut-off pressure of 125 %, "
                            "a minimum speed of 25 % and a motor load of 80 %"));
    QLabel* warnings = wizard.Find<QLabel>("SystemWarningsNote");
    QVERIFY(warnings->isVisible());
    // At 20 % flow the pressure needed is 0.4 + 0.6 x 0.04 = 0.424. With the shut-off pressure of
    // 125 %, 1.25 n² - 0.25 x 0.04 = 0.424 gives n = 0.589, and 0.20 / 0.589 = 0.34.
    QVERIFY(warnings->text().startsWith(QStringLiteral("At 20 % flow the fan runs at 34 %")));
    // Both labels wrap, so what counts is the height their text needs at the width they have; more
    // than their own height would cut off the last line.
    for (QLabel* label : {note, warnings}) {
      QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
    }
  }

  void pastedTextObeysTheKeyFilter() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    QLineEdit* field = wizard.Find<QLineEdit>("A109");
    field->setFocus();
    field->selectAll();
    field->insert(QStringLiteral("-9a000"));  // what a paste hands the field
    // A paste with a wrong character is refused as a whole and the old value stays, unlike typing,
    // where the wrong keys alone are dropped.
    QCOMPARE(field->text(), QStringLiteral("12,000"));
    field->selectAll();
    field->insert(QStringLiteral("9000"));
    // An accepted paste stands as it came; the separator is added when the field is left.
    QCOMPARE(field->text(), QStringLiteral("9000"));
  }

  void aWrongDutyTotalKeepsTheUserOnSystemData() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(1);
    // The duty steps start with a total of 100, so 5 more in the last one makes the 105 shown.
    wizard.TypeAndLeave("A119", QStringLiteral("5"));
    QCOMPARE(wizard.Text("Label50"), QStringLiteral("105%"));
    QCOMPARE(wizard.Find<QLabel>("Label50")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(wizard.Find<QLabel>("LabelMustEqual100")->isVisibleTo(wizard.view.get()));
    // While the user is still on the page, the red total and the label are the whole warning; the
    // box comes when they try to leave.
    QCOMPARE(wizard.ErrorBoxes(), 0);

    // Left from a button, which runs nothing when the page hides it.
    wizard.Find<QPushButton>("Help")->setFocus();
    int pageBehindTheBox = -1;
    // Runs at the moment the box is shown and notes the page behind it. The wizard has to be on
    // System Data by then, not on the page that was asked for.
    wizard.fake.dialogs.onMessage = [&](const test::RecordedMessage&) {
      pageBehindTheBox = wizard.Tabs()->currentIndex();
    };
    wizard.Tabs()->setCurrentIndex(3);
    QCOMPARE(pageBehindTheBox, 1);
    QCOMPARE(wizard.Tabs()->currentIndex(), 1);
    QCOMPARE(wizard.ErrorBoxes(), 1);
    QVERIFY(wizard.fake.dialogs.messages.back().text.ends_with("currently equal: 105%"));

    // The button is a second way off the page and has to meet the same check, which brings the
    // second error box.
    QTest::mouseClick(wizard.Find<QPushButton>("ContinueStep2"), Qt::LeftButton);
    QCOMPARE(wizard.Tabs()->currentIndex(), 1);
    QCOMPARE(wizard.ErrorBoxes(), 2);

    QTest::mouseClick(wizard.Find<QPushButton>("BitBtn19"), Qt::LeftButton);  // the duty reset
    QCOMPARE(wizard.Text("Label50"), QStringLiteral("100%"));
    QTest::mouseClick(wizard.Find<QPushButton>("ContinueStep2"), Qt::LeftButton);
    QCOMPARE(wizard.Tabs()->currentIndex(), 2);
  }

  void aMethodButtonOpensTheOverviewOfItsMethod() {
    Wizard wizard;
    wizard.Show();
    // The overview is built on the wizard's own unit label and estimate, so it shows what the
    // wizard has computed and not figures of the test.
    TCALCREP overview(wizard.state, wizard.fake.platform, wizard.model->Power_Label, wizard.model->Computed());
    QString total;
    // Plays the part of the window when the model asks the platform to show it: fills the
    // overview, notes its total and answers as if it was cancelled.
    wizard.fake.windows.onShow[WindowId::TCALCREP] = [&] {
      overview.FormShow();
      total = QString::fromStdString(overview.TOTALCOST.text);
      return ModalResult::Cancel;
    };
    wizard.Tabs()->setCurrentIndex(2);
    QTest::mouseClick(wizard.Find<QPushButton>("LINE1"), Qt::LeftButton);  // the cheapest: the VFD
    // The wizard puts one space after the currency symbol and the overview two, so the spacing is
    // made equal before the amounts are compared.
    QCOMPARE(total, wizard.Text("VAL1").replace(QStringLiteral("$ "), QStringLiteral("$  ")));
    QCOMPARE(wizard.state.OverviewMethod, ControlMethod::Vfd);

    QTest::mouseClick(wizard.Find<QPushButton>("LINE4"), Qt::LeftButton);  // the dearest: no speed control
    QCOMPARE(wizard.fake.dialogs.messages.back().kind, MessageKind::Information);
    // Still the one window from the first click: for this method an information box appears in
    // place of the overview.
    QCOMPARE(wizard.fake.windows.shown.size(), std::size_t{1});
  }

  void theCustomerNoteFollowsTheSetting() {
    Wizard wizard;
    wizard.state.ShowCustomerInfo = false;
    wizard.Show();
    auto* note = wizard.Find<QLabel>("NOTE3");
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("here."));
    // The link ends the sentence on its line: "... to enable click here."
    auto* sentence = wizard.Find<QLabel>("NOTE2");
    const QPoint sentenceAt = sentence->mapTo(wizard.view.get(), QPoint(0, 0));
    const QPoint noteAt = note->mapTo(wizard.view.get(), QPoint(0, 0));
    QCOMPARE(noteAt.y(), sentenceAt.y());
    // The label's box may be wider than its text, so the end of the sentence is measured from its
    // font. The link has to begin there or at most 7 pixels further on.
    const int sentenceEnd = sentenceAt.x() + sentence->fontMetrics().horizontalAdvance(sentence->text());
    QVERIFY2(noteAt.x() >= sentenceEnd && noteAt.x() < sentenceEnd + 8,
             qPrintable(QString::number(noteAt.x() - sentenceEnd)));
    int page = -1;
    // Stands for the setup window: notes the page it was opened on, switches the setting on as the
    // user would, and answers OK. The wizard then has to take the note away without being shown
    // again.
    wizard.fake.windows.onShow[WindowId::TMULTIP] = [&] {
      page = wizard.setup->PageControl1.activePageIndex;
      wizard.state.ShowCustomerInfo = true;
      return ModalResult::Ok;
    };
    QTest::mouseClick(note, Qt::LeftButton);
    QCOMPARE(page, TMULTIP::PageReportLayout);
    QVERIFY(!note->isVisible());
    QVERIFY(!wizard.Find<QLabel>("NOTE2")->isVisible());
  }

  void customerTextsRefreshTheMainWindow() {
    Wizard wizard;
    int updates = 0;
    wizard.model->UpdateStatusBar = [&] { ++updates; };
    wizard.Show();
    QTest::keyClicks(wizard.Find<QLineEdit>("PROJECTNAME"), QStringLiteral("Hall"));
    // One update for each of the four letters typed: the main window follows the typing and does
    // not wait until the field is left. Showing the wizard may not add to the count.
    QCOMPARE(updates, 4);
    QCOMPARE(wizard.model->PROJECTNAME.text, std::string("Hall"));
    QVERIFY(wizard.state.ProjectModified);
  }

  // The project file keeps 60 characters of a customer text; the field takes no more, typed or pasted.
  void aCustomerTextTakesWhatTheProjectFileKeeps() {
    Wizard wizard;
    wizard.Show();
    QLineEdit* company = wizard.Find<QLineEdit>("Companyfor");
    company->setFocus();
    company->insert(QString(70, QLatin1Char('x')));
    // A paste that is too long is cut at 60 characters and not refused, and the model gets the
    // same shortened text.
    QCOMPARE(company->text(), QString(60, QLatin1Char('x')));
    QCOMPARE(wizard.model->Companyfor.text, std::string(60, 'x'));
    QTest::keyClicks(company, QStringLiteral("more"));
    QCOMPARE(wizard.model->Companyfor.text, std::string(60, 'x'));
  }

  void theResultPanelFollowsTheRowsShown() {
    Wizard wizard;
    wizard.Show();
    auto* panel = wizard.Find<QFrame>("ResultPanel");
    QCOMPARE(panel->height(), 80);
    QCOMPARE(wizard.Find<QLabel>("CO2LABELMAIN")->y(), 431);
    wizard.state.Custom1Selected = wizard.state.Custom2Selected = true;
    wizard.Tabs()->setCurrentIndex(2);
    // Two custom rows of 25 pixels each make the panel grow from 80 to 130, and the label below it
    // moves by the same 50, from 431 to 481.
    QCOMPARE(panel->height(), 130);
    QCOMPARE(wizard.Find<QLabel>("CO2LABELMAIN")->y(), 481);
    QVERIFY(wizard.Find<QLabel>("PAYBACKVALUE5")->isVisible());
    QVERIFY(wizard.Find<QPushButton>("LINECUSTOM2")->isVisible());
  }

  void closingStoresTheFields() {
    Wizard wizard;
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(4);
    // Put into the model without typing or leaving a field, so it is the closing of the wizard
    // that has to store it.
    wizard.model->A103.text = "40";
    QTest::mouseClick(wizard.Find<QPushButton>("BitBtn15"), Qt::LeftButton);
    QVERIFY(!wizard.view->isVisible());
    QCOMPARE(wizard.parameters.Entry(3)->value, 40.0f);
  }

  void theGraphsAndReportPagesShowTheirContent() {
    Wizard wizard;
    SilentOutput output;
    ReportActions actions(
        wizard.state, wizard.fake.platform, output, [] { return ReportSources{}; }, [] { return 0; });
    // Set before the wizard is shown, because the check box on the report page takes its state
    // from the project at that moment.
    wizard.parameters.Entry(75)->value = 1;
    wizard.view->SetReportContent(new ReportPage(actions, *wizard.model));
    wizard.Show();
    wizard.Tabs()->setCurrentIndex(3);
    QVERIFY(wizard.Find<QComboBox>("SelectionGraphType")->isVisible());
    auto* carbon = wizard.Find<QCheckBox>("CBFP_SELECT");
    // The check box belongs to the report page, so on the graphs page it exists but may not be
    // seen.
    QVERIFY(!carbon->isVisible());
    wizard.Tabs()->setCurrentIndex(4);
    QVERIFY(carbon->isVisible());
    QVERIFY(carbon->isChecked());  // shown from the project when the wizard is shown
    carbon->click();
    // A click reaches the model as the text "0", the same kind of value that the number fields
    // keep there.
    QCOMPARE(wizard.model->A175.text, std::string("0"));
    // The report page refers to the actions, which are declared after the wizard and so are
    // destroyed before it. Ending the view here lets it go while they still exist.
    wizard.view.reset();
  }
};

QTEST_MAIN(TFANFORMViewTest)
#include "TFANFORMViewTest.moc"
