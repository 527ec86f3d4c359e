/*
 * Lets the user write a mail's address, subject and text and hands the two button clicks to the
 * model. The fields are bound to the model's controls, so the handlers work on the model alone.
 * After a click the view looks at the model's modal result to learn whether to close, and the
 * model hears of the closing through done.
 */
#include "desktop/report/TEMAILREPORTView.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/report/TEMAILREPORT.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/Named.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {

TEMAILREPORTView::TEMAILREPORTView(TEMAILREPORT& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(Q(model_.Caption));
  auto* grid = new QGridLayout(this);
  const auto caption = [this](const Label& label) {
    auto* widget = new QLabel;
    bindings_.Show(label, widget);
    return widget;
  };
  auto* addr = Named(new QLineEdit, "Addr");
  auto* subject = Named(new QLineEdit, "SUBJECT");
  auto* message = Named(new QPlainTextEdit, "Memo1");
  auto* status = Named(new QLabel, "MAILSTAT");
  auto* createMail = Named(new QPushButton, "CreateMail");
  auto* goBack = Named(new QPushButton, "GoBack2");
  grid->addWidget(caption(model_.AddrLabel), 0, 0);
  grid->addWidget(addr, 0, 1, 1, 3);
  grid->addWidget(caption(model_.SubjectLabel), 1, 0);
  grid->addWidget(subject, 1, 1, 1, 3);
  grid->addWidget(caption(model_.MessageLabel), 2, 0, Qt::AlignTop);
  grid->addWidget(message, 2, 1, 1, 3);
  grid->addWidget(caption(model_.StatusLabel), 3, 0);
  grid->addWidget(status, 3, 1);
  grid->addWidget(createMail, 3, 2);
  grid->addWidget(goBack, 3, 3);
  bindings_.Bind(model_.Addr, addr);
  bindings_.Bind(model_.SUBJECT, subject);
  bindings_.Bind(model_.Memo1, message, MemoLines::AsShown);
  bindings_.Show(model_.MAILSTAT, status);
  bindings_.Show(model_.CreateMail, createMail);
  bindings_.Show(model_.GoBack2, goBack);
  // The refresh comes before the closing test so that the new status text is visible when the
  // handler leaves the window open.
  connect(createMail, &QPushButton::clicked, this, [this] {
    model_.CreateMailClick();
    bindings_.Refresh();
    CloseWhenAsked();
  });
  connect(goBack, &QPushButton::clicked, this, [this] {
    model_.GoBackButtonClick();
    CloseWhenAsked();
  });
  bindings_.Refresh();
  FitToScreen(*this, QSize(466, 271));
  FocusFirstInputWhenShown(*this);
}

void TEMAILREPORTView::showEvent(QShowEvent* event) {
  model_.FormShow();
  bindings_.Refresh();
  QDialog::showEvent(event);
}

// QDialog's accept and reject both end here, Escape included, so FormClose runs for each of these
// ways out and before the dialog is hidden.
void TEMAILREPORTView::done(int result) {
  model_.FormClose();
  QDialog::done(result);
}

// None keeps the window open, Ok accepts, and any other result counts as a rejection. Call it
// after a model handler, since it reads what that handler left.
void TEMAILREPORTView::CloseWhenAsked() {
  if (model_.modalResult == ModalResult::Ok)
    accept();
  else if (model_.modalResult != ModalResult::None)
    reject();
}

}  // namespace fvx
