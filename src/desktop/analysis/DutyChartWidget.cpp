/*
 * Points the general chart widget at the model's duty chart and gives it an object name.
 */
#include "desktop/analysis/DutyChartWidget.h"

#include "core/analysis/EnergyCharts.h"

namespace fvx {

DutyChartWidget::DutyChartWidget(const EnergyCharts& charts, const ProjectState& state, QWidget* parent)
    : ChartWidget(state, &charts.DutyChart, parent) {
  setObjectName(QStringLiteral("DutyChart"));
}

}  // namespace fvx
