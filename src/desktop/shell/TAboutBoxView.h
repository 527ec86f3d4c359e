#pragma once
// The about box over its model. Creating it installs the program's handler of unhandled errors.
#include <QDialog>

#include "desktop/forms/Bindings.h"

namespace fvx {

class Shell;
class TAboutBox;
class TLink;

class TAboutBoxView : public QDialog {
  Q_OBJECT

 public:
  TAboutBoxView(TAboutBox& model, Shell& shell, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TAboutBox& model_;
  Bindings bindings_;
  TLink* url_;
};

}  // namespace fvx
