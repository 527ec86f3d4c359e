/*
 * Builds the dialog once from the model's page descriptions, tying widgets to their controls as
 * they are created. Afterwards a Calculate click, a field being left or a list choice runs a model
 * handler through Run, which refreshes the bindings. The current page travels separately: the tab
 * widget writes its index into FMBOOK, and ShowPage carries it back. The connections hold
 * references to the model's fields and lists, so those must outlive the window and stay in place.
 */
#include "desktop/formulas/FormulaCalculatorView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/forms/Named.h"
#include "core/formulas/FormulaCalculator.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/formulas/NumberLineEdit.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

constexpr int kWidth = 775;
constexpr int kHeight = 508;
constexpr int kFieldWidth = 90;

}  // namespace

FormulaCalculatorView::FormulaCalculatorView(FormulaCalculator& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(Q(model_.Caption));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("FMBOOK"));
  // Pages go in before currentChanged is connected, because adding the first one emits it and
  // would overwrite the model's index.
  for (const FormulaPage& page : model_.Pages()) pages_->addTab(BuildPage(page.groups), Q(page.caption));
  // Written here and turned only by ShowPage, outside the bindings: see ShowPage.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) { model_.FMBOOK.activePageIndex = index; });
  layout->addWidget(pages_);
  BuildButtons();
  Refresh();
  // Must follow BuildButtons: fitting moves the layout into a scroll area, and layout() then
  // returns a different one.
  FitToScreen(*this, QSize(kWidth, kHeight));
  FocusFirstInputWhenShown(*this);
}

QWidget* FormulaCalculatorView::BuildPage(const std::vector<FormulaGroup>& groups) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // Groups fill two columns row by row: i = 3 lands in row 1, column 1.
    grid->addWidget(BuildGroup(groups[i]), static_cast<int>(i / 2), static_cast<int>(i % 2), Qt::AlignTop);
  }
  // The first row past the groups takes the spare height: five groups use rows 0 to 2, so row 3
  // stretches.
  grid->setRowStretch(static_cast<int>((groups.size() + 1) / 2), 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

QGroupBox* FormulaCalculatorView::BuildGroup(const FormulaGroup& group) {
  auto* box = new QGroupBox(Q(group.heading));
  auto* grid = new QGridLayout(box);
  int line = 0;
  for (const FormulaRow& row : group.rows) BuildRow(grid, line++, row);

  auto* calculate = PlainButton(group.calculate, box);
  calculate->setObjectName(Q(group.calculateName));
  // Copied so that the click handler does not depend on the group description still existing.
  const Formula formula = group.formula;
  connect(calculate, &QPushButton::clicked, this, [this, formula] { Run([&] { model_.Calculate(formula); }); });
  auto* result = new QLabel(box);
  result->setObjectName(Q(group.resultName));
  QFont bold = result->font();
  bold.setBold(true);
  result->setFont(bold);
  bindings_.Show(*group.result, result);
  grid->addWidget(calculate, line, 0);
  grid->addWidget(result, line, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  return box;
}

void FormulaCalculatorView::BuildRow(QGridLayout* grid, int line, const FormulaRow& row) {
  grid->addWidget(new QLabel(Q(row.caption)), line, 0);
  int column = 1;
  if (row.field) grid->addWidget(BuildField(row.fieldName, *row.field), line, column++);
  if (row.list) {
    // A list spans the columns left of three: two when it starts in column 1, one when a field
    // precedes it.
    grid->addWidget(BuildList(row.listName, *row.list), line, column, 1, 3 - column);
  } else if (!row.unit.empty()) {
    grid->addWidget(new QLabel(Q(row.unit)), line, column);
  }
}

NumberLineEdit* FormulaCalculatorView::BuildField(const std::string& name, NumberField& field) {
  auto* edit = new NumberLineEdit([this](char32_t key) { return model_.F1KeyPress(key); }, field.maxLength);
  edit->setObjectName(Q(name));
  edit->setFixedWidth(kFieldWidth);
  bindings_.Bind(field, edit);
  // Typed text is already in the model through the binding; FieldExit waits until the field is
  // left.
  connect(edit, &NumberLineEdit::left, this, [this, &field] { Run([&] { model_.FieldExit(field); }); });
  return edit;
}

QComboBox* FormulaCalculatorView::BuildList(const std::string& name, ComboBox& list) {
  auto* combo = new QComboBox;
  combo->setObjectName(Q(name));
  bindings_.Bind(list, combo, [this, &list] { Run([&] { model_.ListChange(list); }); });
  return combo;
}

QPushButton* FormulaCalculatorView::PlainButton(const Button& button, QWidget* parent) {
  auto* widget = new QPushButton(parent);
  // Push buttons inside a dialog start out auto-default, so this has to be switched off
  // explicitly.
  widget->setAutoDefault(false);
  bindings_.Show(button, widget);
  return widget;
}

void FormulaCalculatorView::BuildButtons() {
  auto* row = new QHBoxLayout;
  const auto add = [&](const Button& button, const char* name, auto handler) {
    auto* widget = PlainButton(button, this);
    widget->setObjectName(QString::fromLatin1(name));
    connect(widget, &QPushButton::clicked, this, handler);
    row->addWidget(widget);
  };
  add(FVX_CONTROL(model_, GoBack_button), [this] {
    model_.BitBtn11Click();
    ShowPage();
  });
  add(FVX_CONTROL(model_, NextButton), [this] {
    model_.BitBtn13Click();
    ShowPage();
  });
  row->addStretch(1);
  add(FVX_CONTROL(model_, BitBtn1), [this] { model_.HelpClick(); });
  add(FVX_CONTROL(model_, close_button), [this] { accept(); });
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

int FormulaCalculatorView::exec() {
  // Set before showing, since showEvent turns the tabs to this index.
  model_.FMBOOK.activePageIndex = 0;
  return QDialog::exec();
}

void FormulaCalculatorView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimised window, and must
  // not run FormShow again.
  if (event->spontaneous()) return;
  Run([&] { model_.FormShow(); });
  ShowPage();
}

void FormulaCalculatorView::Refresh() { bindings_.Refresh(); }

// A real turn emits currentChanged, which writes the same index back to the model.
void FormulaCalculatorView::ShowPage() { pages_->setCurrentIndex(model_.FMBOOK.activePageIndex); }

}  // namespace fvx
