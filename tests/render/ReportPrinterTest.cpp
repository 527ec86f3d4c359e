// Printing names the job after the report's title, so the printer queue shows the project.
#include "render/ReportPrinter.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "render/ReportSample.h"

namespace fvx {
namespace {

TEST(ReportPrinterTest, TheJobIsNamedAfterTheReportTitle) {
  QTemporaryDir folder;
  PreparedReport report = test::SampleReport(folder.path().toStdString() + "/temp");
  const QString output = folder.filePath(QStringLiteral("printed.pdf"));
  // A printer that prints to a PDF file keeps the job's name as the document's title.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(output);
  ASSERT_TRUE(PrintPreparedReport(report, printer));
  EXPECT_EQ(printer.docName(), QStringLiteral("Q-17 <North>"));
  EXPECT_EQ(printer.creator(), QStringLiteral("Brennivaldatronics Ferravix 1.03.00"));
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {output});
  ASSERT_TRUE(pdfinfo.waitForFinished(60000));
  EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("Title:           Q-17 <North>\n"));
}

}  // namespace
}  // namespace fvx
