#pragma once
// Page 1 of the wizard window: operation, motor and drive data with the incentive (step 2), and
// the duty cycle with its total and chart (step 3).
#include "core/platform/Platform.h"
#include "desktop/analysis/WizardPage.h"

class QLineEdit;

namespace fvx {

struct Edit;
struct ProjectState;
class DutyChartWidget;

class SystemDataPage : public WizardPage {
 public:
  SystemDataPage(TFANFORM& model, const ProjectState& state, const Platform& platform, Bindings& bindings,
                 std::function<void()> handled, QWidget* parent);
  void Refresh();

 private:
  void BuildSystemData();
  void BuildRealSystem(int top);
  void BuildDutyCycle(const ProjectState& state);
  void BuildButtons();
  void BuildInstalledAndLife(int top);
  // "Import Measured Duty Cycle...": the dialog over the wizard; its OK fills the duty fields.
  void ImportMeasuredDuty();
  // A numeric field: typed keys pass the key filter; leaving it runs `exit`.
  QLineEdit* Numeric(Edit& edit, const char* name, QRect place, void (TFANFORM::*exit)(Edit&));

  const ProjectState& state_;
  Platform platform_;  // the services the import dialog asks
  DutyChartWidget* chart_ = nullptr;
};

}  // namespace fvx
