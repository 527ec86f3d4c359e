/*
 * Shows a read-only table of ten flow steps with headings, totals, optional warnings and two
 * buttons. The constructor creates the labels once at fixed places and ties each to a control of
 * the model; showing the window lets the model prepare those controls, copies them into the labels
 * and then sizes the panels. That order matters, because the window's height depends on the
 * wrapped warning text and its width on whether the speed heading is visible.
 */
#include "desktop/report/TCALCREPView.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QString>

#include "core/forms/Named.h"
#include "core/report/TCALCREP.h"
#include "desktop/forms/InitialFocus.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

constexpr int kWidth = 665;
constexpr int kHeight = 396;
// With the drive's speed and relative efficiency beside the year cost.
constexpr int kWideWidth = 825;
constexpr int kHeaderHeight = 56;
constexpr int kTotalHeight = 34;
constexpr int kButtonsHeight = 50;
// What the fixed panels leave: 396 - 56 - 34 - 50 = 256. The tenth row starts at 8 + 9 * 24 = 224
// and ends at 242, so an eleventh row, ending at 266, would not fit.
constexpr int kBodyHeight = kHeight - kHeaderHeight - kTotalHeight - kButtonsHeight;
constexpr int kRowPitch = 24;
constexpr int kLabelHeight = 18;

// Left edge and width of the six columns: flow, % of time, hours, shaft power, hour cost, year cost.
struct Column {
  int left;
  int width;
};
// The year cost ends at 656, inside the normal width of 665. Speed and efficiency reach from 664
// to 816 and need the wide window of 825, so a moved column has to respect both limits.
constexpr Column kFlow{8, 56}, kPercent{72, 56}, kHours{136, 96}, kPower{240, 100}, kHourCost{348, 140},
    kYearCost{496, 160}, kSpeed{664, 72}, kEfficiency{744, 72};

}  // namespace

// The font is set before the labels are built, since BuildHeader derives its bold font from it.
// FormCreate runs once the labels are registered, and the refresh after it carries the model's
// state into them.
TCALCREPView::TCALCREPView(TCALCREP& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(Q(model_.Caption));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  setFont(font);
  BuildHeader();
  BuildRows();
  BuildTotals();
  BuildWarnings();
  BuildButtons();
  model_.FormCreate();
  bindings_.Refresh();
  FitToScreen(*this, QSize(kWidth, kHeight));
  FocusFirstInputWhenShown(*this);
}

// Each panel is also kept in panels_, through which LayOut widens them together; a panel made
// another way would stay 665 wide.
QWidget* TCALCREPView::Panel(int top, int height, bool bordered) {
  auto* panel = new QFrame(this);
  panels_.push_back(panel);
  panel->setGeometry(0, top, kWidth, height);
  if (bordered) {
    panel->setFrameShape(QFrame::Box);
    // QLabel derives from QFrame, so the first rule would also box each label in the panel; the
    // second takes that border off again.
    panel->setStyleSheet(
        QStringLiteral("QFrame { border: 1px solid white; }"
                       "QLabel { border: none; }"));
  }
  return panel;
}

// Registers the new label with bindings_, so later refreshes reach it without the view keeping a
// pointer. Vertical centring is added to the given alignment; a caller that wants another sets it
// on the returned label, as BuildWarnings does.
QLabel* TCALCREPView::Place(QWidget* panel, const Label& label, const char* name, int left, int top, int width,
                            Qt::Alignment alignment) {
  auto* widget = new QLabel(panel);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, kLabelHeight);
  widget->setAlignment(alignment | Qt::AlignVCenter);
  widget->setTextFormat(Qt::PlainText);  // the currency symbol and duty steps are the user's text
  bindings_.Show(label, widget);
  return widget;
}

