#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

#include "core/report/ExportFormat.h"
#include "render/PdfPageImage.h"
#include "render/ReportPainter.h"
#include "render/ReportPictures.h"
#include "render/ReportSample.h"
#include "render/export/ReportExporter.h"

namespace fvx {
namespace {

constexpr int Dpi = 100;

// The middle of the company logo's box (3.0, 2.0; 65.9 x 21.3 mm in the band) on a page image.
QPoint LogoMiddle() {
  const auto px = [](double mm) { return qRound(mm * Dpi / 25.4); };
  return {px(report_page::BandOriginXMm + 3.0 + 65.9 / 2), px(report_page::BandOriginYMm + 2.0 + 21.3 / 2)};
}

// Each fixture is a black rectangle on white, inset 10 units from a 250 x 100 frame.
bool LogoPrinted(const QImage& page) { return !page.isNull() && qGray(page.pixel(LogoMiddle())) < 100; }

// A logo the logo window accepts as a metafile prints in the preview and in every export.
TEST(MetafileLogo, PrintsInThePreviewAndInEveryExport) {
  const char* logos[] = {"logo.emf", "logo.wmf"};
  for (const char* logo : logos) {
    SCOPED_TRACE(logo);
    QTemporaryDir folder;
    const std::string temp = folder.path().toStdString() + "/temp";
    const std::string logoFile = std::string(FERRAVIX_TEST_DATA) + "/setup/" + logo;
    const auto out = [&folder](const char* name) {
      return QDir(folder.path()).filePath(QLatin1String(name)).toStdString();
    };

    PreparedReport report = test::SampleReport(temp, false, logoFile);
    ReportPictures pictures(report);
    ASSERT_TRUE(report.Find("COMPANY_LOGO_FIELD")->visible);
    EXPECT_TRUE(LogoPrinted(ReportPainter(report, pictures).PageImage(0, Dpi))) << "preview";

    ASSERT_TRUE(ExportPreparedReport(ExportFormat::Pdf, test::SampleReport(temp, false, logoFile), out("r.pdf")));
    EXPECT_TRUE(LogoPrinted(test::PdfFirstPage(out("r.pdf"), folder.path(), Dpi))) << "PDF";

    ASSERT_TRUE(ExportPreparedReport(ExportFormat::Bmp, test::SampleReport(temp, false, logoFile), out("r.bmp")));
    QImage bmp(QString::fromStdString(out("r.bmp")));
    EXPECT_TRUE(LogoPrinted(bmp.scaled(bmp.size() * Dpi / ReportImageDpi))) << "image exports";

    // The formats that embed pictures embed the logo beside the banner and the cost graph.
    ASSERT_TRUE(ExportPreparedReport(ExportFormat::Rtf, test::SampleReport(temp, true, logoFile), out("r.rtf")));
    QFile rtf(QString::fromStdString(out("r.rtf")));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_EQ(rtf.readAll().count("\\pngblip"), 3) << "RTF";
    ASSERT_TRUE(ExportPreparedReport(ExportFormat::Html, test::SampleReport(temp, false, logoFile), out("r.html")));
    QFile html(QString::fromStdString(out("r.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_EQ(html.readAll().count("data:image/svg+xml;base64,"), 3) << "HTML";
  }
}

}  // namespace
}  // namespace fvx
