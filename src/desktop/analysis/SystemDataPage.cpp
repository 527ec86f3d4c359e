#include "desktop/analysis/SystemDataPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/analysis/TFANFORM.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/dutylog/MeasuredDutyImport.h"
#include "core/format/NumberFormat.h"
#include "core/forms/Named.h"
#include "core/platform/Platform.h"
#include "desktop/analysis/DutyChartWidget.h"
#include "desktop/analysis/MeasuredDutyImportView.h"
#include "desktop/forms/NumberKeyFilter.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = fanform_text;

// One row of step 2: its caption (a fixed text, or a label the report copies), its field and its
// unit (a fixed text, or a label that follows the currency and power unit).
struct DataRow {
  const char* caption;
  Label TFANFORM::*captionLabel;
  const char* captionName;
  Edit TFANFORM::*field;  // null for the drive efficiency, which shows the setting instead
  const char* name;
  const char* unit;
  Label TFANFORM::*unitLabel;
  const char* unitName;
};

constexpr std::array<DataRow, 9> kRows{{
    {t::HoursLabel, nullptr, "", FVX_MEMBER(TFANFORM, A101), t::HoursUnit, nullptr, ""},
    {t::DaysLabel, nullptr, "", FVX_MEMBER(TFANFORM, A102), t::DaysUnit, nullptr, ""},
    {t::WeeksLabel, nullptr, "", FVX_MEMBER(TFANFORM, A103), t::WeeksUnit, nullptr, ""},
    {nullptr, FVX_MEMBER(TFANFORM, FLD01A), FVX_MEMBER(TFANFORM, A104), nullptr, FVX_MEMBER(TFANFORM, Currency_label2)},
    {nullptr, FVX_MEMBER(TFANFORM, FLD02A), FVX_MEMBER(TFANFORM, A105), nullptr, FVX_MEMBER(TFANFORM, Power_Label)},
    {nullptr, FVX_MEMBER(TFANFORM, FLD03A), FVX_MEMBER(TFANFORM, A106), t::PercentUnit, nullptr, ""},
    {nullptr, FVX_MEMBER(TFANFORM, FLD04A), nullptr, "DRIVEEFF", t::PercentUnit, nullptr, ""},
    {nullptr, FVX_MEMBER(TFANFORM, FLD05A), FVX_MEMBER(TFANFORM, A108), nullptr,
     FVX_MEMBER(TFANFORM, CompanyIncentiveLabel)},
    {nullptr, FVX_MEMBER(TFANFORM, FLD06A), FVX_MEMBER(TFANFORM, A109), nullptr, FVX_MEMBER(TFANFORM, Currency_label)},
}};

// A number field with its caption, and a text that goes with it (its hint, or its unit).
struct FieldRow {
  Label TFANFORM::*caption;
  const char* captionName;
  Edit TFANFORM::*field;
  const char* name;
  const char* text;
};

constexpr std::array<const char*, 10> kDutyNames{"A110", "A111", "A112", "A113", "A114",
                                                 "A115", "A116", "A117", "A118", "A119"};

constexpr int kRowPitch = 30;
constexpr int kDutyPitch = 28;
constexpr int kDutyLeft = 440;
constexpr int kChartLeft = kDutyLeft + 146;

}  // namespace

SystemDataPage::SystemDataPage(TFANFORM& model, const ProjectState& state, const Platform& platform, Bindings& bindings,
                               std::function<void()> handled, QWidget* parent)
    : WizardPage(model, bindings, std::move(handled), parent), state_(state), platform_(platform) {
  BuildSystemData();
  BuildDutyCycle(state);
  BuildButtons();
}

void SystemDataPage::Refresh() { chart_->update(); }

QLineEdit* SystemDataPage::Numeric(Edit& edit, const char* name, QRect place, void (TFANFORM::*exit)(Edit&)) {
  QLineEdit* widget = build_.Place(edit, name, place);
  widget->setAlignment(Qt::AlignRight);
  widget->setValidator(new NumberKeyFilter([this](char32_t key) { return model_.KEYLOCK(key); }, widget));
  connect(widget, &QLineEdit::editingFinished, this, [this, &edit, exit] { Run([&] { (model_.*exit)(edit); }); });
  return widget;
}

