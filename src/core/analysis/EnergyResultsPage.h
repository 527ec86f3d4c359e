#pragma once
// Fills the Energy Estimation page from an estimate, in the words the report shows it with
// (PageOf): the annual cost list, cheapest first; the result rows, largest saving first, with
// payback, energy and CO2 saved; the money over the drive's life; the CO2 line.
#include "core/analysis/FanFormEstimationPage.h"
#include "core/analysis/ShownPage.h"
#include "core/estimate/Estimate.h"

namespace fvx {

class EnergyResultsPage {
 public:
  explicit EnergyResultsPage(FanFormEstimationPage& page) : page_(page) {}
  // `shown` is PageOf(estimate); the estimate tells which method each list button opens.
  void Show(const Estimate& estimate, const EstimatePage& shown);

 private:
  void FillCostList(bool fan, const Estimate& estimate, const EstimatePage& shown);
  void HideUnusedListPositions(bool fan, int count);
  void FillRows(bool fan, const EstimatePage& shown);
  void LayOutRows(int count, bool lifeShown);

  FanFormEstimationPage& page_;
};

}  // namespace fvx
