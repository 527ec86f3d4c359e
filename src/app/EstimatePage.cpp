/*
 * Fills an EstimatePage from the wizard and prints one as aligned text tables. ReadEstimatePage
 * first switches the wizard to its estimation page, so that the texts and the state it then reads
 * belong to the same calculation. It takes the result rows next and clicks through the method
 * buttons last. PrintEstimateText needs only the finished page and no longer touches the wizard.
 */
#include "app/EstimatePage.h"

#include <algorithm>
#include <ostream>

#include "core/project/Utf8.h"
#include "core/report/TCALCREP.h"
#include "core/shell/ProgramModels.h"

namespace fvx {
namespace {

// Wizard rows count from 1 and RowSavings from 0, so row 3 takes its number from RowSavings[2]. A
// row whose saving is hidden is left out, which means an index into the result is not a wizard row
// number.
std::vector<ResultEntry> ShownRows(TFANFORM& wizard, const ProjectState& state) {
  std::vector<ResultEntry> rows;
  for (int r = 1; r <= 5; ++r) {
    const ResultRow row = wizard.Row(r);
    if (!row.saving.visible) continue;
    rows.push_back({row.method.text, row.saving.text, state.RowSavings[r - 1], row.paybackValue.text,
                    row.paybackValue.colour == colours::Red, row.kwh.text, row.co2.text});
  }
  return rows;
}

// Each list button but the one for no speed control runs its method's handler, which computes
// and opens the overview; the overview's figures are what that window shows for the method.
void ReadCostList(TFANFORM& wizard, const ProjectState& state, EstimatePage& page) {
  // Buttons and values are parallel lists: index p is the same method in both.
  const auto buttons = wizard.ListButtons();
  const auto values = wizard.ListValues();
  for (std::size_t p = 0; p < buttons.size(); ++p) {
    MethodButton& button = *buttons[p];
    if (!button.visible) continue;
    CostEntry cost{button.caption, values[p]->text, state.AnnualCostNoControl};
    // The button for no speed control keeps the AnnualCostNoControl set above and gets no overview
    // entry.
    if (button.onClick != MethodClick::LINE1Click) {
      wizard.MethodButtonClick(button);
      // Read after the click, so that application and method are the ones this button chose.
      // Without figures the cost becomes 0 and the overview has no entry, though the cost list
      // still gets its line.
      const auto figures = OverviewFiguresOf(state, state.OverviewApplication, state.OverviewMethod);
      cost.annualCost = figures ? figures->annualCost : 0;
      if (figures) {
        page.overview.push_back({button.caption, *figures->stepPower, *figures->stepHourCost,
                                 *figures->stepYearCost, figures->annualCost});
      }
    }
    page.costList.push_back(cost);
  }
}

}  // namespace

EstimatePage ReadEstimatePage(ProgramModels& models) {
  TFANFORM& wizard = models.fanform;
  const ProjectState& state = models.state;
  wizard.PageControl1.activePageIndex = TFANFORM::PageEstimation;
  // Setting the index alone is not relied on: the change handler is called explicitly, before
  // anything is read.
  wizard.PageControl1Change();
  const bool fan = state.ApplicationCode == 1;
  EstimatePage page;
  page.heading = wizard.FLOWM.text;
  page.application = state.ApplicationType;
  page.annualHours = state.AnnualHours;
  page.totalHours = fan ? state.FanTotalHours : state.PumpTotalHours;
  page.dutyCycle = fan ? state.FanDutyCycle : state.PumpDutyCycle;
  page.staticShare = state.StaticShare;
  if (wizard.StaticShareNote.visible) page.staticShareNote = wizard.StaticShareNote.text;
  page.rows = ShownRows(wizard, state);
  page.weightLabel = wizard.WeightLabel.text;
  page.co2Label = wizard.CO2LABELMAIN.text;
  page.complete = state.EnergyResultsComplete;
  ReadCostList(wizard, state, page);
  return page;
}

namespace {

// Columns padded to their widest cell, counted in characters; the first column to the left,
// the figures to the right.
void PrintTable(std::ostream& out, std::vector<std::vector<std::string>> table) {
  // Control characters are replaced before measuring, since the replacement can change a cell's
  // length and so the column's width.
  for (auto& line : table)
    for (auto& cell : line) cell = ControlsShown(cell);
  std::vector<std::size_t> widths;
  for (const auto& line : table) {
    // Lines may differ in length; a new column starts at width 0.
    widths.resize(std::max(widths.size(), line.size()));
    for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], Utf8Length(line[c]));
  }
  for (const auto& line : table) {
    std::string text = "  ";
    for (std::size_t c = 0; c < line.size(); ++c) {
      // Cannot go below zero, as the width is the maximum over this very column. With width 7, a
      // cell of 4 characters gets 3 spaces.
      const std::string padding(widths[c] - Utf8Length(line[c]), ' ');
      text += c == 0 ? line[c] + padding : "   " + padding + line[c];
    }
    out << text << '\n';
  }
}

}  // namespace

void PrintEstimateText(std::ostream& out, const EstimatePage& page) {
  out << ControlsShown(page.heading) << "\n\nAnnual energy cost\n";
  std::vector<std::vector<std::string>> costs;
  for (const auto& c : page.costList) costs.push_back({c.method, c.value});
  PrintTable(out, costs);
  out << "\nSavings of the drive\n";
  std::vector<std::vector<std::string>> rows{
      {"Compared to", "Cost savings", "Payback", "Energy savings (kWh)", "CO2 savings " + page.weightLabel}};
  for (const auto& r : page.rows) rows.push_back({r.method, r.saving, r.payback, r.kwh, r.co2});
  PrintTable(out, rows);
  out << '\n' << ControlsShown(page.co2Label) << '\n';
  if (!page.staticShareNote.empty()) out << ControlsShown(page.staticShareNote) << '\n';
}

}  // namespace fvx
