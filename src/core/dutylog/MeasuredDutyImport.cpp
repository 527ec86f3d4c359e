/*
 * Keeps the dialog's choices and reads the whole log again when one of them changes. OpenLog tells
 * the layout, fills the choices from it and ends in ReadLog, where the change handlers lead as
 * well. ReadLog turns the choices into a request and ends with either a duty cycle or a problem,
 * which ShowDuty or ShowProblem puts on display. duty_ is what OK hands to the wizard; it is
 * emptied before each read, so a read that fails leaves no older result to be taken.
 */
#include "core/dutylog/MeasuredDutyImport.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/analysis/EnergyChartsTexts.h"
#include "core/analysis/SeriesColours.h"
#include "core/analysis/TFANFORM.h"
#include "core/dutylog/MeasuredDutyText.h"
#include "core/dutylog/MeasuredDutyTexts.h"
#include "core/format/NumberFormat.h"
#include "core/platform/Dialogs.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

namespace t = measured_duty_text;

std::string Text(const char* key) { return MeasuredDutyTexts().Text(key); }

// Drawn as the duty chart of the System Data page is, so the two read alike.
Chart EmptyHistogram() {
  Chart chart;
  chart.name = "Histogram";
  chart.kind = SeriesKind::Bar;
  chart.legendVisible = false;
  chart.gradientBars = true;
  chart.bottomAxis = {0.0, 105.0};
  chart.leftAxis = {0.0, std::nullopt};
  chart.title = {Text(t::ChartTitle)};
  chart.bottomAxisTitle = EnergyChartsTexts().Text(energy_charts_text::FlowAxis);
  chart.leftAxisTitle = EnergyChartsTexts().Text(energy_charts_text::TimeAxis);
  ChartSeries bars;
  bars.name = "HistogramSeries";
  bars.colour = colours::Blue;
  // ShowDuty fills series.front(), so the chart must hold this series from the start.
  chart.series.push_back(bars);
  return chart;
}

}  // namespace

MeasuredDutyImport::MeasuredDutyImport(TFANFORM& wizard, const ProjectState& state, Dialogs& dialogs)
    : wizard_(wizard), state_(state), dialogs_(dialogs), drive_(ProjectDriveOf(wizard, state)) {
  Caption = Text(t::Caption);
  LogLabel.text = Text(t::LogLabel);
  ColumnLabel.text = Text(t::ColumnLabel);
  KindLabel.text = Text(t::KindLabel);
  DateOrderLabel.text = Text(t::DateOrderLabel);
  StoppedLabel.text = Text(t::StoppedLabel);
  Browse.caption = Text(t::Browse);
  Kind.items = {Text(t::KindPercent), Text(t::KindUnit), Text(t::KindHz), Text(t::KindKw)};
  Kind.itemIndex = 0;
  DateOrder.items = {Text(t::DayMonth), Text(t::MonthDay)};
  TakeHours.caption = Text(t::TakeHours);
  OK.caption = Text(t::Ok);
  Cancel.caption = Text(t::Cancel);
  Problem.colour = colours::Red;
  Histogram = EmptyHistogram();
  // ShowScale depends on Kind and drive_, which are set by now. ShowDuty, with duty_ still empty,
  // leaves OK and TakeHours disabled.
  ShowScale();
  ShowDuty();
}

ReadingKind MeasuredDutyImport::SelectedKind() const {
  // The cast needs the items of Kind in the order of ReadingKind's values. A kind added to one
  // must be added to the other, and the bound 3 raised. No selection (-1) counts as FlowPercent.
  return Kind.itemIndex < 1 || Kind.itemIndex > 3 ? ReadingKind::FlowPercent : static_cast<ReadingKind>(Kind.itemIndex);
}

void MeasuredDutyImport::ShowScale() {
  const ReadingKind kind = SelectedKind();
  ScaleLabel.text = Text(kind == ReadingKind::SpeedHz   ? t::ScaleHz
                         : kind == ReadingKind::PowerKw ? t::ScaleKw
                                                        : t::ScaleUnit);
  ScaleLabel.visible = Scale.visible = kind != ReadingKind::FlowPercent;
  // The project knows the power its drive draws at full flow; the rest only the user knows.
  Scale.text = kind == ReadingKind::PowerKw && drive_.fullFlowKw > 0 ? FormatGrouped(state_, 1, drive_.fullFlowKw) : "";
}

void MeasuredDutyImport::BrowseClick() {
  FileDialogRequest request;
  request.title = Text(t::OpenTitle);
  request.filter = Text(t::OpenFilter);
  if (const std::optional<std::string> path = dialogs_.OpenFile(request)) OpenLog(*path);
}

