#include "render/export/RtfReportWriter.h"

#include <QBuffer>
#include <QImage>
#include <cmath>

#include "core/report/PreparedReport.h"
#include "render/ReportPainter.h"
#include "render/ReportPictures.h"
#include "render/export/ControlCharacters.h"

namespace fvx {
namespace {

// Word processors measure text a little differently; an auto-width frame gets room to spare on
// the side its alignment leaves free.
constexpr double AutoWidthSlackTwips = 567 * 0.8;

QByteArray Number(double twips) { return QByteArray::number(qRound(twips)); }

QByteArray FramePosition(const QRectF& box) {
  return "\\pard\\plain\\phpg\\pvpg\\posx" + Number(box.left()) + "\\posy" + Number(box.top()) + "\\absw" +
         Number(box.width()) + "\\absh-" + Number(box.height()) + "\\f0";
}

QByteArray AlignmentControl(TextAlign align) {
  switch (align) {
    case TextAlign::Right: return "\\qr";
    case TextAlign::Center: return "\\qc";
    case TextAlign::Left: break;
  }
  return "\\ql";
}

QByteArray TextFrame(const ReportObject& object, const QImage& device) {
  ReportPainter::TextLayout layout = ReportPainter::LayOutText(object, device);
  QRectF box = layout.box;
  if (object.autoWidth) {
    if (object.align == TextAlign::Right)
      box.setLeft(std::max(0.0, box.left() - AutoWidthSlackTwips));
    else
      box.setRight(box.right() + AutoWidthSlackTwips);
  }
  QByteArray font = "\\fs" + QByteArray::number(qRound(object.font.sizePt * 2));
  if (object.font.bold) font += "\\b";
  if (object.font.underline) font += "\\ul";
  return "{" + FramePosition(box) + AlignmentControl(object.align) + font + " " +
         RtfEscaped(QString::fromStdString(object.text)) + "\\par}\n";
}

QByteArray PictureFrame(const ReportObject& object, const ReportPictures& pictures, const QImage& device) {
  QRectF box = ReportPainter::DeviceRect(object, device);
  // 150 dots per inch of the box: sharp on paper, small in the file.
  QSize pixels(qRound(object.width / 25.4 * 150), qRound(object.height / 25.4 * 150));
  QImage image = pictures.Raster(object, pixels);
  if (image.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  QRectF fitted = ReportPictures::Fitted(QSizeF(image.size()), box);
  return "{" + FramePosition(box) + "\\qc{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
         QByteArray::number(image.height()) + "\\picwgoal" + Number(fitted.width()) + "\\pichgoal" +
         Number(fitted.height()) + "\n" + png.toHex() + "}\\par}\n";
}

// A drawing shape's colour: one number, blue in the high byte, red in the low one.
QByteArray ShapeColour(const Colour& colour) {
  return QByteArray::number(colour.blue * 65536 + colour.green * 256 + colour.red);
}

QByteArray ShapeProperty(const char* name, const QByteArray& value) {
  return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
}

// A frame or line of the layout as a drawing shape placed on the page, behind the texts. Lines
// are as wide as the layout's points, in English Metric Units (12,700 to the point).
QByteArray Shape(const ReportObject& object, const QImage& device, int order) {
  const QRectF box = ReportPainter::DeviceRect(object, device);
  const bool frame = object.kind == ReportObjectKind::Frame;
  QByteArray properties = ShapeProperty("shapeType", frame ? "1" : "20") + ShapeProperty("posrelh", "1") +
                          ShapeProperty("posrelv", "1") + ShapeProperty("lineColor", ShapeColour(object.lineColour)) +
                          ShapeProperty("lineWidth", QByteArray::number(qRound(object.lineWidthPt * 12700))) +
                          ShapeProperty("fFilled", frame && object.filled ? "1" : "0");
  if (frame && object.filled) properties += ShapeProperty("fillColor", ShapeColour(object.fillColour));
  return "{\\shp{\\*\\shpinst\\shpleft" + Number(box.left()) + "\\shptop" + Number(box.top()) + "\\shpright" +
         Number(box.right()) + "\\shpbottom" + Number(box.bottom()) +
         "\\shpfhdr0\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt1\\shpz" + QByteArray::number(order) + properties +
         "}}\n";
}

}  // namespace

QByteArray RtfEscaped(const QString& text) {
  QByteArray out;
  QString normalised = text;
  normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (QChar c : normalised) {  // UTF-16 units: a letter beyond the BMP becomes its two surrogates
    ushort unit = c.unicode();
    if (IsStrayControl(c)) continue;
    if (unit == '\\' || unit == '{' || unit == '}')
      out += '\\' + QByteArray(1, char(unit));
    else if (unit == '\n')
      out += "\\line ";
    else if (unit == '\t')
      out += "\\tab ";
    else if (unit >= 0x20 && unit < 0x80)
      out += char(unit);
    else if (unit >= 0x80)
      out += "\\u" + QByteArray::number(static_cast<short>(unit)) + "?";
  }
  return out;
}

QByteArray RtfReport(const PreparedReport& report, const ReportPictures& pictures) {
  // A device of 1440 dots per inch measures the layout directly in twips.
  const QImage device = ReportPainter::MeasuringDevice(1440);
  const int margin = qRound(report_page::MarginMm * 1440 / 25.4);
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
      "{\\info{\\author  }{\\doccomm " +
      RtfEscaped(QString::fromStdString(report.description)) +
      "}}\n"
      "\\paperw12240\\paperh15840\\margl" +
      QByteArray::number(margin) + "\\margr" + QByteArray::number(margin) + "\\margt" + QByteArray::number(margin) +
      "\\margb" + QByteArray::number(margin) + "\\viewkind1\n";
  int shapes = 0;
  for (std::size_t page = 0; page < report.pages.size(); ++page) {
    // A section break rather than a page break: word processors then keep the next page's
    // frames where they belong instead of pushing them down.
    if (page > 0) rtf += "\\pard\\plain\\par\\sect\\sectd\\sbkpage\n";
    for (const ReportObject& object : report.pages[page].objects) {
      if (!object.visible) continue;
      if (object.kind == ReportObjectKind::Text && !object.text.empty()) rtf += TextFrame(object, device);
      if (object.kind == ReportObjectKind::Picture) rtf += PictureFrame(object, pictures, device);
      if (object.kind == ReportObjectKind::Frame || object.kind == ReportObjectKind::Line)
        rtf += Shape(object, device, shapes++);
    }
  }
  return rtf + "\\pard\\plain\\par}\n";
}

}  // namespace fvx
