#include "core/analysis/EnergyCharts.h"

namespace fvx {

void EnergyCharts::ClearEnergyGraphs() {}
void EnergyCharts::DrawSelectedGraph(int selection) {}
void EnergyCharts::RefreshDutyChart() {}

}  // namespace fvx
