/*
 * Shows two large choice buttons and a cancel button, and leaves the decision to the model. A
 * click runs the matching model handler through Run, which then closes the dialog if the model has
 * set a result. Cancelling takes the same path, because reject is overridden to call the model
 * too.
 */
#include "desktop/shell/TAPPSEL2View.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/TAPPSEL2.h"
#include "core/shell/TAPPSEL2Texts.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/shell/ShellResources.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = appsel2_text;

QString Text(const char* key) { return Q(TAPPSEL2Texts().Text(key)); }

}  // namespace

TAPPSEL2View::TAPPSEL2View(TAPPSEL2& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TAPPSEL2"));
  setWindowTitle(Text(t::Caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Text(t::Prompt), this));
  // One row describes one choice, including the model method its click calls, so a further choice
  // needs just another row.
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    const char* picture;
    void (TAPPSEL2::*handler)();
  } large[] = {{"SpeedButton1", t::Fan, t::FanHint, "tool-active", &TAPPSEL2::SpeedButton1Click},
               {"SpeedButton2", t::Pump, t::PumpHint, "pump", &TAPPSEL2::SpeedButton2Click}};
  for (const auto& entry : large) {
    auto* button = new QPushButton(Text(entry.caption), this);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setToolTip(Text(entry.hint));
    button->setMinimumHeight(64);
    button->setIconSize(QSize(40, 40));
    button->setIcon(QIcon(ShellPicture(QString::fromLatin1(entry.picture), QSize(40, 40))));
    // The click comes long after this loop, so the lambda keeps its own copy of the method
    // pointer.
    const auto handler = entry.handler;
    connect(button, &QPushButton::clicked, this, [this, handler] { Run(handler); });
    layout->addWidget(button);
  }
  layout->addStretch();
  auto* cancel = new QPushButton(Text(t::Cancel), this);
  cancel->setObjectName(QStringLiteral("BitBtn1"));
  connect(cancel, &QPushButton::clicked, this, &TAPPSEL2View::reject);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  FitToScreen(*this, QSize(296, 258));
  FocusFirstInputWhenShown(*this);
}

void TAPPSEL2View::Run(void (TAPPSEL2::*handler)()) {
  (model_.*handler)();
  // A result of None leaves the dialog open; another value becomes the dialog's return code.
  // Closing goes through done, because reject would lead back into this method.
  if (model_.Result != ModalResult::None) done(static_cast<int>(model_.Result));
}

// Esc, the close box and "&Cancel" all cancel.
void TAPPSEL2View::reject() { Run(&TAPPSEL2::BitBtn1Click); }

void TAPPSEL2View::showEvent(QShowEvent* event) {
  model_.FormShow();
  QDialog::showEvent(event);
}

}  // namespace fvx