void TCALCREPView::BuildHeader() {
  QWidget* header = Panel(0, kHeaderHeight, true);
  const auto centre = Qt::AlignHCenter;
  Place(header, FVX_CONTROL(model_, FLOWM), kFlow.left, 6, kFlow.width, centre)->setFont([this] {
    QFont medium = font();
    medium.setBold(true);
    return medium;
  }());
  Place(header, FVX_CONTROL(model_, LabelFlow), kFlow.left, 30, kFlow.width, centre);
  Place(header, FVX_CONTROL(model_, LabelAnnualTime), kPercent.left, 6, kPercent.width + kHours.width, centre);
  Place(header, FVX_CONTROL(model_, LabelPercent), kPercent.left, 30, kPercent.width, centre);
  Place(header, FVX_CONTROL(model_, LabelHours), kHours.left, 30, kHours.width, centre);
  Place(header, FVX_CONTROL(model_, LabelOperational), kPower.left, 6, kPower.width, centre);
  Place(header, FVX_CONTROL(model_, POWER_LABEL), kPower.left, 30, kPower.width, centre);
  Place(header, FVX_CONTROL(model_, MULT1), kHourCost.left, 6, kHourCost.width, centre);
  Place(header, FVX_CONTROL(model_, LabelCostPerHour), kHourCost.left, 30, kHourCost.width, centre);
  Place(header, FVX_CONTROL(model_, MULT2), kYearCost.left, 6, kYearCost.width, centre);
  Place(header, FVX_CONTROL(model_, LabelOperatingCost), kYearCost.left, 30, kYearCost.width, centre);
  Place(header, FVX_CONTROL(model_, LabelSpeed), kSpeed.left, 6, kSpeed.width, centre);
  Place(header, FVX_CONTROL(model_, LabelSpeedUnit), kSpeed.left, 30, kSpeed.width, centre);
  Place(header, FVX_CONTROL(model_, LabelEfficiency), kEfficiency.left, 6, kEfficiency.width, centre);
  Place(header, FVX_CONTROL(model_, LabelEfficiencyUnit), kEfficiency.left, 30, kEfficiency.width, centre);
}

void TCALCREPView::BuildRows() {
  QWidget* body = Panel(kHeaderHeight, kBodyHeight, false);
  const auto right = Qt::AlignRight;
  for (int k = 0; k < 10; ++k) {
    // The design names count downwards from the top row: Ap10 is 100 % flow, Ap100 is 10 %.
    const std::string n = std::to_string((k + 1) * 10);
    const int top = 8 + k * kRowPitch;
    // The string made here is a temporary that lives until the Place call ends, which is enough
    // because Place copies the name into a QString.
    const auto name = [&n](const char* prefix) { return std::string(prefix) + n; };
    Place(body, model_.FlowCaptions[k], name("Flow").c_str(), kFlow.left, top, kFlow.width, Qt::AlignHCenter);
    Place(body, model_.Ap[k], name("Ap").c_str(), kPercent.left, top, kPercent.width, right);
    Place(body, model_.HRY[k], name("HRY").c_str(), kHours.left, top, kHours.width, right);
    Place(body, model_.SHP[k], name("SHP").c_str(), kPower.left, top, kPower.width, right);
    Place(body, model_.CPH[k], name("CPH").c_str(), kHourCost.left, top, kHourCost.width, right);
    Place(body, model_.OC[k], name("OC").c_str(), kYearCost.left, top, kYearCost.width, right);
    Place(body, model_.SPD[k], name("SPD").c_str(), kSpeed.left, top, kSpeed.width, right);
    Place(body, model_.REFF[k], name("REFF").c_str(), kEfficiency.left, top, kEfficiency.width, right);
  }
}

