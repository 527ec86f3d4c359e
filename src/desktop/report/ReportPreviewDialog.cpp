/*
 * Shows a prepared report one page at a time as a pixmap in a scroll area, with a tool bar for
 * paging, zoom, page setup and printing. ShowPage and SetZoom store the new state and call Redraw,
 * which renders the current page at the resolution that EffectiveZoom leads to. The fitting zooms
 * depend on the viewport, so showing or resizing the window redraws them too. Page setup and
 * printing share printer_, so a chosen setup carries into the print dialog.
 */
#include "desktop/report/ReportPreviewDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/report/ReportPreviewTexts.h"
#include "desktop/forms/ScreenFit.h"
#include "render/QtConversions.h"
#include "render/ReportPainter.h"
#include "render/ReportPictures.h"
#include "render/ReportPrinter.h"

namespace fvx {
namespace {

namespace t = preview_text;

QString Text(const char* key) { return Q(ReportPreviewTexts().Text(key)); }

// Zero and below are modes, not factors: the code tests zoom_ > 0 for a fixed zoom, so a real
// factor must be positive.
constexpr double WholePage = 0;
constexpr double PageWidth = -1;
const double ZoomSteps[] = {WholePage, PageWidth, 0.5, 0.75, 1.0, 1.5, 2.0};

}  // namespace

ReportPreviewDialog::ReportPreviewDialog(const PreparedReport& report, QWidget* parent)
    : QDialog(parent), report_(report), printer_(QPrinter::HighResolution) {
  pictures_ = std::make_unique<ReportPictures>(report_);
  painter_ = std::make_unique<ReportPainter>(report_, *pictures_);
  setWindowTitle(Text(t::Caption));
  printer_.setPageSize(QPageSize(QPageSize::Letter));
  scroll_ = new QScrollArea;
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setBackgroundRole(QPalette::Dark);
  pageView_ = new QLabel;
  scroll_->setWidget(pageView_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildToolBar());
  layout->addWidget(scroll_, 1);
  // Has to follow BuildToolBar, because Redraw writes to pageNumber_, which is created there.
  Redraw();
  FitToScreen(*this, QSize(900, 1000), WindowSizing::Resizable);
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

// A tool bar: on a narrow screen the buttons that do not fit wait behind its extension button.
QWidget* ReportPreviewDialog::BuildToolBar() {
  auto* bar = new QToolBar;
  bar->setObjectName(QStringLiteral("PreviewToolBar"));
  auto button = [&](const char* key, auto handler) {
    auto* push = new QPushButton(Text(key));
    connect(push, &QPushButton::clicked, this, handler);
    bar->addWidget(push);
    return push;
  };
  button(t::Print, [this] { Print(); })->setObjectName(QStringLiteral("print"));
  button(t::PageSetup, [this] { QPageSetupDialog(&printer_, this).exec(); });
  zoomBox_ = new QComboBox;
  zoomBox_->setToolTip(Text(t::Zoom));
  for (double zoom : ZoomSteps)
    zoomBox_->addItem(zoom == WholePage   ? Text(t::WholePage)
                      : zoom == PageWidth ? Text(t::PageWidth)
                                          : QStringLiteral("%1%").arg(qRound(zoom * 100)),
                      zoom);
  connect(zoomBox_, &QComboBox::activated, this, [this](int index) { SetZoom(zoomBox_->itemData(index).toDouble()); });
  bar->addWidget(zoomBox_);
  button(t::FirstPage, [this] { ShowPage(0); });
  button(t::PreviousPage, [this] { ShowPage(page_ - 1); });
  pageNumber_ = new QLabel;
  bar->addWidget(pageNumber_);
  button(t::NextPage, [this] { ShowPage(page_ + 1); });
  button(t::LastPage, [this] { ShowPage(painter_->PageCount() - 1); });
  auto* stretch = new QWidget;
  stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(stretch);
  button(t::Close, [this] { accept(); });
  return bar;
}

void ReportPreviewDialog::ShowPage(int page) {
  // Clamping lets the buttons pass page_ - 1 or page_ + 1 unchecked: on page 0, the previous
  // button asks for -1 and stays at 0.
  page_ = std::clamp(page, 0, painter_->PageCount() - 1);
  Redraw();
}

void ReportPreviewDialog::SetZoom(double zoom) {
  zoom_ = zoom;
  Redraw();
}

// A fitting zoom divides the viewport, less 8 pixels each way, by the page's size in pixels at
// 100%, which is millimetres / 25.4 * logical dpi. If the width gives 0.8 and the height 0.6,
// WholePage takes 0.6 and PageWidth 0.8; the floor of 0.1 keeps a tiny viewport from giving a zero
// or negative zoom.
double ReportPreviewDialog::EffectiveZoom() const {
  if (zoom_ > 0) return zoom_;
  QSize room = scroll_->viewport()->size() - QSize(8, 8);
  double widthZoom = room.width() / (report_page::WidthMm / 25.4 * logicalDpiX());
  double heightZoom = room.height() / (report_page::HeightMm / 25.4 * logicalDpiY());
  return std::max(0.1, zoom_ == WholePage ? std::min(widthZoom, heightZoom) : widthZoom);
}

// Drawn at the screen's pixel density, so a high-resolution screen shows the page sharp.
void ReportPreviewDialog::Redraw() {
  const qreal ratio = devicePixelRatioF();
  // At 96 logical dpi, zoom 1.5 and ratio 2 this renders at 288 dpi; the ratio set on the pixmap
  // then shows it at 144 dots per logical inch.
  const int dpi = std::max(10, qRound(logicalDpiX() * EffectiveZoom() * ratio));
  QPixmap page = QPixmap::fromImage(painter_->PageImage(page_, dpi));
  page.setDevicePixelRatio(ratio);
  pageView_->setPixmap(page);
  // The scroll area does not resize its widget by default, so the label has to be given the
  // pixmap's logical size here.
  pageView_->resize(page.deviceIndependentSize().toSize());
  pageNumber_->setText(Text(t::PageOf).arg(page_ + 1).arg(painter_->PageCount()));
}

// The window has its size for this screen by now: a fitting zoom fits it from the first showing.
void ReportPreviewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (zoom_ <= 0) Redraw();
}

void ReportPreviewDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (zoom_ <= 0) Redraw();
}

void ReportPreviewDialog::Print() {
  QPrintDialog dialog(&printer_, this);
  dialog.setMinMax(1, painter_->PageCount());
  if (dialog.exec() == QDialog::Accepted) PrintPreparedReport(report_, printer_);
}

}  // namespace fvx
