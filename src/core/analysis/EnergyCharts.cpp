#include "core/analysis/EnergyCharts.h"

#include <optional>
#include <utility>

#include "core/analysis/EnergyChartsTexts.h"
#include "core/analysis/GraphPattern.h"
#include "core/analysis/SeriesColours.h"
#include "core/format/NumberFormat.h"
#include "core/platform/Windows.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

constexpr int kSlots = 5;
constexpr int kDefaultRotation = 345;
constexpr int kDefaultDepth = 15;

namespace t = energy_charts_text;

std::string Text(const char* key) { return EnergyChartsTexts().Text(key); }

// The series component names of the window design, which do not match the series kinds.
constexpr std::array<const char*, 6> kSeriesNames{"Series",    "AreaSeries",     "LineSeries",
                                                  "BarSeries", "HorizBarSeries", "PointSeries"};

Chart DesignedChart(int graphType) {
  Chart chart;
  chart.name = "Chart" + std::to_string(graphType);
  chart.kind = static_cast<SeriesKind>(graphType);
  chart.view3D = true;
  chart.series.reserve(kSlots);
  for (int slot = 1; slot <= kSlots; ++slot) {
    ChartSeries series;
    series.name = kSeriesNames[static_cast<std::size_t>(graphType - 1)] + std::to_string(slot);
    series.colour = SlotColour(chart.kind, slot);
    // The fast-line chart's designed series with their own colours are drawn 2 pixels wide.
    const bool wideLine = chart.kind == SeriesKind::FastLine && slot != 1 && slot != 3;
    series.lineWidth = wideLine ? 2 : 1;
    chart.series.push_back(std::move(series));
  }
  return chart;
}

Chart DesignedDutyChart() {
  Chart chart;
  chart.name = "DutyChart";
  chart.kind = SeriesKind::Bar;
  chart.legendVisible = false;
  chart.gradientBars = true;
  chart.bottomAxis = {0.0, 105.0};
  chart.leftAxis = {0.0, std::nullopt};
  ChartSeries series;
  series.name = "DutySeries1";
  series.colour = colours::Blue;
  chart.series.push_back(series);
  return chart;
}

// Ten per-step values as reals, element 0 for 100 % flow.
StepArray AsReals(const std::array<int, 10>& values) {
  StepArray reals{};
  for (std::size_t k = 0; k < values.size(); ++k) reals[k] = values[k];
  return reals;
}

// The points of one graph at flow 10 % ... 100 %, after the (0, 0) every series starts with.
void AddSteps(ChartSeries& series, const StepArray& values, bool flowVertical) {
  series.points.reserve(series.points.size() + 10);  // one allocation for the ten, not four
  for (int i = 1; i <= 10; ++i) {
    const double flow = i * 10.0;
    const double value = values[static_cast<std::size_t>(10 - i)];
    series.points.push_back(flowVertical ? ChartPoint{value, flow} : ChartPoint{flow, value});
  }
}

}  // namespace

// One graph for all six charts: its title, value axis captions and what each slot carries.
struct EnergyCharts::GraphContent {
  std::string title;
  std::string valueAxis;
  std::string pointValueAxis;  // the point chart's caption, without the trailing blank
  std::array<std::optional<StepArray>, kSlots> data;
  std::array<bool, kSlots> active{};
  std::array<bool, kSlots> inLegend{};
};

// The hours and time graphs: slot 3 alone carries data and is left out of the legend.
EnergyCharts::GraphContent EnergyCharts::SingleSeriesContent(std::string title, std::string valueAxis,
                                                             std::string pointValueAxis, const StepArray& data) {
  GraphContent content;
  content.title = std::move(title);
  content.valueAxis = std::move(valueAxis);
  content.pointValueAxis = std::move(pointValueAxis);
  content.active = {false, false, true, false, false};
  content.inLegend = {true, true, false, true, true};
  content.data[2] = data;
  return content;
}

bool EnergyCharts::KnownApplication() const { return IsFanOrPump(state_.ApplicationCode); }

EnergyCharts::EnergyCharts(const EnergyCharts& started, const ProjectState& state, const Estimate& estimate)
    : EnergyChartsData(started), state_(state), estimate_(estimate) {
  static_assert(sizeof(EnergyCharts) == sizeof(EnergyChartsData) + 2 * sizeof(void*),
                "a member of EnergyCharts that is not bound to the state belongs in EnergyChartsData");
}