void TCALCREPView::BuildTotals() {
  QWidget* totals = Panel(kHeaderHeight + kBodyHeight, kTotalHeight, true);
  const int top = (kTotalHeight - kLabelHeight) / 2;
  Place(totals, FVX_CONTROL(model_, LabelTotal), kFlow.left, top, kFlow.width + 8, Qt::AlignLeft);
  Place(totals, FVX_CONTROL(model_, LabelTotalPercent), kPercent.left, top, kPercent.width, Qt::AlignRight);
  Place(totals, FVX_CONTROL(model_, TOTHOUR), kHours.left, top, kHours.width, Qt::AlignRight);
  Place(totals, FVX_CONTROL(model_, TOTALCOST), kYearCost.left, top, kYearCost.width, Qt::AlignRight);
}

// Under the totals, one line a warning; the panel takes no room when there is none.
void TCALCREPView::BuildWarnings() {
  // Starts with height 0 at 396 - 50 = 346, where the button panel also starts; LayOut gives it
  // its height and moves the buttons down by as much.
  warnings_ = Panel(kHeight - kButtonsHeight, 0, false);
  QLabel* note = Place(warnings_, FVX_CONTROL(model_, SystemWarningsNote), kFlow.left, 4, kWidth - 2 * kFlow.left);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note->setWordWrap(true);
  warningsNote_ = note;
}

void TCALCREPView::BuildButtons() {
  QWidget* buttons = Panel(kHeight - kButtonsHeight, kButtonsHeight, false);
  buttons_ = buttons;
  const auto button = [&](const Button& data, const char* name, int left) {
    auto* widget = new QPushButton(buttons);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, 10, 100, 30);
    bindings_.Show(data, widget);
    return widget;
  };
  // Both buttons close the window with "cancel"; Help shows its topic first. Enter closes.
  QPushButton* help = button(FVX_CONTROL(model_, BitBtn3), 10);
  // Otherwise a focused Help button would take Enter; this way Enter goes on to the default
  // button, Close.
  help->setAutoDefault(false);
  connect(help, &QPushButton::clicked, this, [this] {
    model_.BitBtn3Click();
    reject();
  });
  // Between the buttons: the line that names the real-system terms, on two lines when it must.
  QLabel* terms = Place(buttons, FVX_CONTROL(model_, StaticShareNote), 120, 5, kWidth - 240, Qt::AlignHCenter);
  terms->setWordWrap(true);
  terms->setFixedHeight(kButtonsHeight - 10);
  QPushButton* close = button(FVX_CONTROL(model_, ESCCANCEL), kWidth - 110);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, [this] {
    model_.ESCCANCELClick();
    reject();
  });
}

// FormShow comes first so that Refresh reads the texts and visibility flags it leaves, and both
// precede the base class, so the window is laid out for the current data.
void TCALCREPView::showEvent(QShowEvent* event) {
  model_.FormShow();
  Refresh();
  QDialog::showEvent(event);
}

// The labels must hold their new text before LayOut runs, since it asks the warnings label for its
// wrapped height.
void TCALCREPView::Refresh() {
  setWindowTitle(Q(model_.Caption));
  bindings_.Refresh();
  LayOut();
}

// The window widens for the operating points and grows by the height of the warnings.
void TCALCREPView::LayOut() {
  const int width = model_.LabelSpeed.visible ? kWideWidth : kWidth;
  const int noteWidth = width - 2 * kFlow.left;
  // A note 30 high makes a panel of 38, the buttons move from 346 to 384 and the window ends at
  // 434. A hidden note gives 0 and the height stays 396.
  const int noteHeight = model_.SystemWarningsNote.visible ? warningsNote_->heightForWidth(noteWidth) : 0;
  const int warningsHeight = noteHeight > 0 ? noteHeight + 8 : 0;
  for (QWidget* panel : panels_) panel->resize(width, panel->height());
  warnings_->resize(width, warningsHeight);
  warningsNote_->setGeometry(kFlow.left, 4, noteWidth, noteHeight);
  buttons_->move(0, kHeight - kButtonsHeight + warningsHeight);
  ChangeDesignedSize(*this, QSize(width, kHeight + warningsHeight));
}

}  // namespace fvx
