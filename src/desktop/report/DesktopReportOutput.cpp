/*
 * Runs the preview or the print dialog modally on a prepared report; printing goes ahead only when
 * the user accepts.
 */
#include "desktop/report/DesktopReportOutput.h"

#include <QPrintDialog>
#include <QPrinter>

#include "desktop/report/ReportPreviewDialog.h"
#include "render/ReportPrinter.h"

namespace fvx {

void DesktopReportOutput::Preview(const PreparedReport& report) { ReportPreviewDialog(report, parent_).exec(); }

void DesktopReportOutput::Print(const PreparedReport& report) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  QPrintDialog dialog(&printer, parent_);
  // The page range counts from 1, so a three-page report offers 1 to 3.
  dialog.setMinMax(1, static_cast<int>(report.pages.size()));
  if (dialog.exec() == QDialog::Accepted) PrintPreparedReport(report, printer);
}

}  // namespace fvx
