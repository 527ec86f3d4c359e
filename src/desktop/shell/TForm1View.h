#pragma once
// The main window over its model: the menu bar, the toolbar of large buttons, the recent entries,
// the background picture with the web-site link, and the two status panels.
#include <QMainWindow>

#include <array>

#include "desktop/forms/Bindings.h"

class QAction;
class QLabel;
class QTimer;

namespace fvx {

class Shell;
class TForm1;
class TLink;

class TForm1View : public QMainWindow {
  Q_OBJECT

 public:
  TForm1View(TForm1& model, Shell& shell, QWidget* parent = nullptr);
  ~TForm1View() override;

  // Every widget from the model: caption, status panels, recent entries, link.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* Command(const char* name, const char* textKey, void (TForm1::*handler)());
  void BuildMenus();
  void BuildToolBar();
  void BuildCentre(Shell& shell);
  void BuildStatusBar();
  void FormShow();
  void ShowPlantSummary();

  TForm1& model_;
  Bindings bindings_;
  bool shown_ = false;
  QTimer* timer1_;
  QLabel* statusPanel1_ = nullptr;
  QLabel* statusPanel3_ = nullptr;
  QLabel* statusMessage_ = nullptr;
  TLink* url_ = nullptr;
  std::array<QAction*, 4> recent_{};
};

}  // namespace fvx
