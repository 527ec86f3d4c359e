#pragma once
// The dialog "Import Measured Duty Cycle" over its model: the log, its column, kind and scale,
// the histogram drawn by the chart painter, and what the log held.
#include <QDialog>

#include "desktop/forms/Bindings.h"

namespace fvx {

class ChartWidget;
class MeasuredDutyImport;
struct ProjectState;

class MeasuredDutyImportView : public QDialog {
  Q_OBJECT

 public:
  MeasuredDutyImportView(MeasuredDutyImport& model, const ProjectState& state, QWidget* parent = nullptr);

 private:
  // Runs a handler of the model, then shows the model again.
  void Run(void (MeasuredDutyImport::*handler)());
  void CloseWhenAsked();

  MeasuredDutyImport& model_;
  Bindings bindings_;
  ChartWidget* histogram_;
};

}  // namespace fvx
