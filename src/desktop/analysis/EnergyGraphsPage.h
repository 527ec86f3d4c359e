#pragma once
// The wizard's "Energy Graphs" step over the EnergyCharts model: graph selector, the chart of
// GraphType, "Pattern", "3&D:", the depth and rotation bars, "Graph &Type", "&Reset" and
// "&Print Graph". Each control calls its model handler, then every widget is refreshed from the
// model. The wizard calls Refresh() after it has redrawn the graphs.
#include <QWidget>
#include <memory>

#include "desktop/forms/Bindings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace fvx {

class ChartWidget;
class EnergyCharts;
struct Platform;
struct ProjectState;

class EnergyGraphsPage : public QWidget {
  Q_OBJECT

 public:
  EnergyGraphsPage(EnergyCharts& charts, const ProjectState& state, const Platform& platform,
                   QWidget* parent = nullptr);
  ~EnergyGraphsPage() override;

  void Refresh();
  // Prints the chart of GraphType as it stands, on one landscape page of `printer`; the
  // printer's own orientation is restored afterwards.
  void PrintSelectedChart(QPrinter& printer) const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void PrintGraphClick();

  EnergyCharts& charts_;
  const ProjectState& state_;
  const Platform& platform_;
  std::unique_ptr<QPrinter> printer_;  // kept, so the dialog offers the printer chosen last
  Bindings bindings_;

  QComboBox* selector_ = nullptr;
  ChartWidget* chart_ = nullptr;
  QCheckBox* pattern_ = nullptr;
  QCheckBox* view3D_ = nullptr;
  QScrollBar* depth_ = nullptr;
  QLabel* depthLabel_ = nullptr;
  QScrollBar* rotation_ = nullptr;
  QPushButton* graphType_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* print_ = nullptr;
};

}  // namespace fvx
