#pragma once
// The step guide over its model: six clickable step lines, "&Go Back" (also Esc) and "&Continue".
#include <QDialog>

namespace fvx {

class TGuideIt;

class TGuideItView : public QDialog {
  Q_OBJECT

 public:
  explicit TGuideItView(TGuideIt& model, QWidget* parent = nullptr);

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(void (TGuideIt::*handler)());

  TGuideIt& model_;
};

}  // namespace fvx
