/*
 * Translates an estimate into chart contents. EnergyGraphContentOf first gathers titles, legend
 * names and ten-step data for one graph, independent of the chart style; FillChart then puts that
 * content on a chart and swaps the axes for horizontal bars. DesignedChart and ShowDesignedView
 * supply the look the figures go into, and EnergyGraphsOf combines these steps into three finished
 * charts. The slots keep a fixed meaning throughout, so legend, colour and data of a slot belong
 * together.
 */
#include "core/analysis/EnergyGraphs.h"

#include <utility>

#include "core/analysis/EnergyChartsTexts.h"
#include "core/analysis/SeriesColours.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

constexpr std::size_t kSlots = EnergyGraphContent::Slots;
// The reset in EnergyCharts.cpp uses the same angle from a constant of its own, so the two have to
// change together.
constexpr int kShownRotation = 345;

namespace t = energy_charts_text;

std::string Text(const char* key) { return EnergyChartsTexts().Text(key); }

// The series component names of the window design, which do not match the series kinds.
constexpr std::array<const char*, 6> kSeriesNames{"Series",    "AreaSeries",     "LineSeries",
                                                  "BarSeries", "HorizBarSeries", "PointSeries"};

// Ten per-step values as reals, element 0 for 100 % flow.
StepArray AsReals(const std::array<int, 10>& values) {
  StepArray reals{};
  for (std::size_t k = 0; k < values.size(); ++k) reals[k] = values[k];
  return reals;
}

// None where the estimate has no such method: one of another application than the one shown.
std::optional<StepArray> YearCostOf(const Estimate& estimate, ComparedMethod method) {
  const MethodFigures* figures = estimate.FiguresOf(method);
  if (!figures) return std::nullopt;
  return figures->yearCost;
}

// Slot 0 is the drive, slot 1 the damper or valve, slot 2 the fan's inlet vane, and slots 3 and 4
// the custom controls. A pump leaves slot 2 empty and inactive instead of moving the custom
// controls up, so they keep their slots in both applications.
EnergyGraphContent CostContent(const Estimate& estimate, const ProjectState& state, bool fan) {
  EnergyGraphContent content;
  content.legend[0] = Text(t::LegendInverter);
  content.legend[1] = Text(fan ? t::LegendOutletDamper : t::LegendThrottlingValve);
  if (fan) content.legend[2] = Text(t::LegendInletVane);
  if (state.Custom1Selected) content.legend[3] = state.CustomTitle1Text;
  if (state.Custom2Selected) content.legend[4] = state.CustomTitle2Text;
  content.title = Text(fan ? t::CostTitleFan : t::CostTitlePump);
  content.valueAxis = Text(t::CostAxis) + state.CurrencySymbol.str();
  content.pointValueAxis = content.valueAxis;
  content.active = {true, true, fan, state.Custom1Selected, state.Custom2Selected};
  content.inLegend = {true, true, true, true, true};
  // YearCostOf may return none; the slot then stays active but gets no steps from FillChart.
  content.data[0] = YearCostOf(estimate, ComparedMethod::Drive);
  content.data[1] = YearCostOf(estimate, fan ? ComparedMethod::OutletDamper : ComparedMethod::Valve);
  if (fan) content.data[2] = YearCostOf(estimate, ComparedMethod::InletVane);
  if (state.Custom1Selected) content.data[3] = YearCostOf(estimate, ComparedMethod::Custom1);
  if (state.Custom2Selected) content.data[4] = YearCostOf(estimate, ComparedMethod::Custom2);
  return content;
}

// The hours and time graphs: slot 3 alone carries data and is left out of the legend.
EnergyGraphContent SingleSeriesContent(std::string title, std::string valueAxis, std::string pointValueAxis,
                                       const StepArray& data) {
  EnergyGraphContent content;
  content.title = std::move(title);
  content.valueAxis = std::move(valueAxis);
  content.pointValueAxis = std::move(pointValueAxis);
  content.active = {false, false, true, false, false};
  content.inLegend = {true, true, false, true, true};
  // Slots count from 1 in names and colours but from 0 in the arrays, so slot 3 is element 2.
  content.data[2] = data;
  return content;
}

// The points of one graph at flow 10 % ... 100 %, after the (0, 0) every series starts with.
void AddSteps(ChartSeries& series, const StepArray& values, bool flowVertical) {
  series.points.reserve(series.points.size() + 10);  // one allocation for the ten, not four
  for (int i = 1; i <= 10; ++i) {
    const double flow = i * 10.0;
    // The steps run from 100 % flow downwards while the points run upwards: i = 1 puts element 9
    // at flow 10, and i = 10 puts element 0 at flow 100.
    const double value = values[static_cast<std::size_t>(10 - i)];
    series.points.push_back(flowVertical ? ChartPoint{value, flow} : ChartPoint{flow, value});
  }
}

}  // namespace

