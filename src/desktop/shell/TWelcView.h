#pragma once
// The welcome screen over its model: the picture band, then the introduction or the choices.
#include <QDialog>
#include <memory>

class QWidget;

namespace fvx {

class Bindings;
class TWelc;

class TWelcView : public QDialog {
  Q_OBJECT

 public:
  explicit TWelcView(TWelc& model, QWidget* parent = nullptr);
  ~TWelcView() override;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* BuildIntroduction();
  QWidget* BuildChoices();
  void Run(void (TWelc::*handler)());
  void Refresh();

  TWelc& model_;
  std::unique_ptr<Bindings> bindings_;  // by pointer, so that this header names no control type
  QWidget* panel4_;
  QWidget* panel5_;
};

}  // namespace fvx
