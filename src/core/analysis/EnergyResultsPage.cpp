/*
 * Writes the worded figures of an estimate onto the page's controls, then shows, hides and places
 * them by the number of entries. The page keeps its state from one estimate to the next, so
 * positions that a longer list filled before must be cleared or hidden again. Texts come from the
 * worded page, while the estimate itself supplies the application and the method behind each list
 * button. The layout of the rows runs after both fills and has the last word on which rows are
 * visible.
 */
#include "core/analysis/EnergyResultsPage.h"

#include <array>

#include "core/analysis/SystemWarningLines.h"
#include "core/state/ApplicationCode.h"

namespace fvx {
namespace {

// The row is passed by value but holds references, so the page's own labels change. The energy and
// CO2 labels are left out here; LayOutRows sets their visibility itself.
void ShowRow(ResultRow row) {
  for (Label* label : {&row.method, &row.saving, &row.paybackCaption, &row.paybackValue}) label->visible = true;
}

void ClearRow(ResultRow row) {
  for (Label* label : {&row.method, &row.saving, &row.paybackCaption, &row.paybackValue}) {
    label->text.clear();
    label->visible = false;
  }
}

void SetFigure(Label& label, const std::string& text, bool red) {
  label.text = text;
  label.colour = red ? colours::Red : colours::Black;
}

// Result panel height and the CO2 line's top, in pixels of the designed page, by rows shown.
struct RowLayout {
  int panelHeight;
  int co2Top;
};
// Entry 0 is for two rows and entry 3 for five, so two rows give a height of 55 and a top of 405.
constexpr std::array<RowLayout, 4> kLayouts{{{55, 405}, {80, 431}, {105, 456}, {130, 481}}};
// With the life line shown it sits just under the panel and the CO2 line under it, so that with
// five rows both still end above the buttons.
constexpr int kLifeAboveCo2 = 3;
constexpr int kLineHeight = 17;

// The outlet damper and the valve share one handler. The return after the switch serves a value
// that matches no enumerator.
MethodClick ClickOf(ComparedMethod method) {
  switch (method) {
    case ComparedMethod::NoControl: return MethodClick::LINE1Click;
    case ComparedMethod::Drive: return MethodClick::LINE2Click;
    case ComparedMethod::OutletDamper:
    case ComparedMethod::Valve: return MethodClick::LINE3Click;
    case ComparedMethod::InletVane: return MethodClick::LINE4Click;
    case ComparedMethod::Custom1: return MethodClick::LINECUSTOM1Click;
    case ComparedMethod::Custom2: return MethodClick::LINECUSTOM2Click;
  }
  return MethodClick::LINE1Click;
}

}  // namespace

void EnergyResultsPage::Show(const Estimate& estimate, const EstimatePage& shown) {
  // For other applications the page keeps everything it showed before.
  if (!IsFanOrPump(estimate.application)) return;
  const bool fan = estimate.application == ApplicationCode::Fan;
  page_.FLOWM.text = shown.heading;
  FillCostList(fan, estimate, shown);
  FillRows(fan, shown);
  page_.StaticShareNote.text = shown.staticShareNote;
  page_.StaticShareNote.visible = !page_.StaticShareNote.text.empty();
  page_.SystemWarningsNote.text = JoinedLines(shown.warnings);
  page_.SystemWarningsNote.visible = !page_.SystemWarningsNote.text.empty();
  page_.LifeNote.text = shown.lifeLine;
  page_.LifeNote.visible = !shown.lifeLine.empty();
  // Must follow FillCostList, which hides the third row's method and saving for a pump; this call
  // shows them again when there are three rows or more. It also needs the life note's visibility,
  // set just above.
  LayOutRows(static_cast<int>(shown.rows.size()), page_.LifeNote.visible);
  page_.WeightLabel.text = shown.weightLabel;
  // Without a CO2 source the line keeps what it showed.
  if (!shown.co2Label.empty()) page_.CO2LABELMAIN.text = shown.co2Label;
}

void EnergyResultsPage::FillCostList(bool fan, const Estimate& estimate, const EstimatePage& shown) {
  if (fan) page_.LINE4.visible = page_.VAL4.visible = page_.CONTROL3.visible = page_.VALUE3.visible = true;
  const auto buttons = page_.ListButtons();
  const auto values = page_.ListValues();
  // Both cost lists are read at the same position, so they must have the same order and the worded
  // one must not be longer. The click follows the method, not the position: a valve in first place
  // still opens LINE3Click.
  for (std::size_t p = 0; p < shown.costList.size(); ++p) {
    buttons[p]->caption = shown.costList[p].method;
    buttons[p]->onClick = ClickOf(estimate.costList[p].method);
    values[p]->text = shown.costList[p].value;
  }
  HideUnusedListPositions(fan, static_cast<int>(shown.costList.size()));
}

// A fan keeps its first four positions and adds the fifth and sixth from counts of 5 and 6. A pump
// keeps three, adds the fourth from a count of 4 and the fifth at 5, and never uses the sixth.
// Values beside unused buttons are emptied rather than hidden.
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

void EnergyResultsPage::FillRows(bool fan, const EstimatePage& shown) {
  page_.CONTROL1.visible = page_.CONTROL2.visible = page_.VALUE1.visible = page_.VALUE2.visible = true;
  if (fan) page_.CONTROL3.visible = page_.VALUE3.visible = true;
  for (std::size_t r = 0; r < shown.rows.size(); ++r) {
    const ResultEntry& entry = shown.rows[r];
    // Entries count from 0 and rows from 1, so entry 0 fills row 1.
    ResultRow row = page_.Row(static_cast<int>(r) + 1);
    row.method.text = RowCaption(entry);
    row.paybackCaption.text = entry.method;
    row.saving.text = entry.saving;
    SetFigure(row.paybackValue, entry.payback, entry.paybackRed);
    SetFigure(row.kwh, entry.kwh, entry.kwhRed);
    SetFigure(row.co2, entry.co2, entry.co2Red);
  }
}

void EnergyResultsPage::LayOutRows(int count, bool lifeShown) {
  for (int r = 1; r <= 5; ++r) {
    ResultRow row = page_.Row(r);
    if (r <= count) {
      ShowRow(row);
    } else {
      ClearRow(row);
      row.kwh.text = std::string(kNoFigure);
    }
    row.kwh.visible = row.co2.visible = r <= count;
  }
  // Holds for two to five rows, which select entries 0 to 3.
  const RowLayout& layout = kLayouts[count - 2];
  page_.ResultPanelHeight = layout.panelHeight;
  page_.CO2LABELMAIN.top = layout.co2Top;
  if (!lifeShown) return;
  // With five rows the designed top is 481, so the life note goes to 478 and the CO2 line to 478 +
  // 17 = 495.
  page_.LifeNote.top = layout.co2Top - kLifeAboveCo2;
  page_.CO2LABELMAIN.top = page_.LifeNote.top + kLineHeight;
}

}  // namespace fvx
