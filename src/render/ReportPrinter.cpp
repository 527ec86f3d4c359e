/*
 * Prints the chosen pages of a report as one print job. The report is taken by value because
 * loading its pictures may hide objects, which must not reach the caller's copy.
 */
#include "render/ReportPrinter.h"

#include <QPainter>
#include <QPrinter>

#include "render/ReportPainter.h"
#include "render/ReportPictures.h"

namespace fvx {

bool PrintPreparedReport(PreparedReport report, QPrinter& printer) {
  ReportPictures pictures(report);
  ReportPainter painter(report, pictures);
  // Puts the origin at the paper's corner, from which ReportPainter measures.
  printer.setFullPage(true);
  // The printer queue lists the job by its document name.
  printer.setDocName(QString::fromStdString(report.properties.title));
  printer.setCreator(QString::fromStdString(report.properties.creator));
  // Printer pages count from 1, and 0 means no limit. Pages 2 to 9 of a five-page report give
  // indexes 1 to 4.
  int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
  int last = printer.toPage() > 0 ? std::min(printer.toPage(), painter.PageCount()) - 1 : painter.PageCount() - 1;
  QPainter device;
  if (!device.begin(&printer)) return false;
  for (int page = first; page <= last; ++page) {
    if (page > first) printer.newPage();
    painter.PaintPage(device, page);
  }
  return device.end();
}

}  // namespace fvx
