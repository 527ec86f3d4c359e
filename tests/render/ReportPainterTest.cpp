/*
 * Paints small hand-made reports at 150 dpi and measures the ink on the page image. Text and Line
 * build objects in band millimetres, Paint turns a report into pixels, PageX and PageY convert
 * band positions to page pixels, and InkedColumns and InkedRows find where something was drawn.
 * Word wrapping is checked without painting, on the lines LayOutText returns. Pictures are
 * resolved by ReportPictures, which must be built before the painter and can hide objects in the
 * report.
 */
#include "render/ReportPainter.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "render/ReportPictures.h"

namespace fvx {
namespace {

constexpr int Dpi = 150;

// Millimetres to pixels, rounded: 10 mm is 10 x 150 / 25.4 = 59.06, so 59.
int Px(double mm) { return qRound(mm * Dpi / 25.4); }
// Page pixels of a band coordinate.
int PageX(double mm) { return Px(report_page::BandOriginXMm + mm); }
int PageY(double mm) { return Px(report_page::BandOriginYMm + mm); }

// The threshold counts dark strokes and the darker part of their smoothed edges, but not white or
// light grey.
bool Inked(QRgb pixel) { return qGray(pixel) < 160; }

// The inked columns of a page region, as [first, last]; {-1, -1} when nothing is drawn.
std::pair<int, int> InkedColumns(const QImage& image, const QRect& region) {
  // Scans column by column and leaves a column at its first inked pixel; `first` is set once and
  // `last` moves along. QRect's right() and bottom() are inclusive, so the loops use <=.
  int first = -1, last = -1;
  for (int x = region.left(); x <= region.right(); ++x)
    for (int y = region.top(); y <= region.bottom(); ++y)
      if (Inked(image.pixel(x, y))) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

// Measures a horizontal line's thickness along the single column `x`; both ends are included.
int InkedRows(const QImage& image, int x, int top, int bottom) {
  int rows = 0;
  for (int y = top; y <= bottom; ++y) rows += Inked(image.pixel(x, y));
  return rows;
}

// The 5 mm height makes a box for one line of text; a test that needs another height sets it
// afterwards.
ReportObject Text(const char* name, double left, double top, double width, const char* text, TextAlign align,
                  bool autoWidth) {
  ReportObject object;
  object.name = name;
  object.left = left;
  object.top = top;
  object.width = width;
  object.height = 5;
  object.text = text;
  object.align = align;
  object.autoWidth = autoWidth;
  return object;
}

// Runs from 10 to 110 mm, so a column at 50 mm crosses it.
ReportObject Line(const char* name, double top, double widthPt) {
  ReportObject object;
  object.name = name;
  object.kind = ReportObjectKind::Line;
  object.left = 10;
  object.top = top;
  object.width = 100;
  object.lineWidthPt = widthPt;
  return object;
}

// Takes its own copy of the report, because building ReportPictures can change which objects are
// visible.
QImage Paint(PreparedReport report) {
  ReportPictures pictures(report);
  return ReportPainter(report, pictures).PageImage(0, Dpi);
}

TEST(ReportPainter, AlignsTextInItsBoxAndClipsWhatDoesNotFit) {
  PreparedReport report;
  report.pages.resize(1);
  auto& objects = report.pages[0].objects;
  objects.push_back(Text("right", 10, 10, 60, "Right", TextAlign::Right, false));
  objects.push_back(Text("left", 10, 20, 60, "Left", TextAlign::Left, false));
  objects.push_back(Text("clipped", 10, 30, 8, "Averyveryverylongword", TextAlign::Left, false));
  objects.push_back(Text("auto", 10, 40, 8, "Grows to the right", TextAlign::Left, true));
  objects.push_back(Text("two lines in one", 10, 60, 60, "Upper\nLower", TextAlign::Left, false));
  objects.push_back(Text("hidden", 10, 50, 60, "Hidden", TextAlign::Left, false));
  objects.back().visible = false;
  QImage page = Paint(report);
  // Two pixels at 96 dpi are 0.53 mm, or 3 pixels here; one more for rounding makes 4. With the 2
  // added below, an edge may be 6 pixels off.
  const int gap = Px(25.4 * 2 / 96) + 1;
  // A strip 5 mm high across the whole page, so ink outside a box's sides is found too.
  auto row = [&](double top) { return QRect(0, PageY(top), page.width(), Px(5)); };

  auto [rightFirst, rightLast] = InkedColumns(page, row(10));
  // The box starts at 10 mm and is 60 mm wide, so right-aligned text ends near 70 mm; the next
  // check rules out text that begins in the left half.
  EXPECT_NEAR(rightLast, PageX(70), gap + 2);
  EXPECT_GT(rightFirst, PageX(40));
  auto [leftFirst, leftLast] = InkedColumns(page, row(20));
  EXPECT_NEAR(leftFirst, PageX(10), gap + 2);
  auto [clipFirst, clipLast] = InkedColumns(page, row(30));
  EXPECT_LE(clipLast, PageX(18));
  auto [autoFirst, autoLast] = InkedColumns(page, row(40));
  EXPECT_GT(autoLast, PageX(30)) << "an auto-width text is not cut at its box";
  EXPECT_EQ(InkedColumns(page, row(50)).first, -1);
  // The box spans 60 to 65 mm, and the strip starts one pixel below its lower edge.
  EXPECT_EQ(InkedColumns(page, QRect(0, PageY(65) + 1, page.width(), Px(5))).first, -1)
      << "a second line below a one-line box is cut at the box";
}

// Words wrap only in a box with room for a second line; a one-line box keeps its line whole
// (clipped at its edge), where a wrapped second line would be cut through the middle.
TEST(ReportPainter, OnlyBoxesWithRoomForTwoLinesWrapTheirWords) {
  // Two lines of 8 pt type take 2 x 8 / 72 inch = 5.6 mm even without line spacing, so a 5 mm box
  // has room for one and an 8 mm box for two. Breaks already in the text are kept in either box.
  const struct {
    const char* name;
    double width, height;
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"one-line box, text a hair too wide", 26, 5, "(Includes Incentive)", {"(Includes Incentive)"}},
      {"one-line box, far too narrow", 10, 5, "(Includes Incentive)", {"(Includes Incentive)"}},
      {"two-line box", 26, 8, "(Includes Incentive)", {"(Includes", "Incentive)"}},
      {"one-line box keeps the breaks it is given", 29, 5, "Payback Time\nVFD", {"Payback Time", "VFD"}},
  };
  // Nothing is drawn on this image; it gives the layout its resolution, in dots per metre: 150 /
  // 0.0254 = 5906.
  QImage page(10, 10, QImage::Format_RGB32);
  page.setDotsPerMeterX(qRound(Dpi / 0.0254));
  page.setDotsPerMeterY(qRound(Dpi / 0.0254));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportObject object = Text("box", 2, 230.5, c.width, c.text, TextAlign::Left, false);
    object.height = c.height;
    object.font.sizePt = 8;
    std::vector<std::string> lines;
    for (const QString& line : ReportPainter::LayOutText(object, page).lines) lines.push_back(line.toStdString());
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(ReportPainter, LinesAreOneOrTwoPointsThick) {
  PreparedReport report;
  report.pages.resize(1);
  report.pages[0].objects = {Line("thin", 100, 1), Line("thick", 120, 2)};
  QImage page = Paint(report);
  int thin = InkedRows(page, PageX(50), PageY(98), PageY(102));
  int thick = InkedRows(page, PageX(50), PageY(118), PageY(122));
  // One point is 150 / 72 = 2.08 pixels and two are 4.17. With a tolerance of 1 the thin line may
  // cover 2 or 3 rows and the thick one 4 or 5, so the ranges do not overlap.
  EXPECT_NEAR(thin, 150.0 / 72, 1.0);
  EXPECT_NEAR(thick, 2 * 150.0 / 72, 1.0);
}

TEST(ReportPainter, AnUnreadablePictureIsHiddenAndAReadableOneFillsItsBox) {
  PreparedReport report;
  report.pages.resize(1);
  for (const char* file : {"report_logo.png", "report_broken_logo.png"}) {
    ReportObject picture;
    picture.name = file;
    picture.kind = ReportObjectKind::Picture;
    picture.left = 10;
    // The first picture goes to 10 mm and the second to 60 mm; at 20 mm high they do not overlap.
    picture.top = report.pages[0].objects.empty() ? 10 : 60;
    picture.width = 40;
    picture.height = 20;
    picture.pictureFile = std::string(FERRAVIX_TEST_DATA) + "/" + file;
    report.pages[0].objects.push_back(picture);
  }
  // Building this object is what hides the unreadable picture, so the visibility checks have to
  // follow it.
  ReportPictures pictures(report);
  EXPECT_TRUE(report.Find("report_logo.png")->visible);
  EXPECT_FALSE(report.Find("report_broken_logo.png")->visible);
  QImage page = ReportPainter(report, pictures).PageImage(0, Dpi);
  // The centre of the first picture's box: 10 + 40 / 2 = 30 mm across and 10 + 20 / 2 = 20 mm
  // down.
  EXPECT_EQ(page.pixelColor(PageX(30), PageY(20)), QColor(200, 30, 30));
}

}  // namespace
}  // namespace fvx
