/*
 * Encodes one picture as a single-image GIF. The page is reduced to an indexed image, its palette
 * becomes the global colour map, and giflib takes the rows one by one, passing its output to a
 * callback that writes to the Qt device. The calls have a fixed order: screen descriptor, image
 * descriptor, then as many rows as declared.
 */
#include "render/export/GifReportWriter.h"

#include <gif_lib.h>

#include <QIODevice>
#include <QImage>
#include <memory>

namespace fvx {
namespace {

int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* device = static_cast<QIODevice*>(gif->UserData);
  return static_cast<int>(device->write(reinterpret_cast<const char*>(bytes), length));
}

struct ColourMapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// 256 entries: the image's palette, padded with black.
std::unique_ptr<ColorMapObject, ColourMapDeleter> ColourMap(const QImage& indexed) {
  // giflib takes only powers of two as a map's size, hence the full 256: a palette of 17 colours
  // leaves entries 17 to 255 black.
  std::unique_ptr<ColorMapObject, ColourMapDeleter> map(GifMakeMapObject(256, nullptr));
  if (!map) return map;
  const QList<QRgb> table = indexed.colorTable();
  for (int n = 0; n < 256; ++n) {
    QRgb colour = n < table.size() ? table[n] : qRgb(0, 0, 0);
    map->Colors[n] = {static_cast<GifByteType>(qRed(colour)), static_cast<GifByteType>(qGreen(colour)),
                      static_cast<GifByteType>(qBlue(colour))};
  }
  return map;
}

}  // namespace

bool WriteGifPage(const QImage& page, QIODevice& device) {
  QImage indexed = page.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  auto map = ColourMap(indexed);
  if (!map) return false;
  int error = 0;
  GifFileType* gif = EGifOpen(&device, WriteToDevice, &error);
  if (!gif) return false;
  bool written = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map.get()) == GIF_OK &&
                 EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
  for (int row = 0; written && row < indexed.height(); ++row)
    written = EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(row)), indexed.width()) == GIF_OK;
  // Closing also frees the encoder, so it stands first in the condition and runs even after a
  // failed row.
  return EGifCloseFile(gif, &error) == GIF_OK && written;
}

}  // namespace fvx
