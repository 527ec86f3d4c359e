/*
 * Paints the report page by page through Qt's PDF writer. Without an author the document goes
 * straight to the caller's device; with one it is painted into memory first, because the author is
 * added to the finished bytes, and only the result reaches the device.
 */
#include "render/export/PdfReportWriter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/report/PreparedReport.h"
#include "render/ReportPainter.h"
#include "render/export/PdfAuthor.h"

namespace fvx {
namespace {

bool PaintPdf(const ReportPainter& painter, const DocumentProperties& properties, QIODevice& device) {
  QPdfWriter writer(&device);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setResolution(PdfDotsPerInch);
  writer.setTitle(QString::fromStdString(properties.title));
  writer.setCreator(QString::fromStdString(properties.creator));
  QPainter pdf;
  if (!pdf.begin(&writer)) return false;
  for (int page = 0; page < painter.PageCount(); ++page) {
    // The writer begins with its first page open, so a new one is asked for only from the second
    // on: two pages take one newPage() call.
    if (page > 0 && !writer.newPage()) return false;
    painter.PaintPage(pdf, page);
  }
  return pdf.end();
}

}  // namespace

bool WritePdfReport(const ReportPainter& painter, const DocumentProperties& properties, QIODevice& device) {
  if (properties.author.empty()) return PaintPdf(painter, properties, device);
  QByteArray painted;
  QBuffer buffer(&painted);
  if (!buffer.open(QIODevice::WriteOnly) || !PaintPdf(painter, properties, buffer)) return false;
  const std::optional<QByteArray> pdf = WithPdfAuthor(painted, properties.author);
  return pdf && device.write(*pdf) == pdf->size();
}

}  // namespace fvx
