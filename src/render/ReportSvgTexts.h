#pragma once
// The texts of an SVG picture, taken out of it to be drawn as text. Qt's SVG renderer draws
// texts as outlines, which makes a PDF with graphs large, slow to write and its graph texts
// invisible to text extraction; drawn here, they stay text on every paint device.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

namespace fvx {

class ReportSvgTexts {
 public:
  // Splits `svg` into its graphics and its texts. A picture whose texts are laid out in ways this
  // does not follow (nested spans, transforms other than matrix()) keeps them in its graphics.
  explicit ReportSvgTexts(const QByteArray& svg);

  const QByteArray& Graphics() const { return graphics_; }
  // Draws the texts in the picture's own coordinates, which `toPainter` maps onto the painter.
  void Draw(QPainter& painter, const QTransform& toPainter) const;

 private:
  struct Text {
    QTransform transform;  // from the font's pixels, its baseline's start at (0, 0), to the picture's
    QFont font;
    QColor colour;
    QString text;
  };
  bool Split(const QByteArray& svg);

  QByteArray graphics_;
  std::vector<Text> texts_;
};

}  // namespace fvx
