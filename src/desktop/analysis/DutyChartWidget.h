#pragma once
// The duty-cycle bar chart of the System Data page: one bar per flow step from the duty values
// of the last computation for the project's application, blue while the duty cycle totals 100
// and red otherwise.
#include <QWidget>

namespace fvx {

struct ProjectState;
class TFANFORM;

class DutyChartWidget : public QWidget {
 public:
  DutyChartWidget(const ProjectState& state, const TFANFORM& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const ProjectState& state_;
  const TFANFORM& model_;
};

}  // namespace fvx
