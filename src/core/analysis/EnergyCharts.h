#pragma once
// The wizard's graph step as data: the six energy charts (one per chart style, all filled in
// every drawing run so that switching the style needs no new data), the duty-cycle chart of the
// system data step, and the step's own controls with their handlers.
#include <array>
#include <optional>
#include <string>

#include "core/analysis/Chart.h"
#include "core/analysis/EnergyGraphs.h"
#include "core/estimate/Estimate.h"
#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Label.h"
#include "core/forms/ScrollBar.h"

namespace fvx {

struct ProjectState;
class Windows;

// The step's controls and charts, apart from what they are bound to.
struct EnergyChartsData {
  ComboBox SelectionGraphType;
  CheckBox BW;                        // "Pattern"
  CheckBox CheckBox1;                 // "3&D:"
  ScrollBar Bar3D;                    // depth, 1 ... 100 %
  Label Label6A;                      // "3D View  N%"
  ScrollBar ScrollBar3;               // rotation, 270 ... 360 degrees
  Button BitBtn9;                     // "Graph &Type"
  Button BitBtn16;                    // "&Reset"
  Button BitBtn17;                    // "&Print Graph"
  std::array<Label, 5> LegendLabels;  // Label1N ... Label5N: the series titles of the last graph

  std::array<Chart, 6> Charts;  // Chart1 ... Chart6; GraphType n shows Charts[n - 1]
  Chart DutyChart;              // one series, DutySeries1
};

class EnergyCharts : public EnergyChartsData {
 public:
  // The step as the wizard's creation leaves it: every chart in 3D, depth and rotation enabled.
  // The graphs show `estimate`, the wizard's last one, under the names and choices of `state`.
  EnergyCharts(const ProjectState& state, const Estimate& estimate);
  EnergyCharts(const EnergyCharts&) = delete;
  EnergyCharts& operator=(const EnergyCharts&) = delete;

  // The selector's items, by index.
  enum GraphSelection : int { CostGraph = 0, HoursGraph = 1, TimeGraph = 2 };

  void ClearEnergyGraphs();
  // Each fills all six charts with one graph; after a computation that stopped part-way the
  // charts keep their titles and show no figures.
  void DrawCostGraph();
  void DrawHoursGraph();
  void DrawTimeGraph();
  // Redraws the graph the selector names; an index that names none draws nothing.
  void DrawSelectedGraph(int selection);
  // Shows only the chart of GraphType; an out-of-range GraphType leaves all hidden.
  void ShowSelectedChart();
  // Solid fills, or a hatch per slot when "Pattern" is checked.
  void ApplyGraphPattern();
  void RefreshDutyChart();
  // Blue duty bars while the duty cycle totals 100, red otherwise.
  void SetDutyBarsValid(bool totalIs100);

  // The chart of GraphType, or nullptr when GraphType names none.
  const Chart* SelectedChart() const;

  // What the wizard's show handler does for this step and the duty chart.
  void PrepareGraphPage();

  // Handlers of the step's controls; the view updates the control, then calls the handler.
  void SelectionGraphTypeChange();  // the list "%Flow versus Cost Estimation Graph" ... "%Flow versus %Time Graph"
  void BWClick();                   // "Pattern"
  void CheckBox1Click();            // "3&D:"
  void Bar3DChange();               // the bar beside "3D View (%):"
  void ScrollBar3Change();          // the bar beside "R&otation:"
  void ResetGraphClick();           // "&Reset"
  // Shows the graph type picker, then the chart it chose.
  void BitBtn9Click(Windows& windows);  // "Graph &Type"

 private:
  // Clears the graphs, then puts `graph` on all six charts and its series titles on the legend labels.
  void Draw(EnergyGraph graph);
  std::string DepthCaption() const;

  const ProjectState& state_;
  const Estimate& estimate_;
};

}  // namespace fvx