void SystemDataPage::BuildSystemData() {
  build_.Step(t::Step2, model_.HDR01A.text, 8, 8);
  int top = 44;
  for (const DataRow& row : kRows) {
    if (row.caption != nullptr)
      build_.Caption(row.caption, {16, top, 200, 24});
    else
      build_.Place(model_.*row.captionLabel, row.captionName, {16, top, 200, 24});
    if (row.field != nullptr) {
      Numeric(model_.*row.field, row.name, {220, top, 90, 24}, &TFANFORM::CheckRange);
    } else {
      build_.Place(model_.DRIVEEFF, row.name, {220, top, 90, 24})->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (row.unit != nullptr)
      build_.Caption(row.unit, {316, top, 90, 24});
    else
      build_.Place(model_.*row.unitLabel, row.unitName, {316, top, 90, 24});
    top += kRowPitch;
  }
  build_.Place(FVX_CONTROL(model_, A107), {});
  build_.Place(FVX_CONTROL(model_, A173), {});
  build_.Place(FVX_CONTROL(model_, A175), {});
  build_.Place(FVX_CONTROL(model_, Incentive01), {16, top + 8, 200, 24}, Runs([this] { model_.Incentive01Click(); }));
  build_.Place(FVX_CONTROL(model_, Incentive02), {220, top + 8, 200, 24}, Runs([this] { model_.Incentive02Click(); }));
  const int realSystemTop = top + 8 + kRowPitch + 8;
  BuildRealSystem(realSystemTop);
  // Under the fields, where the user looks after leaving one.
  QLabel* note = build_.Place(FVX_CONTROL(model_, LimitNote), {16, realSystemTop + 4 * kRowPitch, 404, 32});
  note->setTextFormat(Qt::PlainText);  // it quotes what was typed
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Below the incentive, so the rows above keep their places: the static share, then the other
// terms of the real system, each with the hint of what to enter and where to find it.
void SystemDataPage::BuildRealSystem(int top) {
  constexpr std::array<FieldRow, 4> kTerms{{
      {FVX_MEMBER(TFANFORM, StaticShareLabel), FVX_MEMBER(TFANFORM, A179), t::StaticShareHint},
      {FVX_MEMBER(TFANFORM, MotorLoadLabel), FVX_MEMBER(TFANFORM, A180), t::MotorLoadHint},
      {FVX_MEMBER(TFANFORM, MinimumSpeedLabel), FVX_MEMBER(TFANFORM, A181), t::MinimumSpeedHint},
      {FVX_MEMBER(TFANFORM, ShutoffHeadLabel), FVX_MEMBER(TFANFORM, A182), t::ShutoffHeadHint},
  }};
  for (const FieldRow& row : kTerms) {
    const QString hint = Q(TFANFORMTexts().Text(row.text));
    build_.Place(model_.*row.caption, row.captionName, {16, top, 200, 24})->setToolTip(hint);
    Numeric(model_.*row.field, row.name, {220, top, 90, 24}, &TFANFORM::CheckRange)->setToolTip(hint);
    build_.Caption(t::PercentUnit, {316, top, 90, 24});
    top += kRowPitch;
  }
}

void SystemDataPage::BuildDutyCycle(const ProjectState& state) {
  build_.Step(t::Step3, model_.HDR04A.text, kDutyLeft, 8);
  const auto fields = model_.DutyFields();
  const QString hint = Q(TFANFORMTexts().Text(t::DutyHint));
  for (int k = 0; k < 10; ++k) {
    const int top = 44 + kDutyPitch * k;
    auto* flow = new QLabel(Q(FormatGrouped(state, 0, 100 - 10 * k) + "%"), this);
    flow->setGeometry(kDutyLeft, top, 44, 24);
    Numeric(*fields[k], kDutyNames[k], {kDutyLeft + 48, top, 56, 24}, &TFANFORM::A110Exit)->setToolTip(hint);
    build_.Caption(t::PercentUnit, {kDutyLeft + 110, top, 20, 24});
  }
  const int totalTop = 44 + kDutyPitch * 10 + 4;
  build_.Place(FVX_CONTROL(model_, Label50), {kDutyLeft + 48, totalTop, 56, 24})
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The chart fills the room right of the total, so the warning stands on a line of its own.
  build_.Place(FVX_CONTROL(model_, LabelMustEqual100), {kDutyLeft, totalTop + 26, kChartLeft - kDutyLeft, 20});
  // The two buttons side by side under the chart, so the installed control and the life fit below.
  const int buttonTop = totalTop + 54;
  OnClick(build_.Place(FVX_CONTROL(model_, BitBtn19), {kDutyLeft, buttonTop, 116, 28}),
          [this] { model_.BitBtn19Click(); });
  OnClick(build_.Place(FVX_CONTROL(model_, ImportDuty), {kDutyLeft + 122, buttonTop, 240, 28}),
          [this] { ImportMeasuredDuty(); });
  chart_ = new DutyChartWidget(model_.Charts, state, this);
  chart_->setGeometry(kChartLeft, 40, 264, 340);
  BuildInstalledAndLife(buttonTop + 34);
}

// Three rows under the duty cycle: the control the customer runs now, the drive's life with the
// discount rate, and the energy price's rise.
void SystemDataPage::BuildInstalledAndLife(int top) {
  constexpr int kLabelWidth = 112, kFieldWidth = 52;
  const QString installedHint = Q(TFANFORMTexts().Text(t::InstalledHint));
  build_.Place(FVX_CONTROL(model_, InstalledLabel), {kDutyLeft, top, kLabelWidth, 24})->setToolTip(installedHint);
  auto* installed = new QComboBox(this);
  installed->setObjectName(QStringLiteral("A183"));
  installed->setGeometry(kDutyLeft + kLabelWidth + 4, top, 236, 24);
  installed->setToolTip(installedHint);
  build_.Bound().Bind(model_.A183, installed, Runs([this] { model_.A183Change(); }));
  struct LifeRow {
    FieldRow row;  // its text is the unit
    int left, top, labelWidth, unitWidth;
  };
  const int second = kDutyLeft + kLabelWidth + kFieldWidth + 54;
  const std::array<LifeRow, 3> rows{{
      {{FVX_MEMBER(TFANFORM, DriveLifeLabel), FVX_MEMBER(TFANFORM, A184), t::LifeYearsUnit},
       kDutyLeft,
       top + 30,
       kLabelWidth,
       40},
      {{FVX_MEMBER(TFANFORM, DiscountRateLabel), FVX_MEMBER(TFANFORM, A185), t::PercentUnit}, second, top + 30, 92, 40},
      {{FVX_MEMBER(TFANFORM, PriceRiseLabel), FVX_MEMBER(TFANFORM, A186), t::PriceRiseUnit},
       kDutyLeft,
       top + 60,
       kLabelWidth,
       80},
  }};
  const QString lifeHint = Q(TFANFORMTexts().Text(t::DriveLifeHint));
  for (const auto& [row, left, rowTop, labelWidth, unitWidth] : rows) {
    build_.Place(model_.*row.caption, row.captionName, {left, rowTop, labelWidth, 24})->setToolTip(lifeHint);
    Numeric(model_.*row.field, row.name, {left + labelWidth + 4, rowTop, kFieldWidth, 24}, &TFANFORM::CheckRange)
        ->setToolTip(lifeHint);
    build_.Caption(row.text, {left + labelWidth + kFieldWidth + 8, rowTop, unitWidth, 24});
  }
}

void SystemDataPage::ImportMeasuredDuty() {
  MeasuredDutyImport dialog(model_, state_, platform_.dialogs);
  MeasuredDutyImportView(dialog, state_, this).exec();
}

void SystemDataPage::BuildButtons() {
  OnClick(build_.Place(FVX_CONTROL(model_, GoBackStep2), PageBuilder::ButtonSlot(0)), [this] { model_.GOBACKCLICK(); });
  OnClick(build_.Place(FVX_CONTROL(model_, Help), PageBuilder::ButtonSlot(1)), [this] { model_.HelpClick(); });
  OnClick(build_.Place(FVX_CONTROL(model_, ContinueStep2), PageBuilder::LastButtonSlot()),
          [this] { model_.CONTINUECLICK(); });
}

}  // namespace fvx
