#pragma once
// The welcome screen over its model: the picture band, then the introduction or the choices.
#include <QDialog>

#include "desktop/forms/Bindings.h"

class QWidget;

namespace fvx {

class TWelc;

class TWelcView : public QDialog {
  Q_OBJECT

 public:
  explicit TWelcView(TWelc& model, QWidget* parent = nullptr);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildIntroduction();
  QWidget* BuildChoices();
  void Run(void (TWelc::*handler)());
  void Refresh();

  TWelc& model_;
  Bindings bindings_;
  QWidget* panel4_;
  QWidget* panel5_;
};

}  // namespace fvx
