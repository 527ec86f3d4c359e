/*
 * Builds the report as one HTML string: a head with the style sheet, then a div per page with its
 * visible objects in their order. Each object goes to the builder for its kind: texts become
 * positioned divs, pictures embedded images, frames and lines small SVG drawings. They share one
 * system of millimetre coordinates counted from the sheet's corner, while the line breaks of the
 * texts come from the painter's layout at the PDF's resolution.
 */
#include "render/export/HtmlReportWriter.h"

#include <QBuffer>
#include <QImage>

#include "core/report/PreparedReport.h"
#include "render/ReportPainter.h"
#include "render/ReportPictures.h"
#include "render/export/ControlCharacters.h"
#include "render/export/PdfReportWriter.h"

namespace fvx {
namespace {

// QString::number ignores the locale, so the decimal sign is the point CSS needs: 12.3456 gives
// 12.35mm.
QString Mm(double value) { return QString::number(value, 'f', 2) + QStringLiteral("mm"); }

// Two hexadecimal digits a channel, padded with a zero: 255, 8, 0 gives #ff0800.
QString Colour(fvx::Colour colour) {
  return QStringLiteral("#%1%2%3")
      .arg(colour.red, 2, 16, QLatin1Char('0'))
      .arg(colour.green, 2, 16, QLatin1Char('0'))
      .arg(colour.blue, 2, 16, QLatin1Char('0'));
}

// Objects are placed relative to the band's origin, CSS positions relative to the sheet, so the
// origin is added here once for all builders.
double PageX(const ReportObject& object) { return report_page::BandOriginXMm + object.left; }
double PageY(const ReportObject& object) { return report_page::BandOriginYMm + object.top; }

QString Box(const ReportObject& object) {
  return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
      .arg(Mm(PageX(object)), Mm(PageY(object)), Mm(object.width), Mm(object.height));
}

// An auto-width text keeps the edge its alignment names and grows away from it.
QString AutoWidthBox(const ReportObject& object) {
  QString vertical = QStringLiteral("top:%1;height:%2;").arg(Mm(PageY(object)), Mm(object.height));
  switch (object.align) {
    case TextAlign::Right:
      // CSS counts `right` inwards from the sheet's right edge: on a sheet 215.9 mm wide, a page
      // position of 100 and a width of 50 give right:65.90mm. A browser that sets the text wider
      // then extends it to the left.
      return vertical + QStringLiteral("right:%1;").arg(Mm(report_page::WidthMm - PageX(object) - object.width));
    case TextAlign::Center:
      // The div's left edge is put on the middle of the box, then moved back by half the div's own
      // width, however wide the browser makes it: position 100 and width 50 centre the text on 125
      // mm.
      return vertical + QStringLiteral("left:%1;transform:translateX(-50%);").arg(Mm(PageX(object) + object.width / 2));
    case TextAlign::Left: break;
  }
  return vertical + QStringLiteral("left:%1;").arg(Mm(PageX(object)));
}

// The lines are the PDF's: a box less than two lines high keeps each line whole, a higher one
// wraps where the PDF does.
QString TextDiv(const ReportObject& object, const QImage& device) {
  // Indexed by the value of TextAlign, so the order here has to follow the enum's.
  static const char* alignments[] = {"left", "right", "center"};
  QString style = (object.autoWidth ? AutoWidthBox(object) : Box(object)) +
                  QStringLiteral("font-size:%1pt;text-align:%2;")
                      .arg(object.font.sizePt)
                      .arg(QLatin1String(alignments[static_cast<int>(object.align)]));
  if (object.font.bold) style += QStringLiteral("font-weight:bold;");
  if (object.font.underline) style += QStringLiteral("text-decoration:underline;");
  // The layout has already broken the text. Joined by line feeds and shown with white-space:pre,
  // its lines are neither wrapped again nor run together.
  const QString text = ReportPainter::LayOutText(object, device).lines.join(QLatin1Char('\n'));
  // The three values go in with a single arg() call, so a "%1" in the user's text stays text and
  // is not taken for a placeholder.
  return QStringLiteral("<div class=\"t\" id=\"%1\" style=\"%2\">%3</div>\n")
      .arg(QString::fromStdString(object.name), style, HtmlEscaped(text));
}

QString PictureImg(const ReportObject& object, const ReportPictures& pictures) {
  QByteArray data;
  QString type;
  // SVG bytes are embedded as they are; other pictures are rastered for 150 dots per inch of their
  // box and stored as PNG. A box 50.8 mm wide asks for 300 pixels.
  if (pictures.IsSvg(object)) {
    data = pictures.Bytes(object);
    type = QStringLiteral("image/svg+xml");
  } else {
    QImage image =
        pictures.Raster(object, QSize(qRound(object.width / 25.4 * 150), qRound(object.height / 25.4 * 150)));
    if (image.isNull()) return {};
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    type = QStringLiteral("image/png");
  }
  if (data.isEmpty()) return {};
  return QStringLiteral("<img class=\"p\" alt=\"\" style=\"%1\" src=\"data:%2;base64,%3\">\n")
      .arg(Box(object), type, QString::fromLatin1(data.toBase64()));
}

// The pen of a frame or line in millimetres.
double PenMm(const ReportObject& object) { return object.lineWidthPt * 25.4 / 72; }

QString Number(double value) { return QString::number(value, 'f', 2); }

// A frame or line as a drawing of its own, in millimetres, over the object's box grown by half the
// pen on every side: stroked as the PDF strokes it, centred on the edges, at the pen's exact width
// (a CSS border would be rounded to whole pixels), and filled even where a browser leaves out
// backgrounds when printing.
QString ShapeSvg(const ReportObject& object, double width, double height, const QString& shape) {
  const double pen = PenMm(object);
  // The viewBox repeats the size in millimetres, so one unit of the drawing is one millimetre. A
  // box of 100 by 50 with a pen of 1 mm gives a drawing of 101 by 51, placed half a millimetre
  // further left and up. `shape` arrives as an unclosed tag: the template adds the stroke and
  // closes it.
  return QStringLiteral(
             "<svg class=\"f\" id=\"%1\" style=\"left:%2;top:%3;width:%4;height:%5;\" viewBox=\"0 0 %6 %7\">%8 "
             "stroke=\"%9\" stroke-width=\"%10\"/></svg>\n")
      .arg(QString::fromStdString(object.name), Mm(PageX(object) - pen / 2), Mm(PageY(object) - pen / 2),
           Mm(width + pen), Mm(height + pen), Number(width + pen), Number(height + pen), shape,
           Colour(object.lineColour))
      .arg(Number(pen));
}

QString FrameSvg(const ReportObject& object) {
  // Inside the drawing the box begins half a pen from the corner, which leaves room for the outer
  // half of the stroke; without the inset it would be cut off at the left and top.
  const double inset = PenMm(object) / 2;
  const QString fill = object.filled ? Colour(object.fillColour) : QStringLiteral("none");
  return ShapeSvg(object, object.width, object.height,
                  QStringLiteral("<rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"%4\"")
                      .arg(Number(inset), Number(object.width), Number(object.height), fill));
}

// With square ends, as the PDF draws a line: half the pen beyond each end.
QString LineSvg(const ReportObject& object) {
  const bool horizontal = object.direction == LineDirection::Horizontal;
  const double inset = PenMm(object) / 2, width = horizontal ? object.width : 0,
               height = horizontal ? 0 : object.height;
  return ShapeSvg(object, width, height,
                  QStringLiteral("<line x1=\"%1\" y1=\"%1\" x2=\"%2\" y2=\"%3\" stroke-linecap=\"square\"")
                      .arg(Number(inset), Number(inset + width), Number(inset + height)));
}

QString ObjectHtml(const ReportObject& object, const ReportPictures& pictures, const QImage& device) {
  switch (object.kind) {
    case ReportObjectKind::Text: return object.text.empty() ? QString() : TextDiv(object, device);
    case ReportObjectKind::Picture: return PictureImg(object, pictures);
    case ReportObjectKind::Frame: return FrameSvg(object);
    case ReportObjectKind::Line: return LineSvg(object);
  }
  return {};
}

// The relative position of .page makes it the origin of the absolutely placed objects, and
// border-box keeps a text's padding inside the size given for it. In print the margin around the
// pages goes, since it would push them off their sheets, and the last page asks for no break after
// it, which could add an empty sheet.
const char* StyleSheet =
    "@page{size:letter;margin:0}\n"
    "body{margin:0;background:#808080}\n"
    ".page{position:relative;width:215.9mm;height:279.4mm;margin:5mm auto;background:#fff;overflow:hidden;"
    "break-after:page;color:#000}\n"
    ".page:last-child{break-after:auto}\n"
    ".t,.p,.f{position:absolute;box-sizing:border-box;margin:0}\n"
    ".t{font-family:Arial,'Liberation Sans',Helvetica,sans-serif;white-space:pre;overflow:hidden;"
    "line-height:1.15;padding:0.26mm 0.53mm 0 0.53mm;text-decoration-skip-ink:none}\n"
    ".p{object-fit:contain}\n"
    "@media print{body{background:none}.page{margin:0}}\n";

}  // namespace

QString HtmlEscaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    // One pass over the UTF-16 units, so the & of a reference just written is not escaped again;
    // surrogate pairs pass through unit by unit.
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      case '"': out += QStringLiteral("&quot;"); break;
      case '\'': out += QStringLiteral("&#39;"); break;
      default: out += IsStrayControl(c) ? QChar(QChar::ReplacementCharacter) : c;
    }
  }
  return out;
}

QByteArray HtmlReport(const PreparedReport& report, const ReportPictures& pictures) {
  QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n<title>")
                     .arg(HtmlEscaped(QString::fromStdString(report.properties.language))) +
                 HtmlEscaped(QString::fromStdString(report.properties.title)) + QStringLiteral("</title>\n<style>\n") +
                 QLatin1String(StyleSheet) + QStringLiteral("</style>\n</head>\n<body>\n");
  // One device measures the texts of all pages. It must have the PDF's resolution, as rounding at
  // another could break lines elsewhere.
  const QImage device = ReportPainter::MeasuringDevice(PdfDotsPerInch);
  for (const PreparedPage& page : report.pages) {
    html += QStringLiteral("<div class=\"page\">\n");
    for (const ReportObject& object : page.objects)
      if (object.visible) html += ObjectHtml(object, pictures, device);
    html += QStringLiteral("</div>\n");
  }
  return (html + QStringLiteral("</body>\n</html>\n")).toUtf8();
}

}  // namespace fvx