EnergyCharts::EnergyCharts(const ProjectState& state, const Estimate& estimate) : state_(state), estimate_(estimate) {
  for (int graphType = 1; graphType <= 6; ++graphType) {
    Charts[static_cast<std::size_t>(graphType - 1)] = DesignedChart(graphType);
  }
  DutyChart = DesignedDutyChart();
  SelectionGraphType.items = {Text(t::CostGraph), Text(t::HoursGraph), Text(t::TimeGraph)};
  BW.caption = Text(t::Pattern);
  CheckBox1.caption = Text(t::View3D);
  CheckBox1.checked = true;
  Bar3D = ScrollBar{1, 100, kDefaultDepth, Text(t::DepthHint)};
  ScrollBar3 = ScrollBar{270, 360, kDefaultRotation, Text(t::RotationHint)};
  Label6A.text = Text(t::DepthLabel);
  BitBtn9 = Button{Text(t::GraphType), Text(t::GraphTypeHint)};
  BitBtn16 = Button{Text(t::Reset), Text(t::ResetHint)};
  BitBtn17 = Button{Text(t::PrintGraph), {}};
}

void EnergyCharts::ClearEnergyGraphs() {
  for (Chart& chart : Charts) {
    for (ChartSeries& series : chart.series) series.points.clear();
  }
  for (Label& label : LegendLabels) label.text.clear();
}

void EnergyCharts::FillCharts(const GraphContent& content) {
  const std::string flowAxis = Text(t::FlowAxis);
  for (Chart& chart : Charts) {
    const bool flowVertical = chart.kind == SeriesKind::HorizontalBar;
    const std::string& valueAxis = chart.kind == SeriesKind::Point ? content.pointValueAxis : content.valueAxis;
    chart.title = {content.title};
    chart.leftAxisTitle = flowVertical ? flowAxis : valueAxis;
    chart.bottomAxisTitle = flowVertical ? valueAxis : flowAxis;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      ChartSeries& series = chart.series[slot];
      series.title = LegendLabels[slot].text;
      series.active = content.active[slot];
      series.showInLegend = content.inLegend[slot];
      // An estimate that stopped part-way has no figures to draw.
      if (!estimate_.complete) continue;
      series.points.push_back({0, 0});
      if (content.data[slot]) AddSteps(series, *content.data[slot], flowVertical);
    }
  }
}

void EnergyCharts::DrawCostGraph() {
  ClearEnergyGraphs();
  if (!KnownApplication()) return;
  const bool fan = state_.ApplicationCode == ApplicationCode::Fan;
  LegendLabels[0].text = Text(t::LegendInverter);
  LegendLabels[1].text = Text(fan ? t::LegendOutletDamper : t::LegendThrottlingValve);
  if (fan) LegendLabels[2].text = Text(t::LegendInletVane);
  if (state_.Custom1Selected) LegendLabels[3].text = state_.CustomTitle1Text;
  if (state_.Custom2Selected) LegendLabels[4].text = state_.CustomTitle2Text;

  GraphContent content;
  content.title = Text(fan ? t::CostTitleFan : t::CostTitlePump);
  content.valueAxis = Text(t::CostAxis) + state_.CurrencySymbol.str();
  content.pointValueAxis = content.valueAxis;
  content.active = {true, true, fan, state_.Custom1Selected, state_.Custom2Selected};
  content.inLegend = {true, true, true, true, true};
  content.data[0] = YearCostOf(ComparedMethod::Drive);
  content.data[1] = YearCostOf(fan ? ComparedMethod::OutletDamper : ComparedMethod::Valve);
  if (fan) content.data[2] = YearCostOf(ComparedMethod::InletVane);
  if (state_.Custom1Selected) content.data[3] = YearCostOf(ComparedMethod::Custom1);
  if (state_.Custom2Selected) content.data[4] = YearCostOf(ComparedMethod::Custom2);
  FillCharts(content);
}

// None where the estimate has no such method: one of another application than the one shown.
std::optional<StepArray> EnergyCharts::YearCostOf(ComparedMethod method) const {
  const MethodFigures* figures = estimate_.FiguresOf(method);
  if (!figures) return std::nullopt;
  return figures->yearCost;
}

void EnergyCharts::DrawHoursGraph() {
  ClearEnergyGraphs();
  if (!KnownApplication()) return;
  const bool fan = state_.ApplicationCode == ApplicationCode::Fan;
  FillCharts(SingleSeriesContent(Text(fan ? t::HoursTitleFan : t::HoursTitlePump), Text(t::HoursAxis),
                                 Text(t::HoursPointAxis), estimate_.stepHours));
}

