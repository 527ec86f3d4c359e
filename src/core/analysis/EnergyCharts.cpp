/*
 * Keeps the six energy charts, the duty chart and the graph step's controls in step with each
 * other. A drawing run clears the charts, asks EnergyGraphContentOf for the chosen graph and fills
 * all six charts with it; GraphType then decides which one is visible. The control handlers write
 * depth, rotation, pattern and 3D view to the charts as a group, so the first chart can stand for
 * the rest when a setting is read back.
 */
#include "core/analysis/EnergyCharts.h"

#include <optional>
#include <utility>

#include "core/analysis/EnergyChartsTexts.h"
#include "core/analysis/GraphPattern.h"
#include "core/analysis/SeriesColours.h"
#include "core/format/NumberFormat.h"
#include "core/platform/Windows.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

constexpr int kDefaultRotation = 345;
constexpr int kDefaultDepth = 15;

namespace t = energy_charts_text;

std::string Text(const char* key) { return EnergyChartsTexts().Text(key); }

Chart DesignedDutyChart() {
  Chart chart;
  chart.name = "DutyChart";
  chart.kind = SeriesKind::Bar;
  chart.legendVisible = false;
  chart.gradientBars = true;
  // The flow axis reaches past 100, where the last bar stands; the time axis has no fixed upper
  // end.
  chart.bottomAxis = {0.0, 105.0};
  chart.leftAxis = {0.0, std::nullopt};
  ChartSeries series;
  series.name = "DutySeries1";
  series.colour = colours::Blue;
  chart.series.push_back(series);
  return chart;
}

}  // namespace

// Both arguments are kept as references, so they have to outlive this object, and a later drawing
// run sees their current values.
EnergyCharts::EnergyCharts(const ProjectState& state, const Estimate& estimate) : state_(state), estimate_(estimate) {
  for (int graphType = 1; graphType <= 6; ++graphType) {
    Charts[static_cast<std::size_t>(graphType - 1)] = DesignedChart(graphType);
  }
  DutyChart = DesignedDutyChart();
  SelectionGraphType.items = {Text(t::CostGraph), Text(t::HoursGraph), Text(t::TimeGraph)};
  BW.caption = Text(t::Pattern);
  CheckBox1.caption = Text(t::View3D);
  // Matches the view3D that DesignedChart sets; no handler runs here to bring the two together.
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

void EnergyCharts::Draw(EnergyGraph graph) {
  // Clearing comes first, so an application without graphs leaves empty charts and legend labels
  // instead of the previous figures.
  ClearEnergyGraphs();
  const std::optional<EnergyGraphContent> content = EnergyGraphContentOf(graph, estimate_, state_);
  if (!content) return;
  for (std::size_t slot = 0; slot < LegendLabels.size(); ++slot) LegendLabels[slot].text = content->legend[slot];
  for (Chart& chart : Charts) FillChart(chart, *content, estimate_.complete);
}

void EnergyCharts::DrawCostGraph() { Draw(EnergyGraph::Cost); }

void EnergyCharts::DrawHoursGraph() { Draw(EnergyGraph::Hours); }

void EnergyCharts::DrawTimeGraph() { Draw(EnergyGraph::Time); }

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
    // Relies on DesignedChart giving each chart as many series as there are slots. FillChart does
    // not touch the pattern, so it survives a change of graph.
    for (std::size_t slot = 0; slot < EnergyGraphContent::Slots; ++slot) {
      chart.series[slot].pattern = BW.checked ? kSlotPatterns[slot] : FillPattern::Solid;
    }
  }
}

void EnergyCharts::RefreshDutyChart() { SetDutyPoints(DutyChart.series.front(), estimate_.dutyCycle); }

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
  // The depth bar is set from the charts before DepthCaption runs, because the caption reads the
  // bar's position.
  Bar3D.position = Charts.front().depthPercent;
  Label6A.text = DepthCaption();
  DrawCostGraph();
  for (Chart& chart : Charts) ShowDesignedView(chart);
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
  // The bar is disabled while the charts are in 2D, and a change arriving then must not turn them.
  if (!ScrollBar3.enabled) return;
  for (Chart& chart : Charts) {
    chart.orthogonal = false;
    chart.rotation = ScrollBar3.position;
  }
}

void EnergyCharts::ResetGraphClick() {
  // Takes back what the depth and rotation bars did to the charts. The 3D switch is left alone, so
  // charts in 2D stay in 2D.
  for (Chart& chart : Charts) {
    chart.orthogonal = true;
    chart.rotation = kDefaultRotation;
    chart.depthPercent = kDefaultDepth;
  }
}

void EnergyCharts::BitBtn9Click(Windows& windows) {
  windows.ShowModal(WindowId::TGRSEL);
  // GraphType is read after the modal call, so a choice made in the picker counts. No redraw is
  // needed, as the charts of the other styles already hold the same graph.
  ShowSelectedChart();
}

}  // namespace fvx
