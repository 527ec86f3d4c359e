#pragma once
// The save prompt over its model: an icon, the question and "&Yes", "&No", "&Cancel"; Esc and the
// close box leave the answer at Cancel.
#include <QDialog>
#include <memory>

namespace fvx {

class Bindings;
class TSaveDialogMsg;

class TSaveDialogMsgView : public QDialog {
  Q_OBJECT

 public:
  explicit TSaveDialogMsgView(TSaveDialogMsg& model, QWidget* parent = nullptr);
  ~TSaveDialogMsgView() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Run(void (TSaveDialogMsg::*handler)());

  TSaveDialogMsg& model_;
  std::unique_ptr<Bindings> bindings_;  // by pointer, so that this header names no control type
};

}  // namespace fvx
