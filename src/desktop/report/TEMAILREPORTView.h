#pragma once
// The e-mail dialog over its model: recipient, subject, message, the red status line and the
// two buttons; it closes when a handler of the model sets its modal result.
#include <QDialog>

#include "desktop/forms/Bindings.h"

namespace fvx {

class TEMAILREPORT;

class TEMAILREPORTView : public QDialog {
  Q_OBJECT

 public:
  explicit TEMAILREPORTView(TEMAILREPORT& model, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void CloseWhenAsked();

  TEMAILREPORT& model_;
  Bindings bindings_;
};

}  // namespace fvx
