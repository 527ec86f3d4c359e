#include "desktop/report/TEMAILREPORTView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/report/TEMAILREPORT.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {


}  // namespace

TEMAILREPORTView::TEMAILREPORTView(TEMAILREPORT& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(Q(model_.Caption));
  auto* grid = new QGridLayout(this);
  addr_ = new QLineEdit;
  addr_->setObjectName(QStringLiteral("Addr"));
  subject_ = new QLineEdit;
  subject_->setObjectName(QStringLiteral("SUBJECT"));
  message_ = new QPlainTextEdit;
  message_->setObjectName(QStringLiteral("Memo1"));
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("MAILSTAT"));
  createMail_ = new QPushButton(Q(model_.CreateMail.caption));
  createMail_->setObjectName(QStringLiteral("CreateMail"));
  goBack_ = new QPushButton(Q(model_.GoBack2.caption));
  goBack_->setObjectName(QStringLiteral("GoBack2"));
  grid->addWidget(new QLabel(Q(model_.AddrLabel.text)), 0, 0);
  grid->addWidget(addr_, 0, 1, 1, 3);
  grid->addWidget(new QLabel(Q(model_.SubjectLabel.text)), 1, 0);
  grid->addWidget(subject_, 1, 1, 1, 3);
  grid->addWidget(new QLabel(Q(model_.MessageLabel.text)), 2, 0, Qt::AlignTop);
  grid->addWidget(message_, 2, 1, 1, 3);
  grid->addWidget(new QLabel(Q(model_.StatusLabel.text)), 3, 0);
  grid->addWidget(status_, 3, 1);
  grid->addWidget(createMail_, 3, 2);
  grid->addWidget(goBack_, 3, 3);
  connect(createMail_, &QPushButton::clicked, this, [this] {
    Store();
    model_.CreateMailClick();
    Refresh();
    CloseWhenAsked();
  });
  connect(goBack_, &QPushButton::clicked, this, [this] {
    Store();
    model_.GoBackButtonClick();
    CloseWhenAsked();
  });
  FitToScreen(*this, QSize(466, 271));
  FocusFirstInputWhenShown(*this);
}

void TEMAILREPORTView::showEvent(QShowEvent* event) {
  model_.FormShow();
  Refresh();
  QDialog::showEvent(event);
}

void TEMAILREPORTView::done(int result) {
  Store();
  model_.FormClose();
  QDialog::done(result);
}

void TEMAILREPORTView::Store() {
  model_.Addr.text = addr_->text().toStdString();
  model_.SUBJECT.text = subject_->text().toStdString();
  model_.Memo1.text = message_->toPlainText().toStdString();
}

void TEMAILREPORTView::Refresh() {
  addr_->setText(Q(model_.Addr.text));
  subject_->setText(Q(model_.SUBJECT.text));
  if (message_->toPlainText() != Q(model_.Memo1.text)) message_->setPlainText(Q(model_.Memo1.text));
  status_->setText(Q(model_.MAILSTAT.text));
  const Colour colour = model_.MAILSTAT.colour;
  status_->setStyleSheet(QStringLiteral("color: rgb(%1,%2,%3)").arg(colour.red).arg(colour.green).arg(colour.blue));
  createMail_->setEnabled(model_.CreateMail.enabled);
}

void TEMAILREPORTView::CloseWhenAsked() {
  if (model_.modalResult == ModalResult::Ok) accept();
  else if (model_.modalResult != ModalResult::None) reject();
}

}  // namespace fvx
