#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <string>

#include "core/summary/PlantSummary.h"
#include "render/PdfPageImage.h"
#include "render/PlantSummaryPages.h"

namespace fvx {
namespace {

constexpr int Dpi = 100;

// The middle of the logo on a summary page: 12 mm margins, a logo a twelfth of the 191.9 mm
// the page leaves high, and the fixtures' frame of 250 x 100, whose inner rectangle is black.
QPoint LogoMiddle() {
  const auto px = [](double mm) { return qRound(mm * Dpi / 25.4); };
  const double height = (215.9 - 24) / 12;
  return {px(12 + height * 2.5 / 2), px(12 + height / 2)};
}

// A metafile logo, which the logo window accepts and the report prints, is on the summary's
// pages too; without a logo the same place stays white.
TEST(PlantSummaryLogo, AMetafileLogoIsPrintedLikeTheReportsOne) {
  const struct {
    const char* logo;
    bool printed;
  } cases[] = {{"setup/logo.emf", true}, {"setup/logo.wmf", true}, {"", false}};
  PlantSummary summary;
  ProjectOutcome outcome;
  outcome.path = "fan.BFV";
  summary.Add(outcome);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logo);
    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("summary.pdf")).toStdString();
    const std::string logo = *c.logo ? std::string(FERRAVIX_TEST_DATA) + "/" + c.logo : std::string();
    ASSERT_TRUE(SavePlantSummaryPdf(summary, {"Plant Summary", "12/30/2026", logo}, pdf));
    const QImage page = test::PdfFirstPage(pdf, folder.path(), Dpi);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(qGray(page.pixel(LogoMiddle())) < 100, c.printed);
  }
}

}  // namespace
}  // namespace fvx
