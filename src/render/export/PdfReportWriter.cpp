#include "render/export/PdfReportWriter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "render/ReportPainter.h"

namespace fvx {

bool WritePdfReport(const ReportPainter& painter, QIODevice& device) {
  QPdfWriter writer(&device);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setResolution(600);
  writer.setCreator(QStringLiteral(" "));
  QPainter pdf;
  if (!pdf.begin(&writer)) return false;
  for (int page = 0; page < painter.PageCount(); ++page) {
    if (page > 0 && !writer.newPage()) return false;
    painter.PaintPage(pdf, page);
  }
  return pdf.end();
}

}  // namespace fvx