void EnergyCharts::DrawTimeGraph() {
  ClearEnergyGraphs();
  if (!KnownApplication()) return;
  const bool fan = state_.ApplicationCode == ApplicationCode::Fan;
  FillCharts(SingleSeriesContent(Text(fan ? t::TimeTitleFan : t::TimeTitlePump), Text(t::TimeAxis),
                                 Text(t::TimePointAxis), AsReals(estimate_.dutyCycle)));
}

void EnergyCharts::DrawSelectedGraph(int selection) {
  switch (selection) {
    case CostGraph: DrawCostGraph(); break;
    case HoursGraph: DrawHoursGraph(); break;
    case TimeGraph: DrawTimeGraph(); break;
    default: break;
  }
}

void EnergyCharts::ShowSelectedChart() {
  for (Chart& chart : Charts) chart.visible = false;
  const int type = static_cast<int>(state_.GraphType);
  if (type >= 1 && type <= 6) Charts[static_cast<std::size_t>(type - 1)].visible = true;
}

const Chart* EnergyCharts::SelectedChart() const {
  const int type = static_cast<int>(state_.GraphType);
  if (type < 1 || type > 6) return nullptr;
  return &Charts[static_cast<std::size_t>(type - 1)];
}

void EnergyCharts::ApplyGraphPattern() {
  for (Chart& chart : Charts) {
    if (chart.kind == SeriesKind::FastLine) continue;  // lines have no fill
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      chart.series[slot].pattern = BW.checked ? kSlotPatterns[slot] : FillPattern::Solid;
    }
  }
}

void EnergyCharts::RefreshDutyChart() {
  ChartSeries& bars = DutyChart.series.front();
  bars.points = {{0, 0}};
  AddSteps(bars, AsReals(estimate_.dutyCycle), false);
}

void EnergyCharts::SetDutyBarsValid(bool totalIs100) {
  DutyChart.series.front().colour = totalIs100 ? colours::Blue : colours::Red;
}

std::string EnergyCharts::DepthCaption() const {
  // The text already ends in a blank, so two blanks stand before the number.
  return Text(t::DepthPrefix) + " " + FormatGrouped(state_, 0, Bar3D.position) + "%";
}

void EnergyCharts::PrepareGraphPage() {
  DutyChart.title = {"   " + Text(t::DutyCycle)};
  DutyChart.bottomAxisTitle = Text(t::FlowAxis);
  DutyChart.leftAxisTitle = Text(t::TimeAxis);
  SelectionGraphType.itemIndex = CostGraph;
  ShowSelectedChart();
  Bar3D.position = Charts.front().depthPercent;
  Label6A.text = DepthCaption();
  DrawCostGraph();
  for (Chart& chart : Charts) {
    const bool orthogonal =
        chart.kind == SeriesKind::Area || chart.kind == SeriesKind::HorizontalBar || chart.kind == SeriesKind::Bar;
    if (orthogonal) {
      chart.orthogonal = true;
    } else {
      chart.rotation = kDefaultRotation;
    }
  }
}

void EnergyCharts::SelectionGraphTypeChange() { DrawSelectedGraph(SelectionGraphType.itemIndex); }

void EnergyCharts::BWClick() { ApplyGraphPattern(); }

void EnergyCharts::CheckBox1Click() {
  for (Chart& chart : Charts) chart.view3D = CheckBox1.checked;
  Bar3D.enabled = Charts.front().view3D;
  ScrollBar3.enabled = Charts.front().view3D;
}

void EnergyCharts::Bar3DChange() {
  for (Chart& chart : Charts) chart.depthPercent = Bar3D.position;
  Label6A.text = DepthCaption();
}

void EnergyCharts::ScrollBar3Change() {
  if (!ScrollBar3.enabled) return;
  for (Chart& chart : Charts) {
    chart.orthogonal = false;
    chart.rotation = ScrollBar3.position;
  }
}

void EnergyCharts::ResetGraphClick() {
  for (Chart& chart : Charts) {
    chart.orthogonal = true;
    chart.rotation = kDefaultRotation;
    chart.depthPercent = kDefaultDepth;
  }
}

void EnergyCharts::BitBtn9Click(Windows& windows) {
  windows.ShowModal(WindowId::TGRSEL);
  ShowSelectedChart();
}

}  // namespace fvx
