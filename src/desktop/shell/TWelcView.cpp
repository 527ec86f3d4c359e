/*
 * Builds a picture band and two panels, the introduction and the choices, and lets the model
 * decide which one is visible. A click goes through Run, which calls the model's handler, copies
 * the model's state back to the widgets with Refresh and closes the dialog once Result is set. A
 * handler can thus swap the panels by changing the two visibility flags and leaving Result at
 * None. Closing, by a button or by Esc, passes through done, where the model's FormClose runs
 * first.
 */
#include "desktop/shell/TWelcView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/TWelc.h"
#include "core/shell/TWelcTexts.h"
#include "desktop/forms/Bindings.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/shell/ShellResources.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = welc_text;

constexpr int kWidth = 570;
// The picture takes 180 of these 440 pixels, which leaves 260 for the panel beneath.
constexpr int kHeight = 440;
constexpr int kBandHeight = 180;

QString Text(const char* key) { return Q(TWelcTexts().Text(key)); }

// Called once for each panel, as a widget can sit in only one of them.
QLabel* Heading(QWidget* parent) {
  auto* heading = new QLabel(Text(t::Heading), parent);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  heading->setFont(bold);
  return heading;
}

QLabel* Paragraph(const char* key, QWidget* parent) {
  auto* label = new QLabel(Text(key), parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// With CustomizeWindowHint only the hints named here apply: a title bar without a close button,
// kept above other windows.
TWelcView::TWelcView(TWelc& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      model_(model) {
  setObjectName(QStringLiteral("TWelc"));
  setWindowTitle(Text(t::Caption));
  auto* band = new QLabel(this);
  band->setObjectName(QStringLiteral("Image1"));
  band->setFixedSize(kWidth, kBandHeight);
  // Needs the fixed size set above, since the picture is asked for at the label's size.
  band->setPixmap(ShellPicture(QStringLiteral("welcome"), band->size()));
  panel4_ = BuildIntroduction();
  panel5_ = BuildChoices();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(band);
  // Both panels sit in the layout at once; the hidden one takes up no room.
  layout->addWidget(panel4_);
  layout->addWidget(panel5_);
  bindings_.Refresh();
  FitToScreen(*this, QSize(kWidth, kHeight));
  FocusFirstInputWhenShown(*this);
}

QWidget* TWelcView::BuildIntroduction() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel4"));
  auto* next = new QPushButton(Text(t::Continue), panel);
  next->setObjectName(QStringLiteral("BitBtn5"));
  next->setToolTip(Text(t::ContinueHint));
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, [this] { Run(&TWelc::BitBtn5Click); });
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(20, 12, 20, 12);
  layout->addWidget(Heading(panel));
  layout->addWidget(Paragraph(t::Intro1, panel));
  layout->addWidget(Paragraph(t::Intro2, panel));
  layout->addWidget(Paragraph(t::Intro3, panel));
  layout->addStretch();
  // The alignment keeps the button at its natural width instead of stretching it across the panel.
  layout->addWidget(next, 0, Qt::AlignRight);
  return panel;
}

QWidget* TWelcView::BuildChoices() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel5"));
  auto* grid = new QGridLayout;
  const struct {
    const char* name;
    const char* caption;
    const char* text;
    const char* hint;
    void (TWelc::*handler)();
  } choices[] = {
      {"NewQuote_Navigation", t::NewProject, t::NewProjectText, t::NewProjectHint, &TWelc::NewQuote_NavigationClick},
      {"Open_Quote_Navigation", t::OpenProject, t::OpenProjectText, t::OpenProjectHint,
       &TWelc::Open_Quote_NavigationClick},
      {"Program_Setup_Navigation", t::ProgramSetup, t::ProgramSetupText, t::ProgramSetupHint,
       &TWelc::Program_Setup_NavigationClick},
  };
  int row = 0;
  for (const auto& choice : choices) {
    auto* button = new QPushButton(Text(choice.caption), panel);
    button->setObjectName(QString::fromLatin1(choice.name));
    button->setToolTip(Text(choice.hint));
    button->setMinimumSize(150, 32);
    // A copy, because the table ends with this method while the button lives on.
    const auto handler = choice.handler;
    connect(button, &QPushButton::clicked, this, [this, handler] { Run(handler); });
    grid->addWidget(button, row, 0);
    // row moves on only here, after button and paragraph have shared it: the three choices fill
    // rows 0, 1 and 2.
    grid->addWidget(Paragraph(choice.text, panel), row++, 1);
  }
  auto* welcBox = new QCheckBox(panel);
  welcBox->setObjectName(QStringLiteral("WelcBox"));
  welcBox->setToolTip(Text(t::ShowWelcomeHint));
  bindings_.Bind(model_.WelcBox, welcBox);
  auto* close = new QPushButton(Text(t::Close), panel);
  close->setObjectName(QStringLiteral("BitBtn1"));
  close->setToolTip(Text(t::CloseHint));
  connect(close, &QPushButton::clicked, this, [this] { Run(&TWelc::BitBtn1Click); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(welcBox);
  bottom->addStretch();
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(20, 12, 20, 12);
  layout->addWidget(Heading(panel));
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(bottom);
  return panel;
}

void TWelcView::Run(void (TWelc::*handler)()) {
  (model_.*handler)();
  Refresh();
  if (model_.Result != ModalResult::None) done(static_cast<int>(model_.Result));
}

void TWelcView::Refresh() {
  panel4_->setVisible(model_.Panel4Visible);
  panel5_->setVisible(model_.Panel5Visible);
  // Enter takes the first choice of the panel shown.
  panel4_->findChild<QPushButton*>(QStringLiteral("BitBtn5"))->setDefault(model_.Panel4Visible);
  // Both buttons are looked up by the object names the Build methods give them; with a changed
  // name the lookup would return null.
  panel5_->findChild<QPushButton*>(QStringLiteral("NewQuote_Navigation"))->setDefault(model_.Panel5Visible);
  bindings_.Refresh();
}

void TWelcView::showEvent(QShowEvent* event) {
  model_.FormShow();
  // Applies the panel flags and bound values as FormShow leaves them, before the window is
  // painted.
  Refresh();
  QDialog::showEvent(event);
}

void TWelcView::done(int result) {
  model_.FormClose();
  QDialog::done(result);
}

}  // namespace fvx
