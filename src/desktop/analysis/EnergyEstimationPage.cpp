/*
 * Lays out the results page: the annual cost list with its notes, the savings rows inside a framed
 * panel, two lines of text under it and the foot buttons. Texts come from model controls through
 * the bindings, and clicks run model handlers. The model also decides how tall the panel is and
 * where the lines below it stand. Those places are not bound, so Refresh has to copy them whenever
 * they change.
 */
#include "desktop/analysis/EnergyEstimationPage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "core/analysis/TFANFORM.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/forms/Named.h"

namespace fvx {
namespace {

namespace t = fanform_text;

// Paired by index with the model's list of buttons, as the next array is with its list of values,
// so a change of order there must be repeated here.
constexpr std::array<const char*, 6> kButtonNames{"LINE1", "LINE2", "LINE3", "LINE4", "LINECUSTOM1", "LINECUSTOM2"};
constexpr std::array<const char*, 6> kValueNames{"VAL1", "VAL2", "VAL3", "VAL4", "VALCUSTOM1", "VALCUSTOM2"};
// Six lines of the cost list from here at a pitch of 28 put the last at 72 + 28 * 5 = 212, ending
// at 236.
constexpr int kListTop = 72;
constexpr int kListPitch = 28;
constexpr int kPanelTop = 345;  // of the designed page; the CO2 line sits 6 pixels under the panel
constexpr int kRowPitch = 25;

// Left edge and width of the row columns: method, saving, kWh, CO2, payback caption, payback.
struct Column {
  // Counted from the panel's left edge. The panel stands 8 pixels into the page, so headings
  // placed on the page itself add 8 to line up with their column.
  int left;
  int width;
};
// The method column reaches towards the saving's right-aligned figure, room for a row marked
// "(installed now)".
constexpr Column kMethod{8, 226}, kSaving{194, 100}, kKwh{300, 120}, kCo2{426, 120}, kPaybackCaption{560, 160},
    kPayback{716, 106};

// Builds the numbered object names: stem "VALUE", row 2 and suffix "_KWH" give "VALUE2_KWH". The
// result is a temporary, so its c_str() may be used only within the same call; the builder copies
// it into a QString there.
std::string Name(const char* stem, int row, const char* suffix = "") { return stem + std::to_string(row) + suffix; }

}  // namespace

EnergyEstimationPage::EnergyEstimationPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled,
                                           QWidget* parent)
    : WizardPage(model, bindings, std::move(handled), parent) {
  // No heading is passed, because this one is a model label. It is placed at 84, where the builder
  // would have put a fixed heading (8 + 76).
  build_.Step(t::Step4, {}, 8, 8);
  QLabel* heading = build_.Place(FVX_CONTROL(model_, FLOWM), {84, 8, 500, 24});
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  heading->setFont(bold);
  BuildCostList();
  BuildRows();
  BuildButtons();
}

