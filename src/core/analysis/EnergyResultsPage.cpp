#include "core/analysis/EnergyResultsPage.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/analysis/Payback.h"
#include "core/analysis/ShownFigures.h"
#include "core/analysis/SystemTermsLine.h"
#include "core/analysis/SystemWarningLines.h"
#include "core/estimate/MethodSort.h"
#include "core/format/NumberFormat.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

void ShowRow(ResultRow row) {
  for (Label* label : {&row.method, &row.saving, &row.paybackCaption, &row.paybackValue}) label->visible = true;
}

void ClearRow(ResultRow row) {
  for (Label* label : {&row.method, &row.saving, &row.paybackCaption, &row.paybackValue}) {
    label->text.clear();
    label->visible = false;
  }
}

void SetFigure(Label& label, const FigureText& figure) {
  label.text = figure.text;
  label.colour = figure.colour;
}

// Result panel height and the CO2 line's top, in pixels of the designed page, by rows shown.
struct RowLayout {
  int panelHeight;
  int co2Top;
};
constexpr std::array<RowLayout, 4> kLayouts{{{55, 405}, {80, 431}, {105, 456}, {130, 481}}};

}  // namespace

void EnergyResultsPage::Show(ApplicationCode application, bool yearlyIncentive, const CarbonSourceChoice& carbon) {
  if (IsFanOrPump(application)) {
    const bool fan = application == ApplicationCode::Fan;
    page_.FLOWM.text = HeadingText(application);
    FillCostList(fan, carbon);
    FillRows(fan, yearlyIncentive, carbon);
    page_.StaticShareNote.text = SystemTermsLine(state_, application);
    page_.StaticShareNote.visible = !page_.StaticShareNote.text.empty();
    page_.SystemWarningsNote.text = JoinedLines(SystemWarningLines(state_, application));
    page_.SystemWarningsNote.visible = !page_.SystemWarningsNote.text.empty();
  }
  FillEnergyColumns(carbon);
  FillCarbonLine(carbon);
}

std::vector<EnergyResultsPage::Method> EnergyResultsPage::ListMethods(bool fan, const EstimateWording& w) const {
  using M = ComparedMethod;
  const ProjectState& s = state_;
  std::vector<Method> methods{{MethodName(M::NoControl, w), s.AnnualCostNoControl, MethodClick::LINE1Click},
                              {MethodName(M::Drive, w), VfdCost(fan), MethodClick::LINE2Click}};
  if (fan) {
    methods.push_back({MethodName(M::OutletDamper, w), s.AnnualCostDamper, MethodClick::LINE3Click});
    methods.push_back({MethodName(M::InletVane, w), s.AnnualCostVane, MethodClick::LINE4Click});
  } else {
    methods.push_back({MethodName(M::Valve, w), s.AnnualCostValve, MethodClick::LINE3Click});
  }
  if (s.Custom1Selected)
    methods.push_back({MethodName(M::Custom1, w), s.AnnualCostCustom1, MethodClick::LINECUSTOM1Click});
  if (s.Custom2Selected)
    methods.push_back({MethodName(M::Custom2, w), s.AnnualCostCustom2, MethodClick::LINECUSTOM2Click});
  return methods;
}

// Every method of the list but the VFD itself, which the rows compare against.
std::vector<EnergyResultsPage::Method> EnergyResultsPage::RowMethods(bool fan, const EstimateWording& w) const {
  std::vector<Method> methods = ListMethods(fan, w);
  methods.erase(methods.begin() + 1);
  return methods;
}

void EnergyResultsPage::FillCostList(bool fan, const CarbonSourceChoice& carbon) {
  if (fan) page_.LINE4.visible = page_.VAL4.visible = page_.CONTROL3.visible = page_.VALUE3.visible = true;
  const EstimateWording wording = Wording(carbon);
  const std::vector<Method> methods = ListMethods(fan, wording);
  std::vector<MethodEntry> entries;
  for (std::size_t m = 0; m < methods.size(); ++m) entries.push_back({methods[m].annualCost, static_cast<int>(m)});
  if (state_.EnergyResultsComplete) SortAscending(entries);
  const auto buttons = page_.ListButtons();
  const auto values = page_.ListValues();
  for (std::size_t p = 0; p < entries.size(); ++p) {
    const Method& method = methods[entries[p].method];
    buttons[p]->caption = method.name;
    buttons[p]->onClick = method.click;
    values[p]->text = MoneyText(state_.EnergyResultsComplete, method.annualCost, wording);
  }
  HideUnusedListPositions(fan, static_cast<int>(entries.size()));
}

