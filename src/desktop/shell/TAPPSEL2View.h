#pragma once
// The application selection over its model: fan, pump or cancel (also Esc).
#include <QDialog>

namespace fvx {

class TAPPSEL2;

class TAPPSEL2View : public QDialog {
  Q_OBJECT

 public:
  explicit TAPPSEL2View(TAPPSEL2& model, QWidget* parent = nullptr);

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(void (TAPPSEL2::*handler)());

  TAPPSEL2& model_;
};

}  // namespace fvx
