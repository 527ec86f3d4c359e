#pragma once
// The calculation overview window over its model: four stacked panels (headings, ten flow rows,
// totals, buttons), filled from the model each time the window is shown.
#include <QDialog>
#include <vector>

#include "desktop/forms/Bindings.h"

class QLabel;
class QPushButton;
class QWidget;

namespace fvx {

class TCALCREP;
struct Label;

class TCALCREPView : public QDialog {
  Q_OBJECT

 public:
  explicit TCALCREPView(TCALCREP& model, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* Panel(int top, int height, bool bordered);
  QLabel* Place(QWidget* panel, const Label& label, const char* name, int left, int top, int width,
                Qt::Alignment alignment = Qt::AlignLeft);
  void BuildHeader();
  void BuildRows();
  void BuildTotals();
  void BuildWarnings();
  void BuildButtons();
  void Refresh();
  void LayOut();

  TCALCREP& model_;
  Bindings bindings_;
  std::vector<QWidget*> panels_;
  QWidget* warnings_ = nullptr;
  QLabel* warningsNote_ = nullptr;
  QWidget* buttons_ = nullptr;
};

}  // namespace fvx
