// The program setup window over its model: size and title, the page buttons, the locked units
// and currency of an active project, OK against Cancel, the number-field filter and range check,
// opening on a page, and the logo button's answer.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

#include <memory>
#include <utility>
#include <vector>

#include "FindWidget.h"
#include "WaysOfEntering.h"
#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterEntry.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "desktop/setup/TMULTIPView.h"
#include "support/FakePlatform.h"

using namespace fvx;

// Works the setup window through its widgets and follows a value from the field to the model, the
// parameter table, the project state and the fake registry. init() builds that chain in order for
// a test or data row, with the settings loaded before the view exists. Leaving a number field
// filters and checks its value, while SelectBtn is what stores the settings; the other ways of
// closing must leave the stored values as they were. Several tests show the window a second time
// to see what a fresh opening reads back.
class TMULTIPViewTest : public QObject {
  Q_OBJECT

 private:
  // Qt calls init() before each test function and each data row, so these objects are replaced and
  // no setting leaks from one row to the next.
  std::unique_ptr<test::FakePlatform> fake;
  std::unique_ptr<ProjectState> state;
  std::unique_ptr<ParameterTable> parameters;
  std::unique_ptr<TMULTIP> model;
  std::unique_ptr<TMULTIPView> view;

  // The default type is enough for checks such as isHidden() or isEnabled(); callers name the real
  // class when they need its own methods.
  template <typename Widget = QWidget>
  Widget* Find(const char* name) {
    return FindWidget<Widget>(*view, QString::fromLatin1(name));
  }
  // Reads the fake registry directly, not through the model, so it shows what was really written.
  // "<missing>" keeps a value that was not stored apart from one stored as an empty string.
  QString Stored(const char* subKey, const char* name) {
    const auto value = fake->registry.ReadValue(std::string(SettingsKey) + "\\" + subKey, name);
    return value ? QString::fromStdString(*value) : QStringLiteral("<missing>");
  }
  int Page() { return Find<QTabWidget>("PageControl1")->currentIndex(); }
  // Sends a real mouse click, which a disabled button would ignore, unlike a direct call of its
  // handler.
  void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
  // Types into a number field as a user would, then leaves it with Tab.
  void Type(const char* name, const QString& keys) {
    auto* field = Find<QLineEdit>(name);
    view->activateWindow();  // Tab moves the focus of the active window only
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    field->setFocus();
    field->selectAll();
    // Clears the selected old value first, so that the field is empty even when the filter refuses
    // every key that follows.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
    // Tab takes the focus away, and leaving the field is what sets off its check and formatting.
    QTest::keyClick(field, Qt::Key_Tab);
  }

 private slots:
  void init() {
    fake = std::make_unique<test::FakePlatform>();
    state = std::make_unique<ProjectState>();
    parameters = std::make_unique<ParameterTable>();
    // The table is filled before the model is built on it, and Load_OPT2 runs before the view is
    // built, so both start from complete data.
    RegisterParameters(*parameters, *state, fake->platform);
    model = std::make_unique<TMULTIP>(*state, *parameters, fake->platform);
    model->Load_OPT2();
    view = std::make_unique<TMULTIPView>(*model);
  }
  // The view goes first, while the model it was built on still exists; the next init() replaces
  // the rest.
  void cleanup() { view.reset(); }

  void opensWithItsCaptionAndSize() {
    view->show();
    QCOMPARE(view->windowTitle(), QStringLiteral("Program Setup"));
    QCOMPARE(view->size(), QSize(690, 472));
    QCOMPARE(Find<QTabWidget>("PageControl1")->tabText(4), QStringLiteral("Report Layout"));
    QCOMPARE(Find<QLineEdit>("DE90")->text(), QStringLiteral("0.7683"));
    QCOMPARE(Find<QLineEdit>("CURRCUSTOM")->maxLength(), 3);
    QVERIFY(Find<QRadioButton>("HP")->isChecked());
    QVERIFY(Find<QRadioButton>("CUR002")->isChecked());
    QCOMPARE(Find<QLineEdit>("VFDE10")->text(), QStringLiteral("0.9700"));  // the drive's curve, all ten steps
  }

