#pragma once
// The window of a formula calculator over its model: the five pages with their groups built from
// the model's layout, the bottom buttons, and every widget refreshed from the model after each
// handler. The English and the metric window differ only in the model they show.
#include <QDialog>
#include <string>
#include <vector>

#include "desktop/forms/Bindings.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QTabWidget;

namespace fvx {

class FormulaCalculator;
class NumberLineEdit;
struct Button;
struct ComboBox;
struct FormulaGroup;
struct FormulaRow;
struct NumberField;

class FormulaCalculatorView : public QDialog {
  Q_OBJECT

 public:
  explicit FormulaCalculatorView(FormulaCalculator& model, QWidget* parent = nullptr);
  // The Tools menu opens the window modally on its first page.
  int exec() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildPage(const std::vector<FormulaGroup>& groups);
  QGroupBox* BuildGroup(const FormulaGroup& group);
  void BuildRow(QGridLayout* grid, int line, const FormulaRow& row);
  NumberLineEdit* BuildField(const std::string& name, NumberField& field);
  QComboBox* BuildList(const std::string& name, ComboBox& list);
  void BuildButtons();
  // Enter in a field must not press a button: the window has no default button.
  QPushButton* PlainButton(const Button& button, QWidget* parent);
  // Runs a handler of the model, then shows what it changed.
  template <typename Handler>
  void Run(Handler handler) {
    handler();
    Refresh();
  }
  void Refresh();
  // Only the page buttons and showing move the page: a field left while the user turns the
  // page refreshes the rest, and must not turn it back.
  void ShowPage();

  FormulaCalculator& model_;
  QTabWidget* pages_ = nullptr;
  Bindings bindings_;
};

}  // namespace fvx
