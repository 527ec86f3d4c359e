#pragma once
// The analysis wizard window over its model: five tab pages whose widgets show the model's
// controls; every widget event runs the model's handler and the window then shows the model again.
// The Energy Graphs page shows the wizard's charts; the Report page shows the report output page
// handed in with SetReportContent.
#include <QDialog>

#include "desktop/forms/Bindings.h"
#include "desktop/forms/InitialFocus.h"

class QTabWidget;

namespace fvx {

struct ProjectState;
class TFANFORM;
class ContentPage;
class EnergyEstimationPage;
class EnergyGraphsPage;
class ReportPage;
struct Platform;
class SystemDataPage;

class TFANFORMView : public QDialog {
  Q_OBJECT

 public:
  TFANFORMView(TFANFORM& model, const ProjectState& state, const Platform& platform, QWidget* parent = nullptr);
  ~TFANFORMView() override;

  // The Report page takes ownership of `content` and shows it above its own buttons.
  void SetReportContent(ReportPage* content);
  // Shows the model's current state in every widget.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildGraphsPage(const ProjectState& state, const Platform& platform);
  void BuildReportPage();
  void BuildKeys();
  void FinishTyping();
  void Handled();

  TFANFORM& model_;
  Bindings bindings_;
  QTabWidget* tabs_;
  SystemDataPage* systemPage_;
  EnergyEstimationPage* estimationPage_;
  ContentPage* graphsPage_;
  EnergyGraphsPage* graphs_ = nullptr;
  ReportPage* report_ = nullptr;
  ContentPage* reportPage_;
  PageArrival pageArrival_;
};

}  // namespace fvx
