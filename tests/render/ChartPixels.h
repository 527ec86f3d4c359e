#pragma once
// Pixel counts the chart tests judge pictures by.
#include <QColor>
#include <QImage>
#include <cstdlib>

namespace fvx::test {

// Pixels within `tolerance` of `colour` in every channel.
inline int CountNear(const QImage& image, QColor colour, int tolerance = 24) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) <= tolerance && std::abs(pixel.green() - colour.green()) <= tolerance &&
          std::abs(pixel.blue() - colour.blue()) <= tolerance) {
        ++count;
      }
    }
  }
  return count;
}

}  // namespace fvx::test
