#pragma once
// The duty-cycle bar chart of the wizard's system data page. Call update() after the wizard has
// refilled or recoloured the duty chart.
#include "desktop/analysis/ChartWidget.h"

namespace fvx {

class EnergyCharts;

class DutyChartWidget : public ChartWidget {
  Q_OBJECT

 public:
  DutyChartWidget(const EnergyCharts& charts, const ProjectState& state, QWidget* parent = nullptr);
};

}  // namespace fvx