void MeasuredDutyImport::OpenLog(const std::string& path) {
  LogFile.text = path;
  columnNames_.clear();
  std::ifstream in(path, std::ios::binary);
  // A file that does not open gives no layout and so no columns; ReadLog below tries it again and
  // shows the reason.
  layout_ = in ? SniffDutyLog(in) : std::nullopt;
  Column.itemIndex = -1;
  // Every column but the time's may be picked; the first of numbers is offered.
  for (std::size_t c = 0; layout_ && c < layout_->columns.size(); ++c) {
    if (layout_->timeColumn == c) continue;
    // The size before the push is the place this name will get. Places in the list are not column
    // numbers, as the time column is left out: of Time, Flow and State, Flow is item 0.
    if (Column.itemIndex < 0 && layout_->columns[c].numbers) Column.itemIndex = static_cast<int>(columnNames_.size());
    columnNames_.push_back(layout_->columns[c].name);
  }
  Column.items = columnNames_;
  const bool orderMatters = layout_ && layout_->dayMonthDates;
  DateOrderLabel.visible = DateOrder.visible = orderMatters;
  // -1 leaves the choice open when no date of the sample shows its order; ReadLog then asks with
  // Unknown.
  DateOrder.itemIndex = !orderMatters                               ? -1
                        : layout_->dateOrder == DateOrder::MonthDay ? 1
                        : layout_->dateOrder == DateOrder::DayMonth ? 0
                                                                    : -1;
  ReadLog();
}

void MeasuredDutyImport::ColumnChange() { ReadLog(); }

void MeasuredDutyImport::KindChange() {
  // ShowScale comes first because ReadLog uses both the text of Scale and whether it is visible.
  // It also replaces a scale typed for the kind before.
  ShowScale();
  ReadLog();
}

void MeasuredDutyImport::DateOrderChange() { ReadLog(); }

void MeasuredDutyImport::ScaleExit() { ReadLog(); }

void MeasuredDutyImport::StoppedValueExit() { ReadLog(); }

void MeasuredDutyImport::ReadLog() {
  duty_.reset();
  // Until a log is picked, a changed choice only shows the empty state and no problem.
  if (LogFile.text.empty()) return ShowDuty();
  std::ifstream in(LogFile.text, std::ios::binary);
  if (!in) return ShowProblem(Text(t::NotOpened) + LogFile.text + " (" + std::strerror(errno) + ")");
  DutyLogRequest request;
  // The column goes by name; with nothing selected the request keeps its default.
  if (Column.itemIndex >= 0) request.column = columnNames_[static_cast<std::size_t>(Column.itemIndex)];
  const ReadingKind kind = SelectedKind();
  const std::optional<double> scale =
      Scale.visible ? std::optional<double>(ParseLocalNumber(state_, Scale.text)) : std::nullopt;
  request.scale = ScaleOf(kind, scale, drive_);
  request.dateOrder = DateOrder.itemIndex == 0   ? DateOrder::DayMonth
                      : DateOrder.itemIndex == 1 ? DateOrder::MonthDay
                                                 : DateOrder::Unknown;
  request.stoppedValue = StoppedValue.text;
  const DutyLogOutcome outcome = ReadDutyLog(in, request);
  if (outcome.error) return ShowProblem(DutyLogErrorText(*outcome.error, kind, SeparatorsOf(state_)));
  duty_ = outcome.duty;
  ShowDuty();
}

void MeasuredDutyImport::ShowDuty() {
  ChartSeries& bars = Histogram.series.front();
  bars.points.clear();
  Counts.text.clear();
  // Each call hides the last problem, so a read that succeeds needs no clearing of its own.
  Problem.visible = false;
  OK.enabled = TakeHours.enabled = duty_.has_value();
  if (!duty_) return;
  bars.points.push_back({0, 0});
  // The shares run from full flow down: shares[0] is the bar at 100 and shares[9] the bar at 10.
  for (int i = 1; i <= 10; ++i) bars.points.push_back({10.0 * i, static_cast<double>(duty_->shares[10 - i])});
  for (const std::string& line : MeasuredDutyLines(*duty_, SeparatorsOf(state_))) {
    Counts.text += (Counts.text.empty() ? "" : "\n") + line;
  }
}

void MeasuredDutyImport::ShowProblem(const std::string& text) {
  // ShowDuty must run first, since it hides Problem. It empties the chart and disables OK only
  // because ReadLog has already reset duty_.
  ShowDuty();
  Problem.text = text;
  Problem.visible = true;
}

void MeasuredDutyImport::OKClick() {
  // The button is disabled without a duty cycle, but the method can also be called directly.
  if (!duty_) return;
  // Without the tick the hours are passed as nullopt, apart from the shares.
  wizard_.TakeMeasuredDuty(
      duty_->shares, TakeHours.checked ? std::optional<std::array<int, 3>>(RunningHoursFields(*duty_)) : std::nullopt);
  modalResult = ModalResult::Ok;
}

void MeasuredDutyImport::CancelClick() { modalResult = ModalResult::Cancel; }

}  // namespace fvx
