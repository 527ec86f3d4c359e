#pragma once
// Page 2 of the wizard window: the annual cost list, the result rows in their panel and the CO2
// line, placed as the results page lays them out.
#include "desktop/analysis/WizardPage.h"

class QFrame;
class QLabel;

namespace fvx {

class EnergyEstimationPage : public WizardPage {
 public:
  EnergyEstimationPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled, QWidget* parent);
  // The panel height and the CO2 line's place follow the number of rows shown.
  void Refresh();

 private:
  void BuildCostList();
  void BuildRows();
  void BuildButtons();

  QFrame* resultPanel_ = nullptr;
  QLabel* co2Line_ = nullptr;
};

}  // namespace fvx
