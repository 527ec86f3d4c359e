/*
 * Asks the save question and hands the answer to the model. Each button passes through Run, which
 * calls its handler and closes the dialog with the model's Result as its code. A showing first
 * lets the model prepare in FormShow and then refreshes the bound message, so the question is
 * current when it appears.
 */
#include "desktop/shell/TSaveDialogMsgView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/shell/TSaveDialogMsg.h"
#include "core/shell/TSaveDialogMsgTexts.h"
#include "desktop/forms/Bindings.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = savedialog_text;

QString Text(const char* key) { return Q(TSaveDialogMsgTexts().Text(key)); }

}  // namespace

TSaveDialogMsgView::TSaveDialogMsgView(TSaveDialogMsg& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TSaveDialogMsg"));
  setWindowTitle(Q(model_.Caption));
  auto* message1 = new QLabel(this);
  message1->setObjectName(QStringLiteral("Message1"));
  message1->setTextFormat(Qt::PlainText);  // it names the user's project
  message1->setWordWrap(true);
  bindings_.Show(model_.Message1, message1);
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  // The stretch of 1 gives the message the spare width, while the icon keeps its own.
  top->addWidget(message1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const struct {
    const char* name;
    const char* caption;
    void (TSaveDialogMsg::*handler)();
  } answers[] = {{"YesButton", t::Yes, &TSaveDialogMsg::YesButtonClick},
                 {"NoButton", t::No, &TSaveDialogMsg::NoButtonClick},
                 {"CancelButton", t::Cancel, &TSaveDialogMsg::CancelButtonClick}};
  for (const auto& answer : answers) {
    auto* button = new QPushButton(Text(answer.caption), this);
    button->setObjectName(QString::fromLatin1(answer.name));
    // Copied out because the table is local to the constructor and gone by the time a button is
    // clicked.
    const auto handler = answer.handler;
    connect(button, &QPushButton::clicked, this, [this, handler] { Run(handler); });
    buttons->addWidget(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  FitToScreen(*this, QSize(464, 111));
  FocusFirstInputWhenShown(*this);
}

void TSaveDialogMsgView::Run(void (TSaveDialogMsg::*handler)()) {
  (model_.*handler)();
  // Result is not compared with None here: an answer closes the dialog whatever it holds.
  done(static_cast<int>(model_.Result));
}

void TSaveDialogMsgView::showEvent(QShowEvent* event) {
  model_.FormShow();
  // Must follow FormShow, or the label would show the message as it was before.
  bindings_.Refresh();
  QDialog::showEvent(event);
}

}  // namespace fvx