  void pageButtonsHideAtTheEnds() {
    view->show();
    QCOMPARE(Page(), 0);
    // isHidden() tells whether the button itself was hidden, whatever the state of its parents.
    QVERIFY(Find("GoBack_button")->isHidden());
    QVERIFY(!Find("NextButton")->isHidden());
    // The pages are numbered 0 to 4, so four clicks lead from the first to the last, where the
    // button disappears.
    for (int i = 0; i < 4; ++i) Click("NextButton");
    QCOMPARE(Page(), 4);
    QVERIFY(Find("NextButton")->isHidden());
    QVERIFY(!Find("GoBack_button")->isHidden());
    Click("GoBack_button");
    QCOMPARE(Page(), 3);
    // Changes the page by its tab and not by the buttons; the model's page index and the button
    // state have to follow this way too.
    Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    QCOMPARE(model->PageControl1.activePageIndex, 0);
    QVERIFY(Find("GoBack_button")->isHidden());
  }

  void unitsAndCurrencyLockWhileAProjectIsActive_data() {
    QTest::addColumn<bool>("active");
    QTest::newRow("project active") << true;
    QTest::newRow("no project") << false;
  }
  void unitsAndCurrencyLockWhileAProjectIsActive() {
    QFETCH(bool, active);
    // Set after the view was built and before it is shown, so the lock cannot be settled in the
    // view's constructor.
    state->ProjectActive = active;
    view->show();
    for (const char* name : {"PowerUnitsGroup", "CurrencyGroup"}) QCOMPARE(Find<QGroupBox>(name)->isEnabled(), !active);
    for (const char* name : {"KW", "HP", "CUR001", "CUR004", "CURRCUSTOM"}) QCOMPARE(Find(name)->isEnabled(), !active);
    // OK writes the units and currency in both rows: locked controls still hand over their values.
    Click("SelectBtn");
    QCOMPARE(Stored("PROGRAM", "PS"), QStringLiteral("0"));
    QCOMPARE(Stored("PROGRAM", "CS"), QStringLiteral("1"));
  }

