// The tie between a window model's controls and their widgets, one row per kind of control: what
// the program puts in a control shows in its widget without coming back as the user's change,
// and what the user changes reaches the control before the control's action runs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <vector>

#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/forms/Label.h"
#include "core/forms/PageControl.h"
#include "core/forms/RadioButton.h"
#include "core/forms/ScrollBar.h"
#include "desktop/forms/Bindings.h"
#include "desktop/formulas/NumberLineEdit.h"

using namespace fvx;

namespace {

// The controls of a made-up window, outliving the widgets that show them.
struct Controls {
  // memo and lines are both Edit controls tied to a QPlainTextEdit; they differ in the MemoLines
  // mode their rows pass to Bind. left and right belong to the test of two neighbouring radio
  // buttons, and the table rows leave them alone.
  Edit edit, number, memo, lines;
  CheckBox check;
  RadioButton radio, left, right;
  ComboBox combo;
  ScrollBar bar;
  PageControl pages;
  Label label;
  Button button;
};

// One control tied to its widget. `user` makes one change; it is empty for a control only shown.
struct Tie {
  // Writes the control only. The widget follows when the test calls Refresh() afterwards.
  std::function<void()> program;  // the program changes the control
  std::function<bool()> shown;    // the widget shows that change
  std::function<bool()> kept;     // and the control still holds it exactly
  // Where this is empty, took is empty too, so the test has to return before it calls either;
  // calling an empty std::function throws.
  std::function<void()> user;     // the user changes the widget
  std::function<bool()> took;     // the control holds the user's change
};

using Make = Tie (*)(Controls&, Bindings&, QWidget&, Bindings::Action);

// Places the cursor at the end of the text, as a user clicking behind it does.
void ToEnd(QPlainTextEdit* memo) {
  // Typed characters go in at the text cursor, so without the move to the end they could land in
  // front of the text instead of behind it.
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
}

// Each row's lambda captures nothing, which lets it convert to the plain function pointer Make.
// The Tie it returns does capture: a reference to the controls and a bare pointer to the widget,
// so a Tie may be used only while both of these live.
const struct {
  const char* kind;
  Make make;
} kTies[] = {
    {"edit box, a longer text than may be typed",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       // The parent owns the widget: it is deleted together with the test's window, here and in
       // the other rows.
       auto* edit = new QLineEdit(&w);
       b.Bind(c.edit, edit, changed);
       // The text has 8 characters and the limit is 4. A QLineEdit cuts its text to its maximum
       // length, so this row checks that a limit meant for typing shortens neither the shown text
       // nor the control's.
       return Tie{[&c] { c.edit = {.text = "1,250.00", .maxLength = 4}; },
                  [edit] { return edit->text() == QStringLiteral("1,250.00"); },
                  [&c] { return c.edit.text == "1,250.00"; },
                  [edit] {
                    // With everything selected the key replaces the text, so "1,250.00" becomes
                    // "7". Without the selection the line would already be over its limit and have
                    // no room for another character.
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClick(edit, Qt::Key_7);
                  },
                  [&c] { return c.edit.text == "7"; }};
     }},
    {"number box, a shown value shortened",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* edit = new NumberLineEdit(
           [](char32_t key) { return key == U',' || key == U'.' || (key >= U'0' && key <= U'9'); }, 6, &w);
       b.Bind(c.number, edit, changed);
       return Tie{[&c] { c.number.text = "1,000.00"; }, [edit] { return edit->text() == QStringLiteral("1,000.00"); },
                  [&c] { return c.number.text == "1,000.00"; },
                  [edit] {
                    // end(false) moves the cursor without selecting, so Backspace takes just the
                    // last character: "1,000.00" becomes "1,000.0". The control has to hold that
                    // text as typed, not a number formatted anew.
                    edit->setFocus();
                    edit->end(false);
                    QTest::keyClick(edit, Qt::Key_Backspace);
                  },
                  [&c] { return c.number.text == "1,000.0"; }};
     }},
    {"memo, lines as shown",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* memo = new QPlainTextEdit(&w);
       b.Bind(c.memo, memo, MemoLines::AsShown, changed);
       return Tie{[&c] { c.memo.text = "Dear Sir,\nthe report"; },
                  [memo] { return memo->toPlainText() == QStringLiteral("Dear Sir,\nthe report"); },
                  [&c] { return c.memo.text == "Dear Sir,\nthe report"; },
                  [memo] {
                    ToEnd(memo);
                    QTest::keyClicks(memo, QStringLiteral("!"));
                  },
                  [&c] { return c.memo.text == "Dear Sir,\nthe report!"; }};
     }},
    {"memo, lines kept with CR LF",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* memo = new QPlainTextEdit(&w);
       b.Bind(c.lines, memo, MemoLines::CrLf, changed);
       // The CR LF that ends the last line shows as no extra empty line, and the control still
       // keeps it. After the user types 1 at the end, the text is written back with CR LF after
       // each line, the last one included: "Main Street1\r\n".
       return Tie{[&c] { c.lines.text = "ACME\r\nMain Street\r\n"; },
                  [memo] { return memo->toPlainText() == QStringLiteral("ACME\nMain Street"); },
                  [&c] { return c.lines.text == "ACME\r\nMain Street\r\n"; },
                  [memo] {
                    ToEnd(memo);
                    QTest::keyClick(memo, Qt::Key_1);
                  },
                  [&c] { return c.lines.text == "ACME\r\nMain Street1\r\n"; }};
     }},
    {"check box",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* box = new QCheckBox(&w);
       b.Bind(c.check, box, changed);
       // The program's change leaves the box checked, so the one click that follows must uncheck
       // it.
       return Tie{[&c] { c.check = {.caption = "&Pattern", .checked = true}; },
                  [box] { return box->isChecked() && box->text() == QStringLiteral("&Pattern"); },
                  [&c] { return c.check.checked; }, [box] { QTest::mouseClick(box, Qt::LeftButton); },
                  [&c] { return !c.check.checked; }};
     }},
    {"radio button whose group the model keeps",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* radio = new QRadioButton(&w);
       // An auto-exclusive radio button belongs to a group that Qt manages among its siblings.
       // With that off, a click on the checked button simply unchecks it, and took relies on this.
       radio->setAutoExclusive(false);
       b.Bind(c.radio, radio, changed);
       return Tie{[&c] { c.radio = {.caption = "Per kW", .checked = true}; },
                  [radio] { return radio->isChecked() && radio->text() == QStringLiteral("Per kW"); },
                  [&c] { return c.radio.checked; }, [radio] { QTest::mouseClick(radio, Qt::LeftButton); },
                  [&c] { return !c.radio.checked; }};
     }},
    {"drop-down list",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* combo = new QComboBox(&w);
       b.Bind(c.combo, combo, changed);
       return Tie{[&c] {
                    // The index only means something once the items are in the widget, so a
                    // refresh has to bring over both. Key Up then goes from entry 2, "HTML", to
                    // entry 1, "RTF".
                    c.combo = {.items = {"PDF", "RTF", "HTML"}, .itemIndex = 2};
                  },
                  [combo] { return combo->count() == 3 && combo->currentText() == QStringLiteral("HTML"); },
                  [&c] { return c.combo.itemIndex == 2; }, [combo] { QTest::keyClick(combo, Qt::Key_Up); },
                  [&c] { return c.combo.itemIndex == 1; }};
     }},
    {"scroll bar",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* bar = new QScrollBar(Qt::Horizontal, &w);
       b.Bind(c.bar, bar, changed);
       // All three numbers differ from a new scroll bar's, so shown fails if the range or the
       // position is left out. One single step then takes 40 to 41, inside the range of 10 to 50.
       return Tie{[&c] { c.bar = {.min = 10, .max = 50, .position = 40, .hint = "Depth"}; },
                  [bar] { return bar->minimum() == 10 && bar->maximum() == 50 && bar->value() == 40; },
                  [&c] { return c.bar.position == 40; },
                  [bar] { bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); },  // its arrow
                  [&c] { return c.bar.position == 41; }};
     }},
    {"tab pages",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action changed) {
       auto* tabs = new QTabWidget(&w);
       // Gives the tab bar room for its three tabs, so that the middle of the first one can be
       // clicked.
       tabs->resize(300, 200);
       // Adding the first tab moves the current index from -1 to 0 and signals a change. The tabs
       // are therefore in place before Bind, and that signal can't pass for the user's. The tab
       // widget takes ownership of the pages.
       for (const char* caption : {"One", "Two", "Three"}) tabs->addTab(new QWidget, QString::fromLatin1(caption));
       b.Bind(c.pages, tabs, changed);
       return Tie{
           [&c] { c.pages.activePageIndex = 2; }, [tabs] { return tabs->currentIndex() == 2; },
           [&c] { return c.pages.activePageIndex == 2; },
           [tabs] { QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center()); },
           [&c] { return c.pages.activePageIndex == 0; }};
     }},
    {"label",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action) {
       auto* label = new QLabel(&w);
       // Show instead of Bind: a label gives nothing back, so the row ignores the action and
       // leaves user and took empty.
       b.Show(c.label, label);
       return Tie{[&c] { c.label = {.text = "Not Active", .colour = colours::Red}; },
                  [label] {
                    return label->text() == QStringLiteral("Not Active") &&
                           label->palette().color(QPalette::WindowText) == QColor(Qt::red);
                  },
                  [&c] { return c.label.text == "Not Active"; },
                  {},
                  {}};
     }},
    {"button",
     [](Controls& c, Bindings& b, QWidget& w, Bindings::Action) {
       auto* button = new QPushButton(&w);
       b.Show(c.button, button);
       // The hint has to arrive as the widget's tool tip, and the caption with its & kept, since
       // that marks the Alt key.
       return Tie{[&c] { c.button = {.caption = "&Reset", .hint = "Back to the first look"}; },
                  [button] {
                    return button->text() == QStringLiteral("&Reset") &&
                           button->toolTip() == QStringLiteral("Back to the first look");
                  },
                  [&c] { return c.button.caption == "&Reset"; },
                  {},
                  {}};
     }},
};

}  // namespace

