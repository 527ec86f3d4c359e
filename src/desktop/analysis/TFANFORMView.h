#pragma once
// The analysis wizard window over its model: five tab pages whose widgets show the model's
// controls; every widget event runs the model's handler and the window then shows the model again.
// The Energy Graphs and Report pages take their main content from elsewhere (SetGraphsContent,
// SetReportContent).
#include <QDialog>

#include "desktop/analysis/ControlBindings.h"

class QTabWidget;

namespace fvx {

struct ProjectState;
class TFANFORM;
class ContentPage;
class EnergyEstimationPage;
class SystemDataPage;

class TFANFORMView : public QDialog {
  Q_OBJECT

 public:
  TFANFORMView(TFANFORM& model, const ProjectState& state, QWidget* parent = nullptr);
  ~TFANFORMView() override;

  // The page takes ownership of `content` and shows it under its own controls.
  void SetGraphsContent(QWidget* content);
  void SetReportContent(QWidget* content);
  // Shows the model's current state in every widget.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildGraphsPage();
  void BuildReportPage();
  void Handled();

  TFANFORM& model_;
  ControlBindings bindings_;
  QTabWidget* tabs_;
  SystemDataPage* systemPage_;
  EnergyEstimationPage* estimationPage_;
  ContentPage* graphsPage_;
  ContentPage* reportPage_;
};

}  // namespace fvx
