/*
 * Loads the pictures of a report once and then draws, rasterizes or hands out their bytes by
 * object. The constructor stores each picture under its object's name as a drawn graph, an SVG or
 * a pixel image, and hides objects whose picture fails to load, so it must run before anything
 * reads the report's visibility. Draw and Raster share the same fitting, and Raster uses Draw for
 * vector pictures. An SVG is split in two: its shapes go to the SVG renderer and its texts are
 * painted afterwards on top.
 */
#include "render/ReportPictures.h"

#include "render/MetafileDecoder.h"
#include "render/ReportSvgTexts.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <optional>

// Stands outside the namespace because Q_INIT_RESOURCE does not work inside one. It must run
// before the banner is read from its ":/" path.
inline void InitReportResources() { Q_INIT_RESOURCE(ReportResources); }

namespace fvx {

// Holds one of three forms: `graph`, `svg` with `svgTexts`, or `image`. A graph has no `bytes`.
struct ReportPictures::Picture {
  QString source;
  QByteArray bytes;
  std::optional<DrawnGraph> graph;
  std::unique_ptr<QSvgRenderer> svg;
  std::unique_ptr<ReportSvgTexts> svgTexts;
  QImage image;
  bool IsVector() const { return graph || svg; }
  // The view box, not the rounded default size: its exact proportions keep the scaling uniform,
  // which lets the PDF keep an SVG's texts as text instead of outlines.
  QSizeF NaturalSize() const {
    return graph ? DrawnGraph::Size() : svg ? svg->viewBoxF().size() : QSizeF(image.size());
  }
};

namespace {

QString PictureSource(const ReportObject& object) {
  return object.bannerPicture ? QStringLiteral(":/report/banner.svg") : QString::fromStdString(object.pictureFile);
}

// A metafile the logo window accepted is kept as the SVG it decodes to, drawn as vectors.
QByteArray ReadPictureFile(const QString& source) {
  if (const auto kind = MetafileKindOf(source)) return MetafileToSvg(ReadMetafile(source), *kind);
  QFile file(source);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool LooksLikeSvg(const QByteArray& bytes) {
  QByteArray head = bytes.left(512);
  // An XML file may open with a long comment that pushes "<svg" past the first 512 bytes, so then
  // the whole file is searched.
  return head.contains("<svg") || (head.contains("<?xml") && bytes.contains("<svg"));
}

}  // namespace

ReportPictures::ReportPictures(PreparedReport& report, const DrawnGraphs& drawn) {
  InitReportResources();
  for (PreparedPage& page : report.pages) {
    for (ReportObject& object : page.objects) {
      if (object.kind != ReportObjectKind::Picture || !object.visible) continue;
      QString source = PictureSource(object);
      if (source.isEmpty()) continue;  // an empty picture box: shown, nothing in it
      auto picture = std::make_unique<Picture>();
      picture->source = source;
      // A graph drawn in this run needs no file; one is read only for a format that embeds it.
      if (auto graph = drawn.find(object.pictureFile); graph != drawn.end()) {
        picture->graph = graph->second;
        pictures_[object.name] = std::move(picture);
        continue;
      }
      picture->bytes = ReadPictureFile(source);
      if (picture->bytes.isEmpty()) {
        object.visible = false;
        continue;
      }
      if (LooksLikeSvg(picture->bytes)) {
        picture->svgTexts = std::make_unique<ReportSvgTexts>(picture->bytes);
        picture->svg = std::make_unique<QSvgRenderer>(picture->svgTexts->Graphics());
        // A document the renderer rejects leaves neither vector nor image, so the check below
        // hides the object.
        if (!picture->svg->isValid()) picture->svg.reset();
      } else {
        picture->image = QImage::fromData(picture->bytes);
      }
      if (!picture->IsVector() && picture->image.isNull()) {
        object.visible = false;
        continue;
      }
      // The name is the key: of two objects with the same name, the later one's picture serves
      // both.
      pictures_[object.name] = std::move(picture);
    }
  }
}

// Defined here, where Picture is complete, as the map's unique_ptr needs to delete it.
ReportPictures::~ReportPictures() = default;

const ReportPictures::Picture* ReportPictures::Find(const ReportObject& object) const {
  auto found = pictures_.find(object.name);
  return found == pictures_.end() ? nullptr : found->second.get();
}

QRectF ReportPictures::Fitted(const QSizeF& natural, const QRectF& box) {
  // A picture without a size has no proportions to keep and takes the whole box. Otherwise, one of
  // 200 by 100 in a box of 100 by 100 becomes 100 by 50, starting 25 below the top.
  if (natural.isEmpty()) return box;
  QSizeF size = natural.scaled(box.size(), Qt::KeepAspectRatio);
  return QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height());
}

void ReportPictures::Draw(QPainter& painter, const QRectF& box, const ReportObject& object) const {
  const Picture* picture = Find(object);
  if (!picture) return;
  QRectF target = Fitted(picture->NaturalSize(), box);
  if (picture->graph) {
    const QSizeF size = DrawnGraph::Size();
    painter.save();
    // Maps the graph's own coordinates onto the target; `true` adds this to the painter's present
    // transform instead of replacing it.
    painter.setWorldTransform(
        QTransform(target.width() / size.width(), 0, 0, target.height() / size.height(), target.x(), target.y()), true);
    picture->graph->Paint(painter);
    painter.restore();
  } else if (picture->svg) {
    picture->svg->render(&painter, target);
    QRectF view = picture->svg->viewBoxF();
    double sx = target.width() / view.width(), sy = target.height() / view.height();
    // The texts need the same mapping the renderer applied to the shapes, including a view box
    // that does not start at 0. With view.x 10, scale 2 and target.x 50, the shift is 30, so x =
    // 10 lands at 50.
    picture->svgTexts->Draw(painter, QTransform(sx, 0, 0, sy, target.x() - view.x() * sx, target.y() - view.y() * sy));
  } else {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture->image);
    painter.restore();
  }
}

QImage ReportPictures::Raster(const ReportObject& object, const QSize& size) const {
  const Picture* picture = Find(object);
  if (!picture) return {};
  QSize fitted = Fitted(picture->NaturalSize(), QRectF(QPointF(0, 0), QSizeF(size))).size().toSize();
  // A very flat picture can round to nothing: 1000 by 1 fitted into 100 by 100 is 0.1 high, which
  // becomes 0.
  if (fitted.isEmpty()) return {};
  if (!picture->IsVector()) return picture->image.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Draw(painter, QRectF(QPointF(0, 0), QSizeF(fitted)), object);
  return image;
}

QByteArray ReportPictures::Bytes(const ReportObject& object) const {
  const Picture* picture = Find(object);
  if (!picture) return {};
  // A graph was stored without its bytes, so its file is read at each call and must still exist
  // then.
  return picture->graph ? ReadPictureFile(picture->source) : picture->bytes;
}

bool ReportPictures::IsSvg(const ReportObject& object) const {
  const Picture* picture = Find(object);
  return picture && picture->IsVector();
}

}  // namespace fvx
