/*
 * Keeps one chart per curve of the summary and paints them on white, stacked in equal bands across
 * the full width. Painting uses only the charts built by the last Show, so a changed summary or
 * filter needs another Show to appear.
 */
#include "desktop/summary/PortfolioPicture.h"

#include <QPainter>

#include "core/summary/PlantSummaryTexts.h"
#include "core/summary/PortfolioCurve.h"
#include "render/ChartPainter.h"

namespace fvx {

PortfolioPicture::PortfolioPicture(Separators separators, QWidget* parent) : QWidget(parent), separators_(separators) {
  setObjectName(QStringLiteral("PortfolioPicture"));
  setMinimumSize(320, 200);
}

void PortfolioPicture::Show(const PlantSummary& summary) {
  charts_.clear();
  for (const PortfolioCurve& curve : PortfolioCurvesOf(summary))
    charts_.push_back(PortfolioChartOf(curve, separators_));
  update();
}

void PortfolioPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (charts_.empty()) {
    painter.drawText(rect(), Qt::AlignCenter,
                     QString::fromStdString(PlantSummaryTexts().Text(summary_text::NoPortfolio)));
    return;
  }
  // Dividing as floating point leaves no strip over: 3 charts in 200 pixels get 66.67 each, where
  // whole numbers would lose 2. The empty case has returned above.
  const double height = static_cast<double>(this->height()) / static_cast<double>(charts_.size());
  const ChartPainter chartPainter(separators_);
  for (std::size_t c = 0; c < charts_.size(); ++c) {
    chartPainter.Paint(painter, QRectF(0, height * static_cast<double>(c), width(), height), charts_[c]);
  }
}

}  // namespace fvx
