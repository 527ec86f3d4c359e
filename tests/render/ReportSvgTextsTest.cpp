/*
 * Checks how ReportSvgTexts parts a picture into graphics without texts and texts that Draw paints
 * back. Two tests draw onto a white image in memory and look for dark pixels, so they judge places
 * and extents rather than exact glyph shapes. The other two compare the bytes of Graphics() with
 * the expected picture.
 */
#include "render/ReportSvgTexts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>

namespace fvx {
namespace {

// The shape of the graph pictures: groups with matrix() transforms around plain texts.
const QByteArray Graph =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
    "<g fill='#000000' font-family='Arial' font-size='20' transform='matrix(1,0,0,1,0,0)'>"
    "<rect x='0' y='0' width='10' height='10'/><text x='20' y='40'>Cost &amp; &lt;kWh&gt;</text></g>"
    "<g transform='matrix(0,-1,1,0,8,90)'><text x='0' y='0' font-size='12'>Axis</text></g></svg>";

TEST(ReportSvgTexts, TakesTheTextsOutOfTheGraphicsAndDrawsThemWhereTheyWere) {
  ReportSvgTexts split(Graph);
  EXPECT_FALSE(split.Graphics().contains("<text"));
  EXPECT_TRUE(split.Graphics().contains("<rect x='0'")) << split.Graphics().toStdString();
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // With the identity transform and an image as large as the viewBox, one SVG unit is expected to
  // be one pixel, so the areas below are written in the picture's own coordinates.
  split.Draw(painter, QTransform());
  painter.end();
  // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=:
  // QRect(20, 25, 60, 15) covers rows 25 to 39, just above the baseline at 40.
  auto inked = [&](const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(inked(QRect(20, 25, 60, 15))) << "the text sits on its baseline at 20, 40";
  // This area lies below the first text and right of the axis title, so ink here would mean a text
  // landed in the wrong place.
  EXPECT_FALSE(inked(QRect(100, 50, 99, 49)));
  // matrix(0,-1,1,0,8,90) takes a point (x, y) to (y + 8, 90 - x): the text starts at (8, 90), and
  // each step along it moves up.
  EXPECT_TRUE(inked(QRect(0, 50, 12, 40))) << "the rotated axis title runs up the left edge";
}

// The inked box of an image: where anything darker than the paper was drawn.
QRect InkedBox(const QImage& image) {
  // A default QRect is null, and uniting it with the first dark pixel gives just that pixel; an
  // image without ink therefore returns an empty box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
  return box;
}

// The texts are drawn in a font of one size scaled to theirs: each lands where the same text
// drawn in a font of its own size does, and covers as much.
TEST(ReportSvgTexts, ATextScaledFromTheSharedSizeCoversWhatItsOwnSizeDoes) {
  const struct {
    int pixels;
    bool bold;
    const char* text;
  } cases[] = {
      {92, true, "Ferravix"}, {40, false, "Energy Estimation Report"}, {11, false, "12,345 kWh"}, {150, false, "Wg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The text goes in last and unescaped, so a new case holding & or < must be written as XML in
    // the SVG but not in the direct drawing.
    const QByteArray svg = QStringLiteral(
                               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1600 200'>"
                               "<text x='10' y='170' font-family='Liberation Sans' font-size='%1'"
                               " font-weight='%2'>%3</text></svg>")
                               .arg(c.pixels)
                               .arg(QLatin1String(c.bold ? "bold" : "normal"))
                               .arg(QString::fromUtf8(c.text))
                               .toUtf8();
    auto paint = [&](const std::function<void(QPainter&)>& draw) {
      QImage image(1600, 200, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::TextAntialiasing);
      draw(painter);
      return image;
    };
    const QImage scaled = paint([&](QPainter& painter) { ReportSvgTexts(svg).Draw(painter, QTransform()); });
    // The yardstick: the same text at the same baseline point (10, 170), drawn by Qt in a font of
    // the case's own pixel size.
    const QImage own = paint([&](QPainter& painter) {
      QFont font(QStringLiteral("Liberation Sans"));
      font.setPixelSize(c.pixels);
      font.setBold(c.bold);
      painter.setFont(font);
      painter.drawText(QPointF(10, 170), QString::fromUtf8(c.text));
    });
    const QRect box = InkedBox(own);
    const QRect drawn = InkedBox(scaled);
    // Two blank images would agree on every edge, so the yardstick must show ink before the boxes
    // are compared.
    ASSERT_FALSE(box.isEmpty());
    // The allowed difference grows with the font by whole-number division: 1 pixel for size 11, 2
    // for 40, 3 for 92 and 4 for 150.
    const int slack = 1 + c.pixels / 40;
    EXPECT_NEAR(drawn.left(), box.left(), slack);
    EXPECT_NEAR(drawn.right(), box.right(), slack);
    EXPECT_NEAR(drawn.top(), box.top(), slack);
    EXPECT_NEAR(drawn.bottom(), box.bottom(), slack);
  }
}

// Only the text element goes; the indent before it and the line break after it stay, which leaves
// a line of two blanks. The umlauts take two bytes each in UTF-8, so a cut measured in characters
// would end too early.
TEST(ReportSvgTexts, EverythingButTheTextsIsKeptAsItStands) {
  const QByteArray svg =
      "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>\n"
      "  <!-- banner -->\n  <text x='1' y='5'>Ölmühle</text>\n  <rect width='2' height='2'/>\n</svg>\n";
  EXPECT_EQ(ReportSvgTexts(svg).Graphics(),
            QByteArray("<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>\n"
                       "  <!-- banner -->\n  \n  <rect width='2' height='2'/>\n</svg>\n"));
}

// A text under rotate() must not be lost: it stays in the graphics, and the picture comes back
// byte for byte.
TEST(ReportSvgTexts, TextsUnderTransformsItDoesNotReadStayInTheGraphics) {
  const QByteArray rotated =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><g transform='rotate(30)'>"
      "<text x='1' y='1'>Kept</text></g></svg>";
  EXPECT_EQ(ReportSvgTexts(rotated).Graphics(), rotated);
}

}  // namespace
}  // namespace fvx