void EnergyEstimationPage::BuildCostList() {
  build_.Place(FVX_CONTROL(model_, HDR02A), {16, 44, 300, 24});
  // Right of the cost list: the terms the drive's figures include, then the warnings on them.
  for (QLabel* note : {build_.Place(FVX_CONTROL(model_, StaticShareNote), {384, 40, 450, 36}),
                       build_.Place(FVX_CONTROL(model_, SystemWarningsNote), {384, 80, 450, 212})}) {
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  const auto buttons = model_.ListButtons();
  const auto values = model_.ListValues();
  for (int p = 0; p < 6; ++p) {
    const int top = kListTop + kListPitch * p;
    // Refers to the model's button, not to an entry of the local list, so the click handler can
    // still use it after this function returns.
    MethodButton& button = *buttons[p];
    OnClick(build_.Place(button, kButtonNames[p], {16, top, 220, 24}),
            [this, &button] { model_.MethodButtonClick(button); });
    build_.Place(*values[p], kValueNames[p], {244, top, 120, 24})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void EnergyEstimationPage::BuildRows() {
  // Headings start at 301 and their second line at 321, ending at 341, just above the panel at
  // 345.
  const int headingTop = kPanelTop - 44;
  build_.Caption(t::ControlMethodHeading, {kMethod.left + 8, headingTop, kMethod.width, 20}, true);
  build_.Caption(t::CostSavingsHeading, {kSaving.left + 8, headingTop, kSaving.width, 20}, true);
  build_.Caption(t::EnergySavingsHeading, {kKwh.left + 8, headingTop, kKwh.width, 20}, true);
  build_.Caption(t::CarbonDioxideHeading, {kCo2.left + 8, headingTop, kCo2.width, 20}, true);
  build_.Place(FVX_CONTROL(model_, WeightLabel), {kCo2.left + 8, headingTop + 20, kCo2.width, 20});
  build_.Caption(t::PaybackHeading, {kPaybackCaption.left + 8, headingTop, 300, 20}, true);

  resultPanel_ = new QFrame(this);
  resultPanel_->setObjectName(QStringLiteral("ResultPanel"));
  resultPanel_->setFrameShape(QFrame::StyledPanel);
  // The cells become children of the panel, so they move with it and are clipped at its lower
  // edge: a smaller panel height hides the last rows.
  PageBuilder rows(resultPanel_, build_.Bound());
  const auto right = Qt::AlignRight | Qt::AlignVCenter;
  for (int r = 1; r <= 5; ++r) {
    const ResultRow row = model_.Row(r);
    // Row 1 starts at 4 and row 5 at 4 + 25 * 4 = 104, measured inside the panel.
    const int top = 4 + kRowPitch * (r - 1);
    rows.Place(row.method, Name("CONTROL", r).c_str(), {kMethod.left, top, kMethod.width, 22});
    rows.Place(row.saving, Name("VALUE", r).c_str(), {kSaving.left, top, kSaving.width, 22})->setAlignment(right);
    rows.Place(row.kwh, Name("VALUE", r, "_KWH").c_str(), {kKwh.left, top, kKwh.width, 22})->setAlignment(right);
    rows.Place(row.co2, Name("VALUE", r, "_CFP").c_str(), {kCo2.left, top, kCo2.width, 22})->setAlignment(right);
    rows.Place(row.paybackCaption, Name("PAYBACK", r).c_str(), {kPaybackCaption.left, top, kPaybackCaption.width, 22});
    rows.Place(row.paybackValue, Name("PAYBACKVALUE", r).c_str(), {kPayback.left, top, kPayback.width, 22})
        ->setAlignment(right);
  }
  // The top of 0 is only a placeholder for this line and the next; Refresh moves both to the
  // model's places.
  co2Line_ = build_.Place(FVX_CONTROL(model_, CO2LABELMAIN), {16, 0, 820, 17});
  lifeLine_ = build_.Place(FVX_CONTROL(model_, LifeNote), {16, 0, 820, 17});
  lifeLine_->setTextFormat(Qt::PlainText);
  // A little smaller than the page's text: a long life with a rising price against a custom
  // control still takes one line.
  QFont small = lifeLine_->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  lifeLine_->setFont(small);
  build_.Place(FVX_CONTROL(model_, HDR09A), {kPaybackCaption.left + 8, headingTop + 20, 200, 20});
  // Comes last, as it uses the panel and both lines, which are null until created above.
  Refresh();
}

// Only the panel's height and the tops of the two lines vary; the rest is fixed. Call it after the
// model has changed these values, and not before BuildRows has run.
void EnergyEstimationPage::Refresh() {
  resultPanel_->setGeometry(8, kPanelTop, 830, model_.ResultPanelHeight);
  co2Line_->move(16, model_.CO2LABELMAIN.top);
  lifeLine_->move(16, model_.LifeNote.top);
}

void EnergyEstimationPage::BuildButtons() {
  OnClick(build_.Place(FVX_CONTROL(model_, GoBackStep4), PageBuilder::ButtonSlot(0)), [this] { model_.GOBACKCLICK(); });
  OnClick(build_.Place(FVX_CONTROL(model_, BitBtn7), PageBuilder::ButtonSlot(1)), [this] { model_.BitBtn7Click(); });
  // Starts where slot 2 would (8 + 124 * 2 = 256) but has its own rectangle, being wider than a
  // slot.
  OnClick(build_.Place(FVX_CONTROL(model_, CFPButton), {256, 512, 220, 28}), [this] { model_.CFPButtonClick(); });
  OnClick(build_.Place(FVX_CONTROL(model_, ContinueStep4), PageBuilder::LastButtonSlot()),
          [this] { model_.CONTINUECLICK(); });
}

}  // namespace fvx
