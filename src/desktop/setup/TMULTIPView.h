#pragma once
// The program setup window over its model: five pages of settings and the bottom buttons.
// The page shown is the model's (TMULTIP::SelectPage before showing opens it on a page); every
// way of closing stores the bound fields into the parameter table.
#include <QDialog>
#include <functional>

#include "desktop/forms/Bindings.h"
#include "desktop/forms/InitialFocus.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace fvx {

class TMULTIP;
struct Edit;
struct CheckBox;
struct RadioButton;

class TMULTIPView : public QDialog {
  Q_OBJECT

 public:
  explicit TMULTIPView(TMULTIP& model, QWidget* parent = nullptr);
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPreferences(QWidget* page);
  void BuildEfficiency(QWidget* page);
  void BuildCustomEfficiency(QWidget* page);
  void BuildCustomPanel(QWidget* page, int index, int left);
  void BuildCarbonFootprint(QWidget* page);
  void BuildReportLayout(QWidget* page);
  void BuildButtons();
  void BuildFlowLabels(QWidget* parent, int left, int top, int pitch);

  QLabel* Text(QWidget* parent, const char* key, int left, int top, int width, bool bold = false);
  QLineEdit* NumberField(QWidget* parent, Edit& field, int left, int top);
  QLineEdit* TextField(QWidget* parent, Edit& field, const char* name, int left, int top, int width);
  void Check(QWidget* parent, CheckBox& box, const char* name, int left, int top, int width);
  void Radio(QWidget* parent, RadioButton& button, const char* name, int left, int top, int width);

  // Forwards an event: the handler, then the model into the widgets.
  void Run(const std::function<void()>& handler);
  void Refresh();

  TMULTIP& model_;
  Bindings bindings_;
  QTabWidget* pages_ = nullptr;
  QGroupBox* powerUnits_ = nullptr;
  QGroupBox* currency_ = nullptr;
  QLineEdit* logoFile_ = nullptr;
  PageArrival pageArrival_;
};

}  // namespace fvx
