/*
 * Gathers one estimate into an EstimatePage, with the shown texts beside the numbers they were
 * made from. PageOf copies the plain figures, then has RowsOf build a row for each saving and
 * ListCosts the cost list with its per-step overviews. The texts share one wording and one
 * completeness flag, so the parts of the page agree with each other. Nothing here computes energy
 * or money; those numbers are the ones the estimate holds.
 */
#include "core/analysis/ShownPage.h"

#include "core/analysis/LifeLine.h"
#include "core/analysis/Payback.h"
#include "core/analysis/SystemTermsLine.h"
#include "core/analysis/SystemWarningLines.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/physics/DriveOperatingPoint.h"

namespace fvx {
namespace {

// The drive's speed and relative efficiency at each step, where the terms take them off the flow
// and the best efficiency by more than the static share does.
void AddOperatingPoints(const SystemTerms& terms, OverviewEntry& entry) {
  // Both optional arrays then stay empty, so a reader of the entry must test them before use.
  if (!terms.BeyondStaticShare()) return;
  const auto points = DriveOperatingPoints(terms);
  StepArray speed{}, efficiency{};
  for (int k = 0; k < 10; ++k) {
    speed[k] = static_cast<double>(points[k].speed);
    efficiency[k] = static_cast<double>(points[k].relativeEfficiency);
  }
  entry.speed = speed;
  entry.relativeEfficiency = efficiency;
}

bool CustomControlCompared(const Estimate& e) {
  for (const ListedCost& cost : e.costList) {
    if (cost.method == ComparedMethod::Custom1 || cost.method == ComparedMethod::Custom2) return true;
  }
  return false;
}

std::vector<ResultEntry> RowsOf(const Estimate& e, const EstimateWording& w) {
  std::vector<ResultEntry> rows;
  rows.reserve(e.savings.size());
  for (const DriveSaving& saving : e.savings) {
    const PaybackText payback = PaybackTextOf(saving.payback, w.separators);
    const FigureText kwh = SavedText(e.complete, saving.energy, w.separators);
    const FigureText co2 = CarbonSavedText(e.complete, saving.carbon, w);
    // The values are matched to ResultEntry by position, so the order must follow its declaration.
    // The red flags are read back from the colours the text functions chose, so flag and text
    // cannot disagree.
    rows.push_back({MethodName(saving.method, w), MoneyText(e.complete, saving.saving, w), saving.saving, payback.text,
                    payback.colour == colours::Red, kwh.text, co2.text, saving.energy, saving.carbon, saving.payback,
                    saving.life, kwh.colour == colours::Red, co2.colour == colours::Red, e.installed == saving.method});
  }
  return rows;
}

// Each method of the cost list but no speed control has an overview of its figures.
void ListCosts(const Estimate& e, const EstimateWording& w, EstimatePage& page) {
  page.costList.reserve(e.costList.size());
  page.overview.reserve(e.costList.size());
  for (const ListedCost& cost : e.costList) {
    std::string name = MethodName(cost.method, w);
    // The name is copied here and moved only afterwards into the overview; the other way round the
    // cost list would get a moved-from string.
    page.costList.push_back({name, MoneyText(e.complete, cost.annualCost, w), cost.annualCost});
    if (const MethodFigures* figures = e.FiguresOf(cost.method)) {
      page.overview.push_back({std::move(name), figures->power, figures->hourCost, figures->yearCost,
                               figures->annualCost, std::nullopt, std::nullopt});
      // Works on the entry just added, so it must follow the push_back that left speed and
      // efficiency empty.
      if (cost.method == ComparedMethod::Drive) AddOperatingPoints(SystemTermsOf(e), page.overview.back());
    }
  }
}

}  // namespace

std::string RowCaption(const ResultEntry& row) {
  if (!row.installed) return row.method;
  // Only the marked row is shortened, because only there does the mark need room beside the name.
  return ShortMethodName(row.method) + TFANFORMTexts().Text(fanform_text::InstalledMark);
}

EstimatePage PageOf(const Estimate& e, const EstimateWording& w, const std::string& applicationType) {
  EstimatePage page;
  if (IsFanOrPump(e.application)) page.heading = HeadingText(e.application);
  page.application = applicationType;
  page.annualHours = e.annualHours;
  page.totalHours = e.totalHours;
  page.dutyCycle = e.dutyCycle;
  page.stepHours = e.stepHours;
  page.energyPrice = e.energyPrice;
  page.motorPower = e.motorPower;
  page.motorEfficiency = e.motorEfficiency;
  page.driveEfficiency = e.driveEfficiency;
  page.incentiveRate = e.incentiveRate;
  page.vfdCost = e.vfdCost;
  page.staticShare = e.staticShare;
  const SystemTerms terms = SystemTermsOf(e);
  page.staticShareNote = SystemTermsNoteText(terms, e.application, w.separators);
  page.motorLoad = e.motorLoad;
  page.minimumSpeed = e.minimumSpeed;
  page.shutoffHead = e.shutoffHead;
  page.warnings = SystemWarningTexts(terms, e.dutyCycle, CustomControlCompared(e), e.application, w.separators);
  page.rows = RowsOf(e, w);
  page.weightLabel = WeightLabelText(w);
  // Two things can leave the label empty: an estimate without a carbon factor, and a wording in
  // which no source is chosen.
  if (e.carbonFactor) page.co2Label = CarbonLineText(w, *e.carbonFactor).value_or(std::string());
  page.complete = e.complete;
  if (e.installed) page.installedControl = MethodName(*e.installed, w);
  page.life = e.life;
  page.lifeLine = LifeLineText(e, w);
  page.netInvestment = e.netInvestment;
  ListCosts(e, w, page);
  return page;
}

}  // namespace fvx
