#pragma once
// The three graphs of an estimate (operating cost, annual hours, time per flow step) as series
// on a chart: the one way the graph step and the report turn an estimate into a graph, so that
// the two cannot differ.
#include <array>
#include <optional>
#include <string>

#include "core/analysis/Chart.h"
#include "core/estimate/Estimate.h"

namespace fvx {

struct ProjectState;

enum class EnergyGraph { Cost, Hours, Time };

// What one graph shows in each of the five series slots, under the names of `state`.
struct EnergyGraphContent {
  static constexpr std::size_t Slots = 5;
  std::string title;
  std::string valueAxis;
  std::string pointValueAxis;                        // the point chart's caption, without the trailing blank
  std::array<std::string, Slots> legend;             // the series titles, also the step's legend labels
  std::array<std::optional<StepArray>, Slots> data;  // per flow step, element 0 for 100 % flow
  std::array<bool, Slots> active{};
  std::array<bool, Slots> inLegend{};
};

// None for a project that is neither a fan nor a pump, which has no graphs.
std::optional<EnergyGraphContent> EnergyGraphContentOf(EnergyGraph graph, const Estimate& estimate,
                                                       const ProjectState& state);
// Puts `content` on `chart`, which keeps its style and view; the points only when `withFigures`
// (an estimate that stopped part-way has none). The chart's series start empty.
void FillChart(Chart& chart, const EnergyGraphContent& content, bool withFigures);

// The duty chart's bars: (0, 0), then a duty cycle's ten steps from 10 % to 100 % flow.
void SetDutyPoints(ChartSeries& bars, const std::array<int, 10>& dutyCycle);

// A chart of the graph step as the window designs it (GraphType `graphType`, 1 ... 6) and as
// showing the step leaves its view.
Chart DesignedChart(int graphType);
void ShowDesignedView(Chart& chart);

// The report's three graphs, each on the chart of GraphType as the graph step shows it before
// the user changes its view; none when GraphType names no chart style.
std::optional<std::array<Chart, 3>> EnergyGraphsOf(const Estimate& estimate, const ProjectState& state);

}  // namespace fvx
