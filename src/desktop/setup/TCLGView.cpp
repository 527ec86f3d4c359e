/*
 * Previews the company logo and lets the user pick another file, confirm or cancel. Clicks go to
 * the model, while the image itself is read from a separate picture box that this window holds by
 * reference, so both must outlive it. After a selection the window refreshes and stays open;
 * confirming and cancelling tell the model before the dialog closes.
 */
#include "desktop/setup/TCLGView.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <initializer_list>

#include "core/setup/TCLG.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/setup/ImagePictureBox.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

constexpr int kWidth = 357;
constexpr int kHeight = 167;
constexpr int kPictureWidth = 250;
constexpr int kPictureHeight = 100;
constexpr int kMargin = 8;
constexpr int kButtonHeight = 28;
constexpr int kNarrowestButton = 76;
constexpr int kFirstButtonTop = 24;
constexpr int kButtonPitch = 44;

QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// The window's width is fixed, and the program's style pads every button: the column of buttons
// takes the width its longest caption needs, so "Select File" is never cut off.
void PlaceButtons(std::initializer_list<QPushButton*> buttons) {
  int width = kNarrowestButton;
  for (QPushButton* button : buttons) {
    // The style is normally applied at first show; without it the size hint would miss the style's
    // padding.
    button->ensurePolished();
    width = std::max(width, button->sizeHint().width());
  }
  int top = kFirstButtonTop;
  for (QPushButton* button : buttons) {
    // The right edge stays at 357 - 8 = 349 and extra width grows leftwards. The preview ends at 8
    // + 250 = 258, so a column wider than 91 would cover it. The tops are 24, 68 and 112.
    button->setGeometry(kWidth - kMargin - width, top, width, kButtonHeight);
    top += kButtonPitch;
  }
}

}  // namespace

TCLGView::TCLGView(TCLG& model, const ImagePictureBox& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model), picture_(picture) {
  setObjectName(QStringLiteral("TCLG"));
  LG1_ = new QLabel(this);
  LG1_->setObjectName(QStringLiteral("LG1"));
  LG1_->setGeometry(kMargin, (kHeight - kPictureHeight) / 2, kPictureWidth, kPictureHeight);
  LG1_->setFrameShape(QFrame::Box);
  LG1_->setAlignment(Qt::AlignCenter);
  ok_ = MakeButton(this, "SpeedButton1");
  select_ = MakeButton(this, "SpeedButton3");
  cancel_ = MakeButton(this, "SpeedButton2");
  bindings_.Show(model_.SpeedButton1, ok_);
  bindings_.Show(model_.SpeedButton3, select_);
  bindings_.Show(model_.SpeedButton2, cancel_);
  connect(ok_, &QPushButton::clicked, this, [this] {
    model_.SpeedButton1Click();
    accept();
  });
  connect(select_, &QPushButton::clicked, this, [this] {
    model_.SpeedButton3Click();
    Refresh();
  });
  connect(cancel_, &QPushButton::clicked, this, &TCLGView::reject);
  // Puts the captions on the buttons before PlaceButtons measures them.
  Refresh();
  PlaceButtons({ok_, select_, cancel_});
  FitToScreen(*this, QSize(kWidth, kHeight));
  FocusFirstInputWhenShown(*this);
}

// The Cancel button is connected to this method too, so the model's handler runs once whether the
// user clicks or presses Escape.
void TCLGView::reject() {
  model_.SpeedButton2Click();
  QDialog::reject();
}

void TCLGView::showEvent(QShowEvent* event) {
  model_.FormShow();
  Refresh();
  QDialog::showEvent(event);
}

void TCLGView::Refresh() {
  setWindowTitle(Q(model_.Caption));
  bindings_.Refresh();
  // The picture is centred and stretched to the box.
  if (!picture_.Picture().isNull()) {
    // Proportions are not kept: a 500 x 500 logo becomes 250 x 100. With a null picture the label
    // keeps what it showed.
    LG1_->setPixmap(QPixmap::fromImage(
        picture_.Picture().scaled(kPictureWidth, kPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  }
}

}  // namespace fvx
