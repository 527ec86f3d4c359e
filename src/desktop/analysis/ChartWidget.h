#pragma once
// A widget that shows one chart model through the chart painter at the screen's text size; it
// repaints whenever asked, so the model can change underneath it.
#include <QWidget>

namespace fvx {

struct Chart;
struct ProjectState;

class ChartWidget : public QWidget {
  Q_OBJECT

 public:
  ChartWidget(const ProjectState& state, const Chart* chart, QWidget* parent = nullptr);
  // Shows another chart; nullptr leaves a white field.
  void SetChart(const Chart* chart);
  const Chart* chart() const { return chart_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ProjectState& state_;
  const Chart* chart_;
};

}  // namespace fvx
