#pragma once
// The pictures of a prepared report, read once for every output that draws or embeds them:
// the program's banner, the company logo and the graph pictures (SVG, and metafiles turned into
// SVG, kept as vectors).
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "core/report/PreparedReport.h"
#include "render/GraphPictures.h"

class QPainter;
class QSvgRenderer;

namespace fvx {

class ReportPictures {
 public:
  // Reads every visible picture of `report`; one that cannot be read is hidden, the rest stays.
  // A graph picture this run wrote is drawn from its graph in `drawn`, not parsed back.
  explicit ReportPictures(PreparedReport& report, const DrawnGraphs& drawn = {});
  ~ReportPictures();
  ReportPictures(const ReportPictures&) = delete;
  ReportPictures& operator=(const ReportPictures&) = delete;

  // Draws the picture of `object` scaled into `box`, keeping its proportions, centred.
  void Draw(QPainter& painter, const QRectF& box, const ReportObject& object) const;
  // The picture of `object` as pixels of the given size at most, for formats that embed images.
  QImage Raster(const ReportObject& object, const QSize& size) const;
  // The file's own bytes and whether they are SVG, for formats that embed the original.
  QByteArray Bytes(const ReportObject& object) const;
  bool IsSvg(const ReportObject& object) const;
  // Where a picture of this natural size lands inside `box`.
  static QRectF Fitted(const QSizeF& natural, const QRectF& box);

 private:
  struct Picture;
  const Picture* Find(const ReportObject& object) const;
  std::map<std::string, std::unique_ptr<Picture>> pictures_;
};

}  // namespace fvx
