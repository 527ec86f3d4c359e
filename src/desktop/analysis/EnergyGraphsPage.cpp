/*
 * Shows one selectable energy chart with the controls that change its look, and prints it. A
 * change to a control runs a handler of the charts model, after which Refresh shows every bound
 * control again and hands the chart widget the chart now selected. The page keeps no chart
 * settings itself; screen and printer both ask the model for the selected chart. Printing uses one
 * printer object that lives as long as the page.
 */
#include "desktop/analysis/EnergyGraphsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPointF>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRectF>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/analysis/EnergyCharts.h"
#include "core/analysis/EnergyChartsTexts.h"
#include "core/format/NumberFormat.h"
#include "core/forms/Named.h"
#include "core/platform/Platform.h"
#include "core/state/ProjectState.h"
#include "desktop/analysis/ChartWidget.h"
#include "render/ChartPainter.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

namespace t = energy_charts_text;

QString Text(const char* key) { return Q(EnergyChartsTexts().Text(key)); }

QScrollBar* MakeBar(QWidget* parent, const char* name) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  return bar;
}

}  // namespace

// The controls must exist before Refresh, which uses the chart widget.
EnergyGraphsPage::EnergyGraphsPage(EnergyCharts& charts, const ProjectState& state, const Platform& platform,
                                   QWidget* parent)
    : QWidget(parent), charts_(charts), state_(state), platform_(platform) {
  BuildControls();
  Refresh();
}

// Defined here because the header only declares QPrinter, and destroying the unique_ptr needs the
// complete type.
EnergyGraphsPage::~EnergyGraphsPage() = default;

void EnergyGraphsPage::BuildControls() {
  // Each control's change runs its handler, then the page shows the model again.
  const auto then = [this](void (EnergyCharts::*handler)()) {
    // Captures the handler by value, so the returned action stays valid after BuildControls and
    // its local helper are gone.
    return [this, handler] {
      (charts_.*handler)();
      Refresh();
    };
  };
  selector_ = new QComboBox(this);
  selector_->setObjectName(QStringLiteral("SelectionGraphType"));
  selector_->setToolTip(Text(t::GraphHint));
  bindings_.Bind(charts_.SelectionGraphType, selector_, then(&EnergyCharts::SelectionGraphTypeChange));

  chart_ = new ChartWidget(state_, charts_.SelectedChart(), this);
  chart_->setObjectName(QStringLiteral("SelectedChart"));

  pattern_ = new QCheckBox(this);
  pattern_->setObjectName(QStringLiteral("BW"));
  pattern_->setToolTip(Text(t::PatternHint));
  bindings_.Bind(charts_.BW, pattern_, then(&EnergyCharts::BWClick));
  view3D_ = new QCheckBox(this);
  view3D_->setObjectName(QStringLiteral("CheckBox1"));
  view3D_->setToolTip(Text(t::View3DHint));
  bindings_.Bind(charts_.CheckBox1, view3D_, then(&EnergyCharts::CheckBox1Click));

  depth_ = MakeBar(this, "Bar3D");
  bindings_.Bind(charts_.Bar3D, depth_, then(&EnergyCharts::Bar3DChange));
  depthLabel_ = new QLabel(this);
  depthLabel_->setObjectName(QStringLiteral("Label6A"));
  bindings_.Show(charts_.Label6A, depthLabel_);
  rotation_ = MakeBar(this, "ScrollBar3");
  bindings_.Bind(charts_.ScrollBar3, rotation_, then(&EnergyCharts::ScrollBar3Change));
  auto* rotationLabel = new QLabel(Text(t::RotationLabel), this);
  // As buddy, the bar gets the focus when the label's mnemonic key is pressed.
  rotationLabel->setBuddy(rotation_);

  // FVX_CONTROL supplies both arguments, the model's button and its name. The click is connected
  // by the caller, since the three buttons react differently.
  auto makeButton = [this](const Button& model, const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    bindings_.Show(model, button);
    return button;
  };
  graphType_ = makeButton(FVX_CONTROL(charts_, BitBtn9));
  // This handler takes the platform's windows as an argument, so it does not fit the helper above
  // and repeats the refresh itself.
  connect(graphType_, &QPushButton::clicked, this, [this] {
    charts_.BitBtn9Click(platform_.windows);
    Refresh();
  });
  reset_ = makeButton(FVX_CONTROL(charts_, BitBtn16));
  connect(reset_, &QPushButton::clicked, this, then(&EnergyCharts::ResetGraphClick));
  print_ = makeButton(FVX_CONTROL(charts_, BitBtn17));
  connect(print_, &QPushButton::clicked, this, &EnergyGraphsPage::PrintGraphClick);

  auto* controls = new QGridLayout;
  controls->addWidget(pattern_, 0, 0);
  controls->addWidget(view3D_, 0, 1);
  controls->addWidget(depthLabel_, 0, 2);
  controls->addWidget(depth_, 0, 3);
  controls->addWidget(rotationLabel, 1, 2);
  controls->addWidget(rotation_, 1, 3);
  // Only the column with the two bars grows when the page gets wider.
  controls->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(graphType_);
  buttons->addWidget(reset_);
  buttons->addWidget(print_);
  auto* page = new QVBoxLayout(this);
  page->addWidget(selector_);
  // The stretch of 1 gives the chart the spare height.
  page->addWidget(chart_, 1);
  page->addLayout(controls);
  page->addLayout(buttons);
}

void EnergyGraphsPage::Refresh() {
  bindings_.Refresh();
  // The handler may have selected another chart, so the pointer is fetched again each time instead
  // of being kept from construction.
  chart_->SetChart(charts_.SelectedChart());
}

// Brings the widgets up to date with model changes made while the page was hidden.
void EnergyGraphsPage::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

void EnergyGraphsPage::PrintGraphClick() {
  // Made on first use: looking up the printers can take a moment.
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  // The dialog writes the user's choices into the printer it is given, so printing afterwards
  // needs no further settings.
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintSelectedChart(*printer_);
}

void EnergyGraphsPage::PrintSelectedChart(QPrinter& printer) const {
  const Chart* chart = charts_.SelectedChart();
  // Without a selected chart nothing is printed and the printer is left untouched.
  if (chart == nullptr) return;
  const QPageLayout::Orientation previous = printer.pageLayout().orientation();
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  // If the printer cannot be started, painting is skipped but the orientation below is still
  // restored.
  if (painter.begin(&printer)) {
    // Read after the switch to landscape, so width and height are those of the turned page. Only
    // the size is taken; the origin is set to 0, 0 instead of the margin offset that the rectangle
    // carries.
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    ChartPainter(SeparatorsOf(state_)).Paint(painter, page, *chart);
    painter.end();
  }
  printer.setPageOrientation(previous);
}

}  // namespace fvx
