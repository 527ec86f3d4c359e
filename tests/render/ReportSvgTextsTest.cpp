#include "render/ReportSvgTexts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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
  split.Draw(painter, QTransform());
  painter.end();
  auto inked = [&](const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(inked(QRect(20, 25, 60, 15))) << "the text sits on its baseline at 20, 40";
  EXPECT_FALSE(inked(QRect(100, 50, 99, 49)));
  EXPECT_TRUE(inked(QRect(0, 50, 12, 40))) << "the rotated axis title runs up the left edge";
}

TEST(ReportSvgTexts, EverythingButTheTextsIsKeptAsItStands) {
  const QByteArray svg =
      "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>\n"
      "  <!-- banner -->\n  <text x='1' y='5'>Ölmühle</text>\n  <rect width='2' height='2'/>\n</svg>\n";
  EXPECT_EQ(ReportSvgTexts(svg).Graphics(),
            QByteArray("<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>\n"
                       "  <!-- banner -->\n  \n  <rect width='2' height='2'/>\n</svg>\n"));
}

TEST(ReportSvgTexts, TextsUnderTransformsItDoesNotReadStayInTheGraphics) {
  const QByteArray rotated =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><g transform='rotate(30)'>"
      "<text x='1' y='1'>Kept</text></g></svg>";
  EXPECT_EQ(ReportSvgTexts(rotated).Graphics(), rotated);
}

}  // namespace
}  // namespace fvx