void EnergyResultsPage::HideUnusedListPositions(bool fan, int count) {
  FanFormEstimationPage& p = page_;
  if (fan) {
    p.LINECUSTOM1.visible = count >= 5;
    p.LINECUSTOM2.visible = count == 6;
    if (count < 6) p.VALCUSTOM2.text.clear();
    if (count < 5) p.VALCUSTOM1.text.clear();
    return;
  }
  p.LINECUSTOM2.visible = false;
  p.VALCUSTOM2.text.clear();
  p.LINE4.visible = count >= 4;
  p.LINECUSTOM1.visible = count == 5;
  if (count < 4) p.VAL4.text.clear();
  if (count < 5) p.VALCUSTOM1.text.clear();
  p.CONTROL3.visible = p.VALUE3.visible = false;
}

void EnergyResultsPage::FillRows(bool fan, bool yearlyIncentive, const CarbonSourceChoice& carbon) {
  page_.CONTROL1.visible = page_.CONTROL2.visible = page_.VALUE1.visible = page_.VALUE2.visible = true;
  if (fan) page_.CONTROL3.visible = page_.VALUE3.visible = true;
  const EstimateWording wording = Wording(carbon);
  const bool complete = state_.EnergyResultsComplete;
  const std::vector<Method> methods = RowMethods(fan, wording);
  const double vfdCost = VfdCost(fan);
  std::vector<MethodEntry> entries;
  // The rows are ordered by the saving in whole currency units, an exact half to the even one.
  for (std::size_t m = 0; m < methods.size(); ++m) {
    entries.push_back({std::nearbyint(methods[m].annualCost - vfdCost), static_cast<int>(m)});
  }
  if (state_.EnergyResultsComplete) SortDescending(entries);
  for (std::size_t r = 0; r < entries.size(); ++r) {
    const Method& method = methods[entries[r].method];
    const double saving = method.annualCost - vfdCost;
    state_.RowSavings[r] = saving;
    ResultRow row = page_.Row(static_cast<int>(r) + 1);
    row.method.text = row.paybackCaption.text = method.name;
    row.saving.text = MoneyText(complete, saving, wording);
    const Payback years =
        complete ? PaybackOf({saving, state_.MotorPower, state_.IncentiveRate, state_.VfdCost, yearlyIncentive})
                 : Payback{};
    const PaybackText payback = PaybackTextOf(years, wording.separators);
    row.paybackValue.text = payback.text;
    row.paybackValue.colour = payback.colour;
  }
  LayOutRows(static_cast<int>(entries.size()));
}

void EnergyResultsPage::LayOutRows(int count) {
  for (int r = 1; r <= 5; ++r) {
    if (r <= count)
      ShowRow(page_.Row(r));
    else
      ClearRow(page_.Row(r));
  }
  const RowLayout& layout = kLayouts[count - 2];
  page_.ResultPanelHeight = layout.panelHeight;
  page_.CO2LABELMAIN.top = layout.co2Top;
}

void EnergyResultsPage::FillEnergyColumns(const CarbonSourceChoice& carbon) {
  const EstimateWording wording = Wording(carbon);
  const bool complete = state_.EnergyResultsComplete;
  const std::optional<double> factor = ChosenCarbonFactor(state_, carbon);
  for (int r = 1; r <= 5; ++r) {
    ResultRow row = page_.Row(r);
    state_.RowEnergySaved[r - 1] = state_.RowCarbonSaved[r - 1] = std::nullopt;
    row.kwh.visible = row.co2.visible = row.saving.visible;
    if (!row.saving.visible) {
      row.kwh.text = std::string(kNoFigure);
      continue;
    }
    // Without a price no energy can be told from the money saved.
    std::optional<double> energy, co2;
    if (complete && state_.EnergyPrice > 0) energy = state_.RowSavings[r - 1] / state_.EnergyPrice;
    if (energy && factor) co2 = *energy * *factor;
    SetFigure(row.kwh, SavedText(complete, energy, wording.separators));
    SetFigure(row.co2, CarbonSavedText(complete, co2, wording));
    if (!complete) continue;
    state_.RowEnergySaved[r - 1] = energy;
    state_.RowCarbonSaved[r - 1] = co2;
  }
}

void EnergyResultsPage::FillCarbonLine(const CarbonSourceChoice& carbon) {
  const EstimateWording wording = Wording(carbon);
  page_.WeightLabel.text = WeightLabelText(wording);
  if (const std::optional<double> factor = ChosenCarbonFactor(state_, carbon)) {
    page_.CO2LABELMAIN.text = *CarbonLineText(wording, *factor);
  }
}

EstimateWording EnergyResultsPage::Wording(const CarbonSourceChoice& carbon) const { return WordingOf(state_, carbon); }

double EnergyResultsPage::VfdCost(bool fan) const { return fan ? state_.AnnualCostVfdFan : state_.AnnualCostVfdPump; }

}  // namespace fvx
