#include "desktop/analysis/TFANFORMView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>

#include "core/analysis/TFANFORM.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/forms/Named.h"
#include "desktop/analysis/ContentPage.h"
#include "desktop/analysis/CustomerInformationPage.h"
#include "desktop/analysis/EnergyEstimationPage.h"
#include "desktop/analysis/EnergyGraphsPage.h"
#include "desktop/analysis/SystemDataPage.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/forms/WindowTitle.h"
#include "desktop/report/ReportPage.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = fanform_text;

constexpr int kWidth = 860;
constexpr int kHeight = 600;

}  // namespace

TFANFORMView::TFANFORMView(TFANFORM& model, const ProjectState& state, const Platform& platform, QWidget* parent)
    : QDialog(parent), model_(model), tabs_(new QTabWidget(this)) {
  tabs_->setObjectName(QStringLiteral("PageControl1"));
  tabs_->setGeometry(0, 0, kWidth, kHeight);
  // Tied before the pages' controls, so that a refresh turns the page before it shows the widgets.
  bindings_.Bind(model_.PageControl1, tabs_, [this] {
    model_.PageControl1Change();
    Handled();
  });
  const auto handled = [this] { Handled(); };
  auto* customerPage = new CustomerInformationPage(model_, bindings_, handled, tabs_);
  systemPage_ = new SystemDataPage(model_, state, platform, bindings_, handled, tabs_);
  estimationPage_ = new EnergyEstimationPage(model_, bindings_, handled, tabs_);
  graphsPage_ = new ContentPage(model_, bindings_, handled, 40, tabs_);
  reportPage_ = new ContentPage(model_, bindings_, handled, 40, tabs_);
  const QList<QWidget*> pages{customerPage, systemPage_, estimationPage_, graphsPage_, reportPage_};
  {
    const QSignalBlocker adding(tabs_);  // adding the first page turns to it, which is no change of the user's
    for (int page = 0; page < pages.size(); ++page)
      tabs_->addTab(pages[page], Q(model_.PageControl1.pageCaptions[page]));
  }
  BuildGraphsPage(state, platform);
  BuildReportPage();
  model_.ShowControls = [this] { Refresh(); };
  BuildKeys();
  Refresh();
  FitToScreen(*this, QSize(kWidth, kHeight));
}

// The main window's Save and Help keys reach no further than this modal window, which answers them.
void TFANFORMView::BuildKeys() {
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, [this] {
    FinishTyping();
    model_.BitBtn14Click();
    Handled();
  });
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
    model_.HelpKeyPressed();
    Handled();
  });
}

// A field being typed in is left and entered again, so its value is checked as leaving it checks it.
void TFANFORMView::FinishTyping() {
  QWidget* field = focusWidget();
  if (field == nullptr) return;
  field->clearFocus();
  field->setFocus();
}

// Hidden while whole: hiding moves the focus, and a field that loses it runs its handler.
TFANFORMView::~TFANFORMView() {
  hide();
  model_.ShowControls = nullptr;
}

void TFANFORMView::BuildGraphsPage(const ProjectState& state, const Platform& platform) {
  PageBuilder& build = graphsPage_->Builder();
  build.Step(t::Step5, TFANFORMTexts().Text(t::PageGraphs), 8, 8);
  graphs_ = new EnergyGraphsPage(model_.Charts, state, platform);
  graphsPage_->SetContent(graphs_);
  graphsPage_->OnClick(build.Place(FVX_CONTROL(model_, GoBackStep5), PageBuilder::ButtonSlot(0)),
                       [this] { model_.GOBACKCLICK(); });
  graphsPage_->OnClick(build.Place(FVX_CONTROL(model_, BitBtn12), PageBuilder::ButtonSlot(1)),
                       [this] { model_.BitBtn12Click(); });
  graphsPage_->OnClick(build.Place(FVX_CONTROL(model_, ContinueStep5), PageBuilder::LastButtonSlot()),
                       [this] { model_.CONTINUECLICK(); });
}

void TFANFORMView::BuildReportPage() {
  PageBuilder& build = reportPage_->Builder();
  build.Step(t::Step6, {}, 8, 8);  // the report page carries its own heading
  reportPage_->OnClick(build.Place(FVX_CONTROL(model_, GoBackStep6), PageBuilder::ButtonSlot(0)),
                       [this] { model_.GOBACKCLICK(); });
  reportPage_->OnClick(build.Place(FVX_CONTROL(model_, BitBtn10), PageBuilder::ButtonSlot(1)),
                       [this] { model_.BitBtn10Click(); });
  reportPage_->OnClick(build.Place(FVX_CONTROL(model_, BitBtn14), PageBuilder::ButtonSlot(2)),
                       [this] { model_.BitBtn14Click(); });
  reportPage_->OnClick(build.Place(FVX_CONTROL(model_, BitBtn15), PageBuilder::LastButtonSlot()),
                       [this] { model_.BitBtn15Click(); });
}

void TFANFORMView::SetReportContent(ReportPage* content) {
  report_ = content;
  reportPage_->SetContent(content);
  report_->Refresh();
}

void TFANFORMView::Refresh() {
  ShowTitle(*this, model_.Caption, model_.UnsavedChanges());
  bindings_.Refresh();
  systemPage_->Refresh();
  estimationPage_->Refresh();
  graphs_->Refresh();
  if (report_ != nullptr) report_->Refresh();
  pageArrival_.Refreshed(*tabs_);
}

// A handler that closes the wizard leaves its answer in the model.
void TFANFORMView::Handled() {
  Refresh();
  if (model_.modalResult == ModalResult::None) return;
  const ModalResult result = model_.modalResult;
  model_.modalResult = ModalResult::None;
  done(static_cast<int>(result));
}

void TFANFORMView::showEvent(QShowEvent* event) {
  pageArrival_.Showing();
  model_.FormShow();
  Refresh();
  QDialog::showEvent(event);
}

// Leaving the window stores every field, so the main window's Save writes what was typed.
void TFANFORMView::hideEvent(QHideEvent* event) {
  model_.FormDeactivate();
  QDialog::hideEvent(event);
}

// The wizard has no default button for Enter to press: in a field, Enter moves on as Tab does.
void TFANFORMView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && qobject_cast<QLineEdit*>(focusWidget()) != nullptr) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TFANFORMView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      model_.FormActivate();
    else
      model_.FormDeactivate();
  }
  QDialog::changeEvent(event);
}

}  // namespace fvx
