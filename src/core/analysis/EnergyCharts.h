#pragma once
// The data of the wizard's charts: the six energy charts and the duty-cycle chart, filled from
// the calculation's results.
namespace fvx {

struct ProjectState;

class EnergyCharts {
 public:
  explicit EnergyCharts(const ProjectState& state) : state_(state) {}
  void ClearEnergyGraphs();
  // Redraws the graph the chooser names: 0 cost, 1 annual hours, 2 time.
  void DrawSelectedGraph(int selection);
  void RefreshDutyChart();

 private:
  const ProjectState& state_;
};

}  // namespace fvx
