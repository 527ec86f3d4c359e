#include "desktop/analysis/EnergyGraphsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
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

QScrollBar* MakeBar(QWidget* parent, const ScrollBar& model, const char* name) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(model.min, model.max);
  bar->setToolTip(Q(model.hint));
  return bar;
}

void Show(QScrollBar* bar, const ScrollBar& model) {
  const QSignalBlocker blocker(bar);
  bar->setValue(model.position);
  bar->setEnabled(model.enabled);
}

void Show(QCheckBox* box, const CheckBox& model) {
  const QSignalBlocker blocker(box);
  box->setChecked(model.checked);
  box->setEnabled(model.enabled);
}

}  // namespace

EnergyGraphsPage::EnergyGraphsPage(EnergyCharts& charts, const ProjectState& state, const Platform& platform,
                                   QWidget* parent)
    : QWidget(parent), charts_(charts), state_(state), platform_(platform) {
  BuildControls();
  Refresh();
}

EnergyGraphsPage::~EnergyGraphsPage() = default;

void EnergyGraphsPage::BuildControls() {
  selector_ = new QComboBox(this);
  selector_->setObjectName(QStringLiteral("SelectionGraphType"));
  for (const std::string& item : charts_.SelectionGraphType.items) selector_->addItem(Q(item));
  selector_->setToolTip(Text(t::GraphHint));
  connect(selector_, &QComboBox::activated, this, [this](int index) {
    charts_.SelectionGraphType.itemIndex = index;
    charts_.SelectionGraphTypeChange();
    Refresh();
  });

  chart_ = new ChartWidget(state_, charts_.SelectedChart(), this);
  chart_->setObjectName(QStringLiteral("SelectedChart"));

  pattern_ = new QCheckBox(Q(charts_.BW.caption), this);
  pattern_->setObjectName(QStringLiteral("BW"));
  pattern_->setToolTip(Text(t::PatternHint));
  connect(pattern_, &QCheckBox::clicked, this, [this](bool checked) {
    charts_.BW.checked = checked;
    charts_.BWClick();
    Refresh();
  });
  view3D_ = new QCheckBox(Q(charts_.CheckBox1.caption), this);
  view3D_->setObjectName(QStringLiteral("CheckBox1"));
  view3D_->setToolTip(Text(t::View3DHint));
  connect(view3D_, &QCheckBox::clicked, this, [this](bool checked) {
    charts_.CheckBox1.checked = checked;
    charts_.CheckBox1Click();
    Refresh();
  });

  depth_ = MakeBar(this, FVX_CONTROL(charts_, Bar3D));
  connect(depth_, &QScrollBar::valueChanged, this, [this](int value) {
    charts_.Bar3D.position = value;
    charts_.Bar3DChange();
    Refresh();
  });
  depthLabel_ = new QLabel(this);
  depthLabel_->setObjectName(QStringLiteral("Label6A"));
  rotation_ = MakeBar(this, FVX_CONTROL(charts_, ScrollBar3));
  connect(rotation_, &QScrollBar::valueChanged, this, [this](int value) {
    charts_.ScrollBar3.position = value;
    charts_.ScrollBar3Change();
    Refresh();
  });
  auto* rotationLabel = new QLabel(Text(t::RotationLabel), this);
  rotationLabel->setBuddy(rotation_);

  auto makeButton = [this](const Button& model, const char* name) {
    auto* button = new QPushButton(Q(model.caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(Q(model.hint));
    return button;
  };
  graphType_ = makeButton(FVX_CONTROL(charts_, BitBtn9));
  connect(graphType_, &QPushButton::clicked, this, [this] {
    charts_.BitBtn9Click(platform_.windows);
    Refresh();
  });
  reset_ = makeButton(FVX_CONTROL(charts_, BitBtn16));
  connect(reset_, &QPushButton::clicked, this, [this] {
    charts_.ResetGraphClick();
    Refresh();
  });
  print_ = makeButton(FVX_CONTROL(charts_, BitBtn17));
  connect(print_, &QPushButton::clicked, this, &EnergyGraphsPage::PrintGraphClick);

  auto* controls = new QGridLayout;
  controls->addWidget(pattern_, 0, 0);
  controls->addWidget(view3D_, 0, 1);
  controls->addWidget(depthLabel_, 0, 2);
  controls->addWidget(depth_, 0, 3);
  controls->addWidget(rotationLabel, 1, 2);
  controls->addWidget(rotation_, 1, 3);
  controls->setColumnStretch(3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(graphType_);
  buttons->addWidget(reset_);
  buttons->addWidget(print_);
  auto* page = new QVBoxLayout(this);
  page->addWidget(selector_);
  page->addWidget(chart_, 1);
  page->addLayout(controls);
  page->addLayout(buttons);
}

void EnergyGraphsPage::Refresh() {
  {
    const QSignalBlocker blocker(selector_);
    selector_->setCurrentIndex(charts_.SelectionGraphType.itemIndex);
  }
  Show(pattern_, charts_.BW);
  Show(view3D_, charts_.CheckBox1);
  Show(depth_, charts_.Bar3D);
  Show(rotation_, charts_.ScrollBar3);
  depthLabel_->setText(Q(charts_.Label6A.text));
  chart_->SetChart(charts_.SelectedChart());
}

void EnergyGraphsPage::showEvent(QShowEvent* event) {
  Refresh();
  QWidget::showEvent(event);
}

void EnergyGraphsPage::PrintGraphClick() {
  // Made on first use: looking up the printers can take a moment.
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  QPrintDialog dialog(printer_.get(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintSelectedChart(*printer_);
}

void EnergyGraphsPage::PrintSelectedChart(QPrinter& printer) const {
  const Chart* chart = charts_.SelectedChart();
  if (chart == nullptr) return;
  const QPageLayout::Orientation previous = printer.pageLayout().orientation();
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  if (painter.begin(&printer)) {
    const QRectF page(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    ChartPainter(SeparatorsOf(state_)).Paint(painter, page, *chart);
    painter.end();
  }
  printer.setPageOrientation(previous);
}

}  // namespace fvx