class BindingsTest : public QObject {
  Q_OBJECT

 private slots:
  void eachKindShowsTheModelAndTakesTheUsersChange_data() {
    // The column carries the index into kTies, because int is a type Qt's test data can hold
    // without registration, while a row of function pointers is not.
    QTest::addColumn<int>("row");
    for (int row = 0; row < static_cast<int>(std::size(kTies)); ++row) QTest::newRow(kTies[row].kind) << row;
  }
  void eachKindShowsTheModelAndTakesTheUsersChange() {
    QFETCH(int, row);
    // Locals are destroyed in reverse order: the tie and the bindings first, then the window with
    // its widgets, and the controls last. Keep this order, since widgets and bindings refer to the
    // controls.
    Controls controls;
    QWidget window;
    Bindings bindings;
    int runs = 0;
    bool tookBeforeRunning = false;
    // Declared ahead of make() because the action passed to it calls tie.took(). The action must
    // not run while the widget is being bound: took is still empty then.
    Tie tie;
    // As a view does: the handler, then the window shows the model again.
    tie = kTies[row].make(controls, bindings, window, [&] {
      ++runs;
      // Asked before Refresh(), which writes the model to the widget. This shows that the control
      // already held the change when its action started.
      tookBeforeRunning = tie.took();
      bindings.Refresh();
    });
    // Key and mouse input, and the focus some rows ask for, need a window that is really on
    // screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    tie.program();
    bindings.Refresh();
    QVERIFY(tie.shown());
    QVERIFY(tie.kept());
    // Refresh() set the widget, which may emit its change signals. A count above 0 would mean that
    // the program's own change came back as the user's.
    QCOMPARE(runs, 0);
    if (!tie.user) return;

    tie.user();
    QVERIFY(tie.took());
    // The action calls Refresh() itself, so a refresh that echoed would raise this above 1.
    QCOMPARE(runs, 1);
    QVERIFY(tookBeforeRunning);
  }