std::optional<EnergyGraphContent> EnergyGraphContentOf(EnergyGraph graph, const Estimate& estimate,
                                                       const ProjectState& state) {
  // Without this test any other application would be drawn under the pump's titles.
  if (!IsFanOrPump(state.ApplicationCode)) return std::nullopt;
  const bool fan = state.ApplicationCode == ApplicationCode::Fan;
  switch (graph) {
    case EnergyGraph::Cost: return CostContent(estimate, state, fan);
    case EnergyGraph::Hours:
      return SingleSeriesContent(Text(fan ? t::HoursTitleFan : t::HoursTitlePump), Text(t::HoursAxis),
                                 Text(t::HoursPointAxis), estimate.stepHours);
    case EnergyGraph::Time:
      return SingleSeriesContent(Text(fan ? t::TimeTitleFan : t::TimeTitlePump), Text(t::TimeAxis),
                                 Text(t::TimePointAxis), AsReals(estimate.dutyCycle));
  }
  return std::nullopt;
}

void FillChart(Chart& chart, const EnergyGraphContent& content, bool withFigures) {
  const std::string flowAxis = Text(t::FlowAxis);
  const bool flowVertical = chart.kind == SeriesKind::HorizontalBar;
  const std::string& valueAxis = chart.kind == SeriesKind::Point ? content.pointValueAxis : content.valueAxis;
  chart.title = {content.title};
  chart.leftAxisTitle = flowVertical ? flowAxis : valueAxis;
  chart.bottomAxisTitle = flowVertical ? valueAxis : flowAxis;
  for (std::size_t slot = 0; slot < kSlots && slot < chart.series.size(); ++slot) {
    ChartSeries& series = chart.series[slot];
    // Old points go before the test of withFigures, so an estimate that stopped part-way shows new
    // titles and no figures left from the graph before.
    series.points.clear();
    series.title = content.legend[slot];
    series.active = content.active[slot];
    series.showInLegend = content.inLegend[slot];
    if (!withFigures) continue;
    series.points.push_back({0, 0});
    // A slot without data keeps just its starting point at the origin.
    if (content.data[slot]) AddSteps(series, *content.data[slot], flowVertical);
  }
}

// Replaces the points only, so the colour that tells a valid duty cycle from an invalid one stays
// as set.
void SetDutyPoints(ChartSeries& bars, const std::array<int, 10>& dutyCycle) {
  bars.points = {{0, 0}};
  AddSteps(bars, AsReals(dutyCycle), false);
}

// The type has to lie in 1 to 6, since it indexes kSeriesNames and is cast to the series kind
// unchecked; both callers here ensure it. Type 4, for example, gives "Chart4" with the series
// "BarSeries1" to "BarSeries5".
Chart DesignedChart(int graphType) {
  Chart chart;
  chart.name = "Chart" + std::to_string(graphType);
  chart.kind = static_cast<SeriesKind>(graphType);
  chart.view3D = true;
  chart.series.reserve(kSlots);
  for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot) {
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

void ShowDesignedView(Chart& chart) {
  const bool orthogonal =
      chart.kind == SeriesKind::Area || chart.kind == SeriesKind::HorizontalBar || chart.kind == SeriesKind::Bar;
  // One of the two settings is written and the other left as the chart had it, so the result also
  // depends on the chart's earlier view.
  if (orthogonal) {
    chart.orthogonal = true;
  } else {
    chart.rotation = kShownRotation;
  }
}

std::optional<std::array<Chart, 3>> EnergyGraphsOf(const Estimate& estimate, const ProjectState& state) {
  const int graphType = static_cast<int>(state.GraphType);
  if (graphType < 1 || graphType > 6) return std::nullopt;
  // One designed chart serves as the pattern, and the three graphs get copies of it that are
  // filled independently.
  Chart look = DesignedChart(graphType);
  ShowDesignedView(look);
  const EnergyGraph graphs[] = {EnergyGraph::Cost, EnergyGraph::Hours, EnergyGraph::Time};
  std::array<Chart, 3> charts{look, look, look};
  for (std::size_t n = 0; n < charts.size(); ++n) {
    // An application without graphs still gets three charts, with the designed look and empty
    // series.
    if (const std::optional<EnergyGraphContent> content = EnergyGraphContentOf(graphs[n], estimate, state))
      FillChart(charts[n], *content, estimate.complete);
  }
  return charts;
}

}  // namespace fvx
