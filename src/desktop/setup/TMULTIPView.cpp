/*
 * Edits the program's settings on five tab pages: preferences, efficiency curves, two custom
 * curves, carbon footprint and report layout. The widgets are built once and bound to the model's
 * controls. Most events pass through Run, which calls a model handler and then refreshes the whole
 * window, because a handler may change controls other than the one touched. Closing passes through
 * done, which tells the model whether the user accepted.
 */
#include "desktop/setup/TMULTIPView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>

#include "core/format/NumberFormat.h"
#include "core/forms/Named.h"
#include "core/setup/TMULTIP.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/state/ProgramSettings.h"
#include "desktop/forms/NumberKeyFilter.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace text = tmultip_text;

constexpr int kWidth = 690;
constexpr int kHeight = 472;
// The strip below the tabs that holds the four buttons; the tab widget gets the remaining 472 - 52
// = 420.
constexpr int kPanelHeight = 52;
constexpr int kRowHeight = 22;
constexpr int kRowPitch = 26;
constexpr int kFieldWidth = 80;

QString T(const char* key) { return Q(TMULTIPTexts().Text(key)); }

// The names of the curve fields, as the widgets are named for them.
QString CurveFieldName(const char* prefix, int step) {
  // Step 0 is full flow and each step takes off 10: step 3 of prefix VFDE gives VFDE70, step 9
  // gives VFDE10.
  return QString::fromLatin1(prefix) + Q(FormatGrouped(Separators{}, 0, 100 - 10 * step));
}

}  // namespace

// The tabs are made from the model's captions first, because the Build methods fetch their page by
// index and QTabWidget returns null for an index it does not have. Refresh comes after all of
// them, since it uses the group boxes and the logo field they create.
TMULTIPView::TMULTIPView(TMULTIP& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TMULTIP"));
  setWindowTitle(T(text::Caption));
  setFont(QFont(QStringLiteral("Arial"), 9));
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  pages_->setGeometry(0, 0, kWidth, kHeight - kPanelHeight);
  for (const std::string& caption : model_.PageControl1.pageCaptions) pages_->addTab(new QWidget, Q(caption));
  BuildPreferences(pages_->widget(TMULTIP::PagePreferences));
  BuildEfficiency(pages_->widget(TMULTIP::PageEfficiency));
  BuildCustomEfficiency(pages_->widget(TMULTIP::PageCustomEfficiency));
  BuildCarbonFootprint(pages_->widget(TMULTIP::PageCarbonFootprint));
  BuildReportLayout(pages_->widget(TMULTIP::PageReportLayout));
  BuildButtons();
  // A page change is answered like a click: the model gets the active index through SelectPage,
  // then the whole window is refreshed.
  bindings_.Bind(model_.PageControl1, pages_,
                 [this] { Run([this] { model_.SelectPage(model_.PageControl1.activePageIndex); }); });
  Refresh();
  FitToScreen(*this, QSize(kWidth, kHeight));
}

// ---- Building ------------------------------------------------------------------------------

QLabel* TMULTIPView::Text(QWidget* parent, const char* key, int left, int top, int width, bool bold) {
  auto* label = new QLabel(T(key), parent);
  label->setGeometry(left, top, width, kRowHeight);
  if (bold) {
    QFont heading = label->font();
    heading.setBold(true);
    heading.setPointSize(11);
    label->setFont(heading);
  }
  return label;
}

QLineEdit* TMULTIPView::TextField(QWidget* parent, Edit& field, const char* name, int left, int top, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(left, top, width, kRowHeight);
  bindings_.Bind(field, edit);
  return edit;
}

// A curve or factor field. The validator puts typed keys to the model's MULTkeyPress, and leaving
// the field or pressing Enter runs MULTEXIT on it, after which the refresh shows the value as the
// model left it. The object name is left to the caller, as the curves build theirs from the step.
QLineEdit* TMULTIPView::NumberField(QWidget* parent, Edit& field, int left, int top) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(left, top, kFieldWidth, kRowHeight);
  edit->setAlignment(Qt::AlignRight);
  edit->setValidator(new NumberKeyFilter([this](char32_t key) { return model_.MULTkeyPress(key); }, edit));
  // The lambda keeps a reference to the model's own control, not to a copy, so the model must
  // outlive the widget.
  connect(edit, &QLineEdit::editingFinished, this, [this, &field] { Run([this, &field] { model_.MULTEXIT(field); }); });
  bindings_.Bind(field, edit);
  return edit;
}