  void okStoresAndEveryOtherCloseChangesNothing_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("result");
    QTest::addColumn<float>("parameter");
    QTest::newRow("OK") << QByteArray("SelectBtn") << QStringLiteral("0.5000") << int(QDialog::Accepted) << 0.5f;
    QTest::newRow("Cancel") << QByteArray("cancel_button") << QStringLiteral("0.1767") << int(QDialog::Rejected)
                            << 0.1767f;
    // An empty name stands for closing the window without a button. As with Cancel, the loaded
    // 0.1767 has to survive.
    QTest::newRow("close box") << QByteArray() << QStringLiteral("0.1767") << int(QDialog::Rejected) << 0.1767f;
  }
  void okStoresAndEveryOtherCloseChangesNothing() {
    QFETCH(QByteArray, button);
    QFETCH(QString, stored);
    QFETCH(int, result);
    QFETCH(float, parameter);
    view->show();
    // The field has to be on the current page, since a hidden widget cannot take the focus.
    Find<QTabWidget>("PageControl1")->setCurrentIndex(TMULTIP::PageEfficiency);
    Type("DE50", QStringLiteral("0.5"));
    Find<QCheckBox>("L3")->setChecked(true);
    if (button.isEmpty())
      view->close();
    else
      Click(button.constData());
    QVERIFY(!view->isVisible());
    QCOMPARE(view->result(), result);
    QCOMPARE(Stored("EFF", "DE50"), stored);
    QCOMPARE(Stored("PROGRAM", "L3"), result == QDialog::Accepted ? QStringLiteral("1") : QStringLiteral("0"));
    // Entry 26 is the parameter behind DE50. After OK it holds 0.5, and after the other two ways
    // of closing it still holds 0.1767.
    QCOMPARE(parameters->Entry(26)->value, parameter);
    QCOMPARE(state->UseCustomLogo, result == QDialog::Accepted);
    // Showing the window again has to refill the fields: after Cancel the typed 0.5 and the ticked
    // L3 must be gone.
    view->show();
    QCOMPARE(Find<QLineEdit>("DE50")->text(), stored);
    QCOMPARE(Find<QCheckBox>("L3")->isChecked(), result == QDialog::Accepted);
  }

  void aCloseThatKeepsNothingMarksNothing_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Cancel") << false;
  }
  // A curve typed and not left, then the window closed without OK: the project is not marked.
  void aCloseThatKeepsNothingMarksNothing() {
    QFETCH(bool, escape);
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    Find<QTabWidget>("PageControl1")->setCurrentIndex(TMULTIP::PageEfficiency);
    auto* field = Find<QLineEdit>("DE50");
    field->setFocus();
    field->selectAll();
    // Typing replaces the selected text. No Tab follows, so the new value is still pending when
    // the window is closed.
    QTest::keyClicks(field, QStringLiteral("0.5"));
    if (escape)
      QTest::keyClick(field, Qt::Key_Escape);
    else
      Click("cancel_button");
    QVERIFY(!view->isVisible());
    QVERIFY(!state->ProjectModified);
    QCOMPARE(parameters->Entry(26)->value, 0.1767f);
  }

  void enterIsOkAndAFocusedButtonTakesIt_data() {
    QTest::addColumn<QByteArray>("focused");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("stored");
    // The typed 1.5 is above the maximum of 1. Enter has to run the field's check before storing,
    // so 1.0000 is kept and not 1.5; on Cancel the old 0.1767 stays.
    QTest::newRow("in a field: OK, the field checked first")
        << QByteArray("DE50") << int(QDialog::Accepted) << QStringLiteral("1.0000");
    QTest::newRow("on Cancel: Cancel") << QByteArray("cancel_button") << int(QDialog::Rejected)
                                       << QStringLiteral("0.1767");
  }
  // OK is the default button; Enter on another button presses that one, as a click would.
  void enterIsOkAndAFocusedButtonTakesIt() {
    QFETCH(QByteArray, focused);
    QFETCH(int, result);
    QFETCH(QString, stored);
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    QVERIFY(Find<QPushButton>("SelectBtn")->isDefault());
    Find<QTabWidget>("PageControl1")->setCurrentIndex(TMULTIP::PageEfficiency);
    auto* field = Find<QLineEdit>("DE50");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("1.5"));
    QWidget* target = Find(focused.constData());
    // In the first row this is the field itself and nothing moves. In the second the focus leaves
    // the field, so its value is checked, yet must not be stored.
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!view->isVisible());
    QCOMPARE(view->result(), result);
    QCOMPARE(Stored("EFF", "DE50"), stored);
  }

  void f1ShowsTheHelp() {
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
    QTest::keyClick(view.get(), Qt::Key_F1);
    // Comparing the whole list also proves that the key asked for help just once.
    QCOMPARE(fake->help.topics, std::vector<std::string>{"HLP_CONTENTS"});
  }

  void numberFieldsFilterKeysAndCheckTheirRange_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // The "a", "-" and "x" are dropped, which leaves 0.5, shown with four decimals. Refused keys
    // make no sound, so no beep is expected.
    QTest::newRow("letters and minus are not typed")
        << QByteArray("DE90") << QStringLiteral("a-0.5x") << QStringLiteral("0.5000") << 0;
    QTest::newRow("above the maximum") << QByteArray("DE90") << QStringLiteral("1.5") << QStringLiteral("1.0000") << 1;
    QTest::newRow("oil takes 250") << QByteArray("CFPLBS3") << QStringLiteral("250") << QStringLiteral("250.00") << 0;
    // The same keys as in the row above give another result because the limit belongs to the
    // parameter: 250 is cut to 100 here, with one beep.
    QTest::newRow("coal stops at 100") << QByteArray("CFPLBS1") << QStringLiteral("250") << QStringLiteral("100.000")
                                       << 1;
  }
  void numberFieldsFilterKeysAndCheckTheirRange() {
    QFETCH(QByteArray, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    view->show();
    Type(field.constData(), keys);
    QCOMPARE(Find<QLineEdit>(field.constData())->text(), shown);
    QCOMPARE(fake->dialogs.beeps, beeps);
    // Leaving the changed field is enough to mark the project; OK has not been pressed.
    QVERIFY(state->ProjectModified);
  }

  // Every curve and factor field at its parameter's largest value shows it whole and grouped.
  void everyNumberFieldShowsItsLargestValueWhole() {
    // Written straight to the state before the window is shown, so these values meet the
    // formatting but not the key filter.
    for (auto& curve : state->EfficiencyCurves) curve.fill(1.0);
    state->CarbonFactorCustom = state->CarbonFactorCoal = state->CarbonFactorGas = 100;
    state->CarbonFactorOil = 1000;
    view->show();
    const QStringList prefixes{QStringLiteral("DE"), QStringLiteral("IVE"), QStringLiteral("VAE"),
                               QStringLiteral("C1E"), QStringLiteral("C2E")};
    // VFDE100 and ten steps for each of the five prefixes make 51 curve fields.
    QStringList names{QStringLiteral("VFDE100")};
    for (const QString& prefix : prefixes) {
      for (int flow = 100; flow >= 10; flow -= 10) names << prefix + QString::number(flow);
    }
    for (const QString& name : names)
      QCOMPARE(Find<QLineEdit>(name.toLatin1().constData())->text(), QStringLiteral("1.0000"));
    for (const char* name : {"CFPLBS", "CFPLBS1", "CFPLBS2"})
      QCOMPARE(Find<QLineEdit>(name)->text(), QStringLiteral("100.000"));
    QCOMPARE(Find<QLineEdit>("CFPLBS3")->text(), QStringLiteral("1,000.000"));
    // The same number typed is shown with two decimals, while the value read from the state above
    // has three.
    Type("CFPLBS3", QStringLiteral("1000"));
    QCOMPARE(Find<QLineEdit>("CFPLBS3")->text(), QStringLiteral("1,000.00"));
  }

  void everyNumberFieldTakesItsLargestValueTyped_data() { AddWaysOfEntering(); }
  // The largest value of every curve and factor field, typed or pasted, is shown whole and is
  // the value in effect after OK.
  void everyNumberFieldTakesItsLargestValueTyped() {
    QFETCH(QString, way);
    view->show();
    // Ties together the three places a value passes: the widget by name, the model's edit, and the
    // number in the project state. The pointers stay valid for the test because init() replaces
    // their targets only between tests.
    struct Field {
      QByteArray name;
      Edit* edit;
      double* inEffect;
    };
    std::vector<Field> fields{{"VFDE100", &model->VFDE100, &state->EfficiencyCurves[CurveVFDE][0]}};
    const std::pair<int, const char*> curves[] = {
        {CurveDE, "DE"}, {CurveIVE, "IVE"}, {CurveVAE, "VAE"}, {CurveC1E, "C1E"}, {CurveC2E, "C2E"}};
    for (const auto& [curve, prefix] : curves) {
      for (int step = 0; step < 10; ++step) {
        // Step 0 is the field for 100 and step 9 the one for 10: step 3 of CurveDE, for example,
        // is DE70.
        fields.push_back({QByteArray(prefix) + QByteArray::number(100 - 10 * step), model->CurveFields(curve)[step],
                          &state->EfficiencyCurves[curve][step]});
      }
    }
    fields.push_back({"CFPLBS", &model->CFPLBS, &state->CarbonFactorCustom});
    fields.push_back({"CFPLBS1", &model->CFPLBS1, &state->CarbonFactorCoal});
    fields.push_back({"CFPLBS2", &model->CFPLBS2, &state->CarbonFactorGas});
    fields.push_back({"CFPLBS3", &model->CFPLBS3, &state->CarbonFactorOil});
    auto* pages = Find<QTabWidget>("PageControl1");
    for (const Field& field : fields) {
      // An edit's tag is the number of its parameter, so the limit comes from the table and is not
      // repeated in the test.
      const ParameterEntry* entry = parameters->Entry(field.edit->tag);
      QVERIFY(entry != nullptr);
      const QString grouped = QString::fromStdString(
          FormatGrouped(*state, ShownDecimals(entry->listNumber, entry->Decimals()), entry->maximum));
      auto* widget = Find<QLineEdit>(field.name.constData());
      // Turns to the page that holds the field; it could not take the focus on a hidden page.
      for (int page = 0; page < pages->count(); ++page) {
        if (pages->widget(page)->isAncestorOf(widget)) pages->setCurrentIndex(page);
      }
      if (IsPasted(way)) {
        widget->setFocus();
        widget->selectAll();
        widget->insert(grouped);  // what a paste hands the field
        QTest::keyClick(widget, Qt::Key_Tab);
      } else {
        Type(field.name.constData(), KeysTyped(way, grouped));
      }
      QCOMPARE(widget->text(), grouped);
    }
    // The largest value lies inside the range, so entering it must not set off the range warning.
    QCOMPARE(fake->dialogs.beeps, 0);
    Click("SelectBtn");
    // Checked after OK and in the state itself, so a field that merely looks right is not enough.
    for (const Field& field : fields) {
      QCOMPARE(*field.inEffect, static_cast<double>(parameters->Entry(field.edit->tag)->maximum));
    }
  }

  void opensOnTheChosenPageAndKeepsTheLastOne() {
    // Chosen before show(), so the window must open there and not return to its first page.
    model->SelectPage(TMULTIP::PageCarbonFootprint);
    view->show();
    QCOMPARE(Page(), TMULTIP::PageCarbonFootprint);
    Click("NextButton");
    // Cancel drops the settings but not the page: Next had moved on to the report layout, and the
    // window opens there again.
    Click("cancel_button");
    view->show();
    QCOMPARE(Page(), TMULTIP::PageReportLayout);
    QVERIFY(Find("NextButton")->isHidden());
  }

  void theLogoButtonTakesAnAcceptedFile() {
    // Takes the place of the logo window. It leaves the path and the acceptance flag in the state
    // and answers Ok, and the view has to pick the path up from there.
    fake->windows.onShow[WindowId::TCLG] = [this] {
      state->LogoFileName = "/home/user/logo.png";
      state->LogoAccepted = true;
      return ModalResult::Ok;
    };
    view->show();
    // The old text makes sure that the field is really replaced.
    Find<QLineEdit>("LOGOFILEN")->setText(QStringLiteral("/old.png"));
    Click("VIEWLOGO");
    QCOMPARE(fake->windows.shown.size(), std::size_t{1});
    QCOMPARE(Find<QLineEdit>("LOGOFILEN")->text(), QStringLiteral("/home/user/logo.png"));
    QCOMPARE(Find<QLineEdit>("LOGOFILEN")->toolTip(), QStringLiteral("/home/user/logo.png"));
  }

  void longTitlesFromTheStoreAreKeptWhole() {
    state->CustomTitle1Text = std::string(30, 'T');
    view->show();
    QCOMPARE(Find<QLineEdit>("CustomTitle1")->text(), QString(30, QLatin1Char('T')));
    Click("SelectBtn");
    // Thirty characters have to pass through showing and storing without being cut.
    QCOMPARE(Stored("EFF", "CUSTOM1TITLE"), QString(30, QLatin1Char('T')));
  }

  void memosKeepTheirLines() {
    view->show();
    auto* memo = Find<QPlainTextEdit>("CompanyInfo");
    memo->setPlainText(QStringLiteral("ACME Fans\nMain Street 1"));
    Click("SelectBtn");
    // The memo separates its lines with "\n" and has no break at the end; the stored form ends
    // both lines, the last one included, with "\r\n".
    QCOMPARE(Stored("USER", "CPINFO"), QStringLiteral("ACME Fans\r\nMain Street 1\r\n"));
    // The limit also holds for text set by code: 300 characters are cut to 240.
    memo->setPlainText(QString(300, QLatin1Char('x')));
    QCOMPARE(memo->toPlainText().size(), 240);
  }

  // At 240 characters a memo takes no more, wherever the user types or pastes; what is already
  // there is never pushed out or scrambled.
  void memosStopTakingTextAtTheirLimit_data() {
    // 239 letters and a final "E" make exactly 240. The "E" would reveal text pushed out at the
    // end.
    const QString full = QString(239, QLatin1Char('a')) + QLatin1Char('E');
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("expected");
    // There is room for two more characters after 238, so "X" and "Y" go in and "Z" is refused.
    QTest::newRow("typing at the end stops at the limit")
        << QString(238, QLatin1Char('a')) << 238 << QStringLiteral("XYZ") << false
        << QString(238, QLatin1Char('a')) + QStringLiteral("XY");
    QTest::newRow("typing at the start of a full memo is refused")
        << full << 0 << QStringLiteral("QQ") << false << full;
    QTest::newRow("typing a new line into a full memo is refused")
        << full << 120 << QStringLiteral("\n") << false << full;
    // The memo holds 200 characters, which leaves room for 40 of the 50 pasted; the text after the
    // cursor must stay complete.
    QTest::newRow("a paste in the middle keeps what fits")
        << QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) << 100 << QString(50, QLatin1Char('p'))
        << true << QString(100, QLatin1Char('a')) + QString(40, QLatin1Char('p')) + QString(100, QLatin1Char('b'));
  }
  void memosStopTakingTextAtTheirLimit() {
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, expected);
    view->show();
    auto* memo = Find<QPlainTextEdit>("CompanyInfo");
    memo->setPlainText(start);
    memo->setFocus();
    // textCursor() returns a copy, so the moved cursor has to be set back to take effect.
    QTextCursor at = memo->textCursor();
    at.setPosition(cursor);
    memo->setTextCursor(at);
    if (pasted) {
      memo->insertPlainText(typed);
    } else if (typed == QLatin1String("\n")) {
      // A new line is entered with the Return key, as a user would, and not as a character.
      QTest::keyClick(memo, Qt::Key_Return);
    } else {
      QTest::keyClicks(memo, typed);
    }
    QCOMPARE(memo->toPlainText(), expected);
    Click("SelectBtn");
    // The closing "\r\n" is added when storing and does not count towards the 240 characters.
    QCOMPARE(Stored("USER", "CPINFO"), expected + QStringLiteral("\r\n"));
  }
};

QTEST_MAIN(TMULTIPViewTest)
#include "TMULTIPViewTest.moc"
