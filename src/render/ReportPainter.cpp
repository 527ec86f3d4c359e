/*
 * Turns the objects of a prepared page into painter calls at any device's resolution: millimetres,
 * line widths and font sizes become pixels by the logical dots per inch of the device painted on.
 * PaintPage walks the objects, PaintObject picks the drawing by kind, and pictures are left to
 * ReportPictures. LayOutText needs no painter, so a caller can get the same box and lines that
 * PaintText draws. The painter keeps references to the report and its pictures, so both must
 * outlive it.
 */
#include "render/ReportPainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "core/report/ReportTextLines.h"
#include "render/InstalledFamilies.h"
#include "render/QtConversions.h"
#include "render/ReportPictures.h"

namespace fvx {
namespace {

// The inner gaps of a text box: 2 and 1 pixels of the 96 dpi screen the layout was made on.
constexpr double GapXMm = 25.4 * 2 / 96;
constexpr double GapYMm = 25.4 * 1 / 96;

// 25.4 mm is one inch, so at 600 dpi a length of 25.4 mm becomes 600 pixels. Each axis uses its
// own resolution, since a device may have two different ones.
double PixelsX(const QPaintDevice& device, double mm) { return mm * device.logicalDpiX() / 25.4; }
double PixelsY(const QPaintDevice& device, double mm) { return mm * device.logicalDpiY() / 25.4; }
// A point is 1/72 inch: a 1 pt pen at 600 dpi is 8.33 pixels wide.
double PenPixels(const QPaintDevice& device, double points) { return points * device.logicalDpiX() / 72.0; }

// Greedy word wrap of one line into `width`; a word wider than the box stays whole and is clipped.
void WrapInto(QStringList& lines, const QString& line, const QFontMetricsF& metrics, double width) {
  if (metrics.horizontalAdvance(line) <= width) {
    lines << line;
    return;
  }
  QString current;
  for (const QString& word : line.split(QLatin1Char(' '))) {
    QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
    // With words 20 wide, spaces 5 and a box of 50, "aaa bbb" takes 45 and stays; adding "ccc"
    // would take 70, so it starts the next line. The test for an empty line keeps a first word
    // that is too wide from leaving a blank line above it.
    if (!current.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
      lines << current;
      current = word;
    } else {
      current = candidate;
    }
  }
  lines << current;
}

Qt::Alignment QtAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Left: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

// The size is in points, so its pixels depend on the device: text must be measured with metrics
// made for the device it is painted on.
QFont ReportPainter::FontOf(const ReportFont& font) {
  QFont result;
  result.setFamilies(InstalledFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
  result.setPointSizeF(font.sizePt);
  result.setBold(font.bold);
  result.setUnderline(font.underline);
  return result;
}

// The band origin shifts the position but not the size, as objects are placed relative to the band
// and the painter starts at the paper's corner.
QRectF ReportPainter::DeviceRect(const ReportObject& object, const QPaintDevice& device) {
  return QRectF(PixelsX(device, report_page::BandOriginXMm + object.left),
                PixelsY(device, report_page::BandOriginYMm + object.top), PixelsX(device, object.width),
                PixelsY(device, object.height));
}

QImage ReportPainter::MeasuringDevice(int dpi) {
  // One pixel is enough, as just the resolution is used. QImage keeps it in whole dots per metre:
  // 96 dpi is stored as 3780, which reads back as 96.
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(qRound(dpi / 0.0254));
  device.setDotsPerMeterY(qRound(dpi / 0.0254));
  return device;
}

ReportPainter::TextLayout ReportPainter::LayOutText(const ReportObject& object, const QPaintDevice& device) {
  QFontMetricsF metrics(FontOf(object.font), const_cast<QPaintDevice*>(&device));
  TextLayout layout{DeviceRect(object, device), {}};
  double gapX = PixelsX(device, GapXMm);
  const std::vector<std::string> lines = ReportTextLines(object.text);
  if (object.autoWidth) {
    for (const std::string& line : lines) {
      layout.lines << QString::fromStdString(line);
      layout.widest = std::max(layout.widest, metrics.horizontalAdvance(layout.lines.back()));
    }
    double width = layout.widest + 2 * gapX;
    // The box shrinks or grows to the text while its aligned edge or centre stays put. Centred
    // text 60 wide in a box from 0 to 100 moves the left edge to 20 and ends at 80; text wider
    // than the box spills out evenly on both sides. The left edge must move before the width is
    // set, because setWidth keeps the left edge.
    if (object.align == TextAlign::Right)
      layout.box.setLeft(layout.box.right() - width);
    else if (object.align == TextAlign::Center)
      layout.box.adjust((layout.box.width() - width) / 2, 0, 0, 0);
    layout.box.setWidth(width);
    return layout;
  }
  // A box one line high keeps each line whole, clipped at its edge: a wrapped second line
  // would be cut through the middle.
  const bool wraps = layout.box.height() >= 2 * metrics.lineSpacing();
  for (const std::string& line : lines) {
    if (wraps)
      WrapInto(layout.lines, QString::fromStdString(line), metrics, layout.box.width() - 2 * gapX);
    else
      layout.lines << QString::fromStdString(line);
  }
  // Measured after wrapping, so in a wrapped box it exceeds the inner width only when a single
  // word does.
  for (const QString& line : layout.lines) layout.widest = std::max(layout.widest, metrics.horizontalAdvance(line));
  return layout;
}

void ReportPainter::PaintPage(QPainter& painter, int pageIndex) const {
  // A page number outside the report paints nothing. Objects are painted in list order, so a later
  // one covers an earlier one, and hidden ones, such as pictures that could not be read, are
  // passed over.
  if (pageIndex < 0 || pageIndex >= PageCount()) return;
  for (const ReportObject& object : report_.pages[pageIndex].objects)
    if (object.visible) PaintObject(painter, object);
}

QImage ReportPainter::PageImage(int pageIndex, int dpi) const {
  QImage image(qRound(report_page::WidthMm / 25.4 * dpi), qRound(report_page::HeightMm / 25.4 * dpi),
               QImage::Format_RGB32);
  // The resolution must be set before painting, since every conversion to pixels reads it from the
  // image; without it the page would not fill the sheet at `dpi`.
  int dotsPerMeter = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  PaintPage(painter, pageIndex);
  return image;
}

void ReportPainter::PaintObject(QPainter& painter, const ReportObject& object) const {
  switch (object.kind) {
    case ReportObjectKind::Text: PaintText(painter, object); break;
    case ReportObjectKind::Picture: pictures_.Draw(painter, DeviceRect(object, *painter.device()), object); break;
    case ReportObjectKind::Frame: PaintFrame(painter, object); break;
    case ReportObjectKind::Line: PaintLine(painter, object); break;
  }
}

void ReportPainter::PaintText(QPainter& painter, const ReportObject& object) const {
  if (object.text.empty()) return;
  const QPaintDevice& device = *painter.device();
  TextLayout layout = LayOutText(object, device);
  QFont font = FontOf(object.font);
  QFontMetricsF metrics(font, painter.device());
  // The gaps narrow the box at the left, right and top; the bottom stays, so the last line may use
  // the full height.
  QRectF inner = layout.box.adjusted(PixelsX(device, GapXMm), PixelsY(device, GapYMm), -PixelsX(device, GapXMm), 0);
  // Only a text that runs out of its box is clipped: on a PDF page a clip is a saved state and a
  // path for every text.
  const double bottom = inner.top() + (layout.lines.size() - 1) * metrics.lineSpacing() + metrics.height();
  painter.save();
  if (layout.widest > inner.width() || bottom > layout.box.bottom()) painter.setClipRect(layout.box, Qt::IntersectClip);
  painter.setFont(font);
  painter.setPen(Qt::black);
  double top = inner.top();
  for (const QString& line : layout.lines) {
    // TextDontClip leaves clipping to the box clip set above. Without it, each line would be cut
    // at its own rectangle.
    painter.drawText(QRectF(inner.left(), top, inner.width(), metrics.height()),
                     QtAlignment(object.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line);
    top += metrics.lineSpacing();
  }
  painter.restore();
}

void ReportPainter::PaintFrame(QPainter& painter, const ReportObject& object) const {
  painter.save();
  // The pen is centred on the rectangle's edge, so half its width lies outside the object's box. A
  // width of 0 gives Qt's thinnest line, one pixel, not an absent border.
  painter.setPen(QPen(ToQColor(object.lineColour), PenPixels(*painter.device(), object.lineWidthPt)));
  painter.setBrush(object.filled ? QBrush(ToQColor(object.fillColour)) : QBrush(Qt::NoBrush));
  painter.drawRect(DeviceRect(object, *painter.device()));
  painter.restore();
}

void ReportPainter::PaintLine(QPainter& painter, const ReportObject& object) const {
  QRectF rect = DeviceRect(object, *painter.device());
  painter.save();
  // The square cap carries the line half its width past each end, which closes the corner where
  // two lines meet.
  painter.setPen(QPen(ToQColor(object.lineColour), PenPixels(*painter.device(), object.lineWidthPt), Qt::SolidLine,
                      Qt::SquareCap));
  // A horizontal line runs along the top edge of its box and a vertical one along the left edge;
  // the other dimension has no effect.
  painter.drawLine(rect.topLeft(), object.direction == LineDirection::Horizontal ? rect.topRight() : rect.bottomLeft());
  painter.restore();
}

}  // namespace fvx