  // Checking one radio button unchecks its neighbour: when a refresh does it, that is no change of
  // the user's, even where the model holds both checked.
  void aRefreshThatUnchecksANeighbourWritesNothing() {
    Controls controls;
    QWidget window;
    Bindings bindings;
    int runs = 0;
    // Both buttons keep Qt's default auto-exclusion and share a parent, so checking either one
    // makes Qt uncheck the other.
    auto* left = new QRadioButton(&window);
    auto* right = new QRadioButton(&window);
    right->move(0, 40);
    bindings.Bind(controls.left, left, [&] { ++runs; });
    bindings.Bind(controls.right, right, [&] { ++runs; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A state the two widgets can't show together. Refresh checks both, the right one ends up
    // checked, and Qt unchecks the left; controls.left must stay true all the same.
    controls.left.checked = controls.right.checked = true;
    bindings.Refresh();
    QVERIFY(right->isChecked());
    QVERIFY(!left->isChecked());
    QVERIFY(controls.left.checked);
    QCOMPARE(runs, 0);
    // The same unchecking by Qt, now caused by the user: the click checks left, and the unchecking
    // of right has to reach the model this time.
    QTest::mouseClick(left, Qt::LeftButton);
    QVERIFY(controls.left.checked);
    QVERIFY(!controls.right.checked);
  }
};

QTEST_MAIN(BindingsTest)
#include "BindingsTest.moc"
