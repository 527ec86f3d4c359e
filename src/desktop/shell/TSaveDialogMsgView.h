#pragma once
// The save prompt over its model: an icon, the question and "&Yes", "&No", "&Cancel"; Esc and the
// close box leave the answer at Cancel.
#include <QDialog>

#include "desktop/forms/Bindings.h"

namespace fvx {

class TSaveDialogMsg;

class TSaveDialogMsgView : public QDialog {
  Q_OBJECT

 public:
  explicit TSaveDialogMsgView(TSaveDialogMsg& model, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(void (TSaveDialogMsg::*handler)());

  TSaveDialogMsg& model_;
  Bindings bindings_;
};

}  // namespace fvx
