/*
 * Shows the wizard's numbered steps as flat buttons beside yellow markers, with a legend and the
 * two navigation buttons below. The dialog decides nothing itself: a click goes through Run, which
 * calls a handler of the model and then looks at the model's Result. While Result is None the
 * dialog stays open; a different value closes it with that value as the dialog code. Esc, the
 * close box and the back button meet in reject, which takes the same road.
 */
#include "desktop/shell/TGuideItView.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "core/shell/TGuideIt.h"
#include "core/shell/TGuideItTexts.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = guide_text;

QString Text(const std::string& key) { return Q(TGuideItTexts().Text(key)); }

// The yellow square holding a step number, as the wizard marks its steps.
QLabel* StepMarker(const QString& text, QWidget* parent) {
  auto* marker = new QLabel(text, parent);
  marker->setAlignment(Qt::AlignCenter);
  marker->setMinimumSize(28, 24);
  marker->setStyleSheet(QStringLiteral("background: #ffff00; border: 1px solid #808000; font-weight: bold;"));
  return marker;
}

}  // namespace

TGuideItView::TGuideItView(TGuideIt& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TGuideIt"));
  setWindowTitle(Text(t::Caption));
  auto* heading = new QLabel(Text(t::Heading), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);

  auto* steps = new QGridLayout;
  // The loop below indexes Steps by step number, so a text list of a different length must fail to
  // build rather than be read past its end.
  static_assert(std::size(t::Steps) == TGuideIt::StepCount);
  for (int step = 1; step <= TGuideIt::StepCount; ++step) {
    // Steps count from 1 but texts and grid rows from 0: step 1 takes Steps[0] and row 0.
    auto* line = new QPushButton(Text(t::Steps[step - 1]), this);
    line->setObjectName(QStringLiteral("Step%1").arg(step));
    line->setFlat(true);
    line->setCursor(Qt::PointingHandCursor);
    line->setToolTip(Text(t::StepHint));
    line->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; border: none; background: transparent; }"
                       "QPushButton:hover { color: #2f6fb0; text-decoration: underline; }"));
    // All step lines share one handler, which is not told which step was clicked.
    connect(line, &QPushButton::clicked, this, [this] { Run(&TGuideIt::StepLineClick); });
    steps->addWidget(StepMarker(QString::number(step), this), step - 1, 0);
    steps->addWidget(line, step - 1, 1);
  }
  steps->setColumnStretch(1, 1);

  auto* legend = new QHBoxLayout;
  legend->addWidget(new QLabel(Text(t::Legend), this));
  legend->addWidget(StepMarker(Text(t::Sample), this));
  legend->addStretch();

  auto* back = new QPushButton(Text(t::GoBack), this);
  back->setObjectName(QStringLiteral("GoBack_button"));
  back->setToolTip(Text(t::GoBackHint));
  connect(back, &QPushButton::clicked, this, &TGuideItView::reject);
  auto* next = new QPushButton(Text(t::Continue), this);
  next->setObjectName(QStringLiteral("NextButton"));
  next->setToolTip(Text(t::ContinueHint));
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, [this] { Run(&TGuideIt::NextButtonClick); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(back);
  buttons->addWidget(next);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 18, 24, 14);
  layout->addWidget(heading);
  layout->addSpacing(8);
  layout->addLayout(steps);
  layout->addSpacing(8);
  layout->addLayout(legend);
  layout->addStretch();
  layout->addLayout(buttons);
  FitToScreen(*this, QSize(625, 369));
  FocusFirstInputWhenShown(*this);
}

void TGuideItView::Run(void (TGuideIt::*handler)()) {
  (model_.*handler)();
  // done hides the dialog and makes this number the value exec returns.
  if (model_.Result != ModalResult::None) done(static_cast<int>(model_.Result));
}

// Esc and the close box go back, as "&Go Back" does.
void TGuideItView::reject() { Run(&TGuideIt::GoBack_buttonClick); }

// The model prepares itself before the base class handles the event, on later showings as well as
// the first.
void TGuideItView::showEvent(QShowEvent* event) {
  model_.FormShow();
  QDialog::showEvent(event);
}

}  // namespace fvx