void TMULTIPView::Check(QWidget* parent, CheckBox& box, const char* name, int left, int top, int width) {
  auto* check = new QCheckBox(parent);
  check->setObjectName(QString::fromLatin1(name));
  check->setGeometry(left, top, width, kRowHeight);
  bindings_.Bind(box, check);
}

void TMULTIPView::Radio(QWidget* parent, RadioButton& button, const char* name, int left, int top, int width) {
  auto* radio = new QRadioButton(parent);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setGeometry(left, top, width, kRowHeight);
  bindings_.Bind(button, radio);
}

void TMULTIPView::BuildFlowLabels(QWidget* parent, int left, int top, int pitch) {
  for (int step = 0; step < 10; ++step) {
    auto* label = new QLabel(Q(FormatGrouped(Separators{}, 0, 100 - 10 * step)) + QLatin1Char('%'), parent);
    label->setGeometry(left, top + step * pitch, 50, kRowHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void TMULTIPView::BuildPreferences(QWidget* page) {
  Text(page, text::ProgramPreferences, 16, 10, 400, true);
  Check(page, FVX_CONTROL(model_, L1), 24, 44, 420);
  Check(page, FVX_CONTROL(model_, L6), 24, 70, 420);
  Check(page, FVX_CONTROL(model_, L3), 24, 96, 420);
  // Qt makes radio buttons with the same parent exclusive. The two group boxes therefore keep the
  // power unit and the currency apart; placed directly on the page, choosing one would clear the
  // other.
  powerUnits_ = new QGroupBox(T(text::PowerUnits), page);
  powerUnits_->setObjectName(QStringLiteral("PowerUnitsGroup"));
  powerUnits_->setGeometry(16, 136, 190, 84);
  Radio(powerUnits_, FVX_CONTROL(model_, KW), 16, 24, 150);
  Radio(powerUnits_, FVX_CONTROL(model_, HP), 16, 50, 150);
  currency_ = new QGroupBox(T(text::Currency), page);
  currency_->setObjectName(QStringLiteral("CurrencyGroup"));
  currency_->setGeometry(224, 136, 440, 136);
  Radio(currency_, FVX_CONTROL(model_, CUR001), 16, 24, 240);
  Radio(currency_, FVX_CONTROL(model_, CUR002), 16, 50, 240);
  Radio(currency_, FVX_CONTROL(model_, CUR003), 16, 76, 240);
  Radio(currency_, FVX_CONTROL(model_, CUR004), 16, 102, 200);
  TextField(currency_, FVX_CONTROL(model_, CURRCUSTOM), 224, 102, 60);
  QLabel* note = Text(page, text::ProjectActiveNote, 16, 300, 650);
  note->setStyleSheet(QStringLiteral("color: gray;"));
}

void TMULTIPView::BuildEfficiency(QWidget* page) {
  Text(page, text::EfficiencySetup, 16, 10, 400, true);
  constexpr int top = 76;
  Text(page, text::VfdInverter, 16, 48, 110);
  // The ten fields are indexed by step, from 100 % flow down to 10 %, in the same order as
  // BuildFlowLabels. Changing the order in one place would put values beside the wrong flow.
  const auto drive = model_.CurveFields(CurveVFDE);
  for (int step = 0; step < 10; ++step) {
    NumberField(page, *drive[step], 16, top + step * kRowPitch)->setObjectName(CurveFieldName("VFDE", step));
  }
  Text(page, text::Flow, 150, 48, 50);
  BuildFlowLabels(page, 140, top, kRowPitch);
  const struct {
    const char* heading;
    int curve;
    const char* prefix;
    int left;
  } columns[] = {{text::OutletDamper, CurveDE, "DE", 220},
                 {text::InletGuideVane, CurveIVE, "IVE", 330},
                 {text::ThrottlingValve, CurveVAE, "VAE", 440}};
  for (const auto& column : columns) {
    Text(page, column.heading, column.left, 48, 110);
    const auto fields = model_.CurveFields(column.curve);
    for (int step = 0; step < 10; ++step) {
      NumberField(page, *fields[step], column.left, top + step * kRowPitch)
          ->setObjectName(CurveFieldName(column.prefix, step));
    }
  }
  auto* reset = new QPushButton(page);
  reset->setObjectName(QStringLiteral("BitBtn20"));
  // The last row starts at 76 + 9 * 26 = 310; the button at 304 stands about level with it, to the
  // right of the last column.
  reset->setGeometry(560, top + 9 * kRowPitch - 6, 100, 30);
  bindings_.Show(model_.BitBtn20, reset);
  connect(reset, &QPushButton::clicked, this, [this] { Run([this] { model_.BitBtn20Click(); }); });
}

// Index 1 builds the first custom curve and any other value the second. The ten rows start at 94
// with a pitch of 25, so the last one ends at 319 + 22 = 341, inside the panel's 354.
void TMULTIPView::BuildCustomPanel(QWidget* page, int index, int left) {
  const bool first = index == 1;
  auto* panel = new QGroupBox(T(first ? text::CustomControl1 : text::CustomControl2), page);
  panel->setGeometry(left, 36, 320, 354);
  auto* select = new QCheckBox(panel);
  select->setObjectName(QString::fromLatin1(first ? "CUST1SELECT" : "CUST2SELECT"));
  select->setGeometry(200, 20, 110, kRowHeight);
  select->setToolTip(T(text::SelectedHint));
  bindings_.Bind(first ? model_.CUST1SELECT : model_.CUST2SELECT, select);
  Text(panel, text::Title, 12, 44, 40);
  QLineEdit* title = TextField(panel, first ? model_.CustomTitle1 : model_.CustomTitle2,
                               first ? "CustomTitle1" : "CustomTitle2", 56, 44, 250);
  title->setToolTip(T(text::TitleHint));
  Text(panel, text::Flow, 40, 72, 50);
  Text(panel, text::Efficiency, 120, 72, 90);
  constexpr int top = 94;
  constexpr int pitch = 25;
  BuildFlowLabels(panel, 20, top, pitch);
  const auto fields = model_.CurveFields(first ? CurveC1E : CurveC2E);
  for (int step = 0; step < 10; ++step) {
    NumberField(panel, *fields[step], 120, top + step * pitch)
        ->setObjectName(CurveFieldName(first ? "C1E" : "C2E", step));
  }
}

void TMULTIPView::BuildCustomEfficiency(QWidget* page) {
  Text(page, text::EfficiencySetup, 16, 10, 400, true);
  BuildCustomPanel(page, 1, 16);
  BuildCustomPanel(page, 2, 350);
}

void TMULTIPView::BuildCarbonFootprint(QWidget* page) {
  Text(page, text::CarbonFootprintCalculation, 16, 10, 400, true);
  Text(page, text::CarbonSourceIntro, 16, 44, 650);
  // Each FVX_CONTROL fills two members, the control and its name, so a row pairs a source with its
  // factor. The references point into the model; a copy would bind the widgets to controls the
  // model never reads.
  const struct {
    RadioButton& button;
    const char* name;
    Edit& factor;
    const char* factorName;
  } sources[] = {{FVX_CONTROL(model_, CFP01), FVX_CONTROL(model_, CFPLBS1)},
                 {FVX_CONTROL(model_, CFP02), FVX_CONTROL(model_, CFPLBS2)},
                 {FVX_CONTROL(model_, CFP03), FVX_CONTROL(model_, CFPLBS3)},
                 {FVX_CONTROL(model_, CFP04), FVX_CONTROL(model_, CFPLBS)}};
  int top = 80;
  for (const auto& source : sources) {
    Radio(page, source.button, source.name, 32, top, 150);
    NumberField(page, source.factor, 190, top)->setObjectName(QString::fromLatin1(source.factorName));
    top += 32;
  }
  // The loop leaves top at 80 + 4 * 32 = 208, so this field lands at 204, just under the fourth
  // source and indented from it.
  TextField(page, FVX_CONTROL(model_, CFPDES), 52, top - 4, 130);
  // A parent of its own keeps the two weight units from being exclusive with the four sources on
  // the page.
  auto* weight = new QGroupBox(page);
  weight->setGeometry(300, 72, 360, 100);
  Radio(weight, FVX_CONTROL(model_, W01), 16, 20, 80);
  Radio(weight, FVX_CONTROL(model_, W02), 16, 52, 80);
  Text(weight, text::PerKwh, 110, 36, 240);
}

void TMULTIPView::BuildReportLayout(QWidget* page) {
  Check(page, FVX_CONTROL(model_, L2), 16, 10, 300);
  const struct {
    const char* heading;
    Edit& memo;
    const char* name;
    int left;
  } memos[] = {{text::CompanyAddress, FVX_CONTROL(model_, CompanyInfo), 16},
               {text::PreparedBy, FVX_CONTROL(model_, PRBY), 350}};
  for (const auto& memo : memos) {
    Text(page, memo.heading, memo.left, 44, 300);
    auto* editor = new QPlainTextEdit(page);
    editor->setObjectName(QString::fromLatin1(memo.name));
    editor->setGeometry(memo.left, 68, 316, 150);
    // Tab moves on to the next field instead of typing a tab character into the memo.
    editor->setTabChangesFocus(true);
    bindings_.Bind(memo.memo, editor, MemoLines::CrLf);
  }
  // Looks the editor up by the name the loop gave it. If the control is renamed, this string must
  // follow, or findChild returns null.
  page->findChild<QPlainTextEdit*>(QStringLiteral("CompanyInfo"))->setToolTip(T(text::CompanyAddressHint));
  Text(page, text::LogoFileName, 16, 236, 300);
  logoFile_ = TextField(page, FVX_CONTROL(model_, LOGOFILEN), 16, 260, 648);
  auto* viewLogo = new QPushButton(page);
  viewLogo->setObjectName(QStringLiteral("VIEWLOGO"));
  viewLogo->setGeometry(16, 296, 220, 30);
  bindings_.Show(model_.VIEWLOGO, viewLogo);
  connect(viewLogo, &QPushButton::clicked, this, [this] { Run([this] { model_.VIEVLogo(); }); });
}

void TMULTIPView::BuildButtons() {
  const struct {
    Button& model;
    const char* name;
    int left;
    // connect stores its own copy of this function, so the click still works after the local table
    // is gone.
    std::function<void()> action;
  } buttons[] = {
      {FVX_CONTROL(model_, GoBack_button), 12, [this] { Run([this] { model_.BitBtn2Click(); }); }},
      {FVX_CONTROL(model_, NextButton), 132, [this] { Run([this] { model_.BitBtn3Click(); }); }},
      {FVX_CONTROL(model_, SelectBtn), 452,
       [this] {
         // The model's handler and the refresh finish before accept starts the closing, so
         // FormClose comes after SelectBClick. Cancel skips Run, since the window closes at once
         // and needs no refresh.
         Run([this] { model_.SelectBClick(); });
         accept();
       }},
      {FVX_CONTROL(model_, cancel_button), 572,
       [this] {
         model_.cancel_buttonClick();
         reject();
       }},
  };
  for (const auto& button : buttons) {
    auto* widget = new QPushButton(this);
    widget->setObjectName(QString::fromLatin1(button.name));
    widget->setGeometry(button.left, kHeight - kPanelHeight + 11, 108, 30);
    bindings_.Show(button.model, widget);
    connect(widget, &QPushButton::clicked, this, button.action);
  }
  // Enter in a field is OK; a button with the focus takes Enter itself.
  findChild<QPushButton*>(QStringLiteral("SelectBtn"))->setDefault(true);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          [this] { Run([this] { model_.HelpKeyPressed(); }); });
}

// ---- Events --------------------------------------------------------------------------------

void TMULTIPView::Run(const std::function<void()>& handler) {
  handler();
  Refresh();
}

// The enabled state of the two groups and the logo field's hint are plain model values outside the
// bindings, so they are copied by hand. pageArrival_ is told last, when the tabs and fields
// already show the model's state.
void TMULTIPView::Refresh() {
  bindings_.Refresh();
  powerUnits_->setEnabled(model_.PowerUnitsGroupEnabled);
  currency_->setEnabled(model_.CurrencyGroupEnabled);
  logoFile_->setToolTip(Q(model_.LOGOFILENHint));
  pageArrival_.Refreshed(*pages_);
}

// pageArrival_ hears of the showing before the refresh that reports to it, and FormShow runs
// before that refresh so its changes are on the widgets when the window appears.
void TMULTIPView::showEvent(QShowEvent* event) {
  pageArrival_.Showing();
  model_.FormShow();
  Refresh();
  QDialog::showEvent(event);
}

// QDialog sends both accept and reject through here, so Escape reaches the model as Cancel as
// well. FormClose runs first, while the dialog is still open and its result not yet returned to
// the caller.
void TMULTIPView::done(int result) {
  model_.FormClose(result == QDialog::Accepted ? ModalResult::Ok : ModalResult::Cancel);
  QDialog::done(result);
}

}  // namespace fvx
