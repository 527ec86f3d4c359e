#pragma once
// Fills the Energy Estimation page from the last computation: the annual cost list, cheapest
// first; the result rows, largest saving first, with payback, energy and CO2 saved; the CO2 line.
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/CarbonSourceChoice.h"
#include "core/analysis/FanFormEstimationPage.h"
#include "core/analysis/ShownFigures.h"
#include "core/state/ApplicationCode.h"

namespace fvx {

struct ProjectState;

class EnergyResultsPage {
 public:
  EnergyResultsPage(FanFormEstimationPage& page, ProjectState& state) : page_(page), state_(state) {}
  void Show(ApplicationCode application, bool yearlyIncentive, const CarbonSourceChoice& carbon);

 private:
  struct Method {
    std::string name;
    double annualCost;
    MethodClick click;
  };
  std::vector<Method> ListMethods(bool fan, const EstimateWording& wording) const;
  std::vector<Method> RowMethods(bool fan, const EstimateWording& wording) const;
  void FillCostList(bool fan, const CarbonSourceChoice& carbon);
  void HideUnusedListPositions(bool fan, int count);
  void FillRows(bool fan, bool yearlyIncentive, const CarbonSourceChoice& carbon);
  void LayOutRows(int count);
  void FillEnergyColumns(const CarbonSourceChoice& carbon);
  void FillCarbonLine(const CarbonSourceChoice& carbon);
  EstimateWording Wording(const CarbonSourceChoice& carbon) const;
  double VfdCost(bool fan) const;

  FanFormEstimationPage& page_;
  ProjectState& state_;
};

}  // namespace fvx
