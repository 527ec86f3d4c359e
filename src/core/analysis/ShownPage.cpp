#include "core/analysis/ShownPage.h"

#include "core/analysis/Payback.h"

namespace fvx {
namespace {

std::vector<ResultEntry> RowsOf(const Estimate& e, const EstimateWording& w) {
  std::vector<ResultEntry> rows;
  for (const DriveSaving& saving : e.savings) {
    const PaybackText payback = PaybackTextOf(saving.payback, w.separators);
    rows.push_back({MethodName(saving.method, w), MoneyText(e.complete, saving.saving, w), saving.saving, payback.text,
                    payback.colour == colours::Red, SavedText(e.complete, saving.energy, w.separators).text,
                    CarbonSavedText(e.complete, saving.carbon, w).text, saving.energy, saving.carbon, saving.payback});
  }
  return rows;
}

// Each method of the cost list but no speed control has an overview of its figures.
void ListCosts(const Estimate& e, const EstimateWording& w, EstimatePage& page) {
  for (const ListedCost& cost : e.costList) {
    const std::string name = MethodName(cost.method, w);
    page.costList.push_back({name, MoneyText(e.complete, cost.annualCost, w), cost.annualCost});
    if (const MethodFigures* figures = e.FiguresOf(cost.method)) {
      page.overview.push_back({name, figures->power, figures->hourCost, figures->yearCost, figures->annualCost});
    }
  }
}

}  // namespace

EstimatePage PageOf(const Estimate& e, const EstimateWording& w, const std::string& applicationType) {
  EstimatePage page;
  if (IsFanOrPump(e.application)) page.heading = HeadingText(e.application);
  page.application = applicationType;
  page.annualHours = e.annualHours;
  page.totalHours = e.totalHours;
  page.dutyCycle = e.dutyCycle;
  page.staticShare = e.staticShare;
  page.staticShareNote = StaticShareNoteText(e.staticShare, e.application, w.separators);
  page.rows = RowsOf(e, w);
  page.weightLabel = WeightLabelText(w);
  if (e.carbonFactor) page.co2Label = CarbonLineText(w, *e.carbonFactor).value_or(std::string());
  page.complete = e.complete;
  ListCosts(e, w, page);
  return page;
}

}  // namespace fvx
