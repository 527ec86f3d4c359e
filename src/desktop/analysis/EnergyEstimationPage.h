#pragma once
// Page 2 of the wizard window: the annual cost list, the result rows in their panel, the line of
// the money over the drive's life and the CO2 line, placed as the results page lays them out.
#include "desktop/analysis/WizardPage.h"

class QFrame;
class QLabel;

namespace fvx {

class EnergyEstimationPage : public WizardPage {
 public:
  EnergyEstimationPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled, QWidget* parent);
  // The panel height and the places of the life and CO2 lines follow the number of rows shown.
  void Refresh();

 private:
  void BuildCostList();
  void BuildRows();
  void BuildButtons();

  QFrame* resultPanel_ = nullptr;
  QLabel* co2Line_ = nullptr;
  QLabel* lifeLine_ = nullptr;  // the money over the drive's life, between the panel and the CO2 line
};

}  // namespace fvx
