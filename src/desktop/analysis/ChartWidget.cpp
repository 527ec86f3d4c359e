#include "desktop/analysis/ChartWidget.h"

#include <QPainter>

#include "core/analysis/Chart.h"
#include "core/format/NumberFormat.h"
#include "core/state/ProjectState.h"
#include "render/ChartPainter.h"

namespace fvx {

ChartWidget::ChartWidget(const ProjectState& state, const Chart* chart, QWidget* parent)
    : QWidget(parent), state_(state), chart_(chart) {
  setMinimumSize(200, 120);
}

void ChartWidget::SetChart(const Chart* chart) {
  chart_ = chart;
  update();
}

void ChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (chart_ == nullptr) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // On screen the text keeps its size and the layout adapts to the widget, however small.
  ChartPainter(SeparatorsOf(state_), QSizeF(size())).Paint(painter, QRectF(rect()), *chart_);
}

}  // namespace fvx
