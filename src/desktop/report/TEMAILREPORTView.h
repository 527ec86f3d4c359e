#pragma once
// The e-mail dialog over its model: recipient, subject, message, the red status line and the
// two buttons; it closes when a handler of the model sets its modal result.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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
  void Store();
  void Refresh();
  void CloseWhenAsked();

  TEMAILREPORT& model_;
  QLineEdit* addr_ = nullptr;
  QLineEdit* subject_ = nullptr;
  QPlainTextEdit* message_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* createMail_ = nullptr;
  QPushButton* goBack_ = nullptr;
};

}  // namespace fvx
