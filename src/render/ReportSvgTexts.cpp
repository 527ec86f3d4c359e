#include "render/ReportSvgTexts.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <tuple>
#include <utility>

#include "render/InstalledFamilies.h"

namespace fvx {
namespace {

// The transform of an element: matrix(a,b,c,d,e,f) or none; empty when it has another form.
std::optional<QTransform> OwnTransform(const QXmlStreamAttributes& attributes) {
  if (!attributes.hasAttribute(QLatin1String("transform"))) return QTransform();
  QStringView value = QStringView(attributes.value(QLatin1String("transform"))).trimmed();
  if (!value.startsWith(QLatin1String("matrix(")) || !value.endsWith(QLatin1Char(')'))) return std::nullopt;
  double m[6];
  int count = 0;
  for (QStringView number : value.mid(7, value.size() - 8).split(QLatin1Char(','))) {
    bool ok = false;
    if (count < 6) m[count] = number.trimmed().toDouble(&ok);
    if (!ok || ++count > 6) return std::nullopt;
  }
  if (count != 6) return std::nullopt;
  return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Every pixel size of a font is a font engine of its own (a face set up, a shaping plan made),
// while its outlines are the same at every size: the texts are drawn at one size and scaled to
// theirs. It is the report's 10-point text on its 600 dpi PDF page, which the banner then shares.
constexpr int DrawnPixels = 83;

// Font attributes are inherited from the enclosing groups, as in SVG.
struct Inherited {
  std::optional<QTransform> transform;  // empty below a transform this does not read
  QXmlStreamAttributes attributes;
};

std::optional<QTransform> Combined(const std::optional<QTransform>& own, const std::vector<Inherited>& stack) {
  std::optional<QTransform> parent = stack.empty() ? QTransform() : stack.back().transform;
  if (!own || !parent) return std::nullopt;
  return *own * *parent;
}

QString Attribute(const std::vector<Inherited>& stack, const QXmlStreamAttributes& own, const char* name,
                  const char* fallback) {
  if (own.hasAttribute(QLatin1String(name))) return own.value(QLatin1String(name)).toString();
  for (auto level = stack.rbegin(); level != stack.rend(); ++level)
    if (level->attributes.hasAttribute(QLatin1String(name)))
      return level->attributes.value(QLatin1String(name)).toString();
  return QLatin1String(fallback);
}

// The font of a text at DrawnPixels, and its own size in pixels.
std::pair<QFont, int> FontOf(const std::vector<Inherited>& stack, const QXmlStreamAttributes& own) {
  QFont font;
  QStringList families;
  for (const QString& family : Attribute(stack, own, "font-family", "Arial").split(QLatin1Char(',')))
    families << family.trimmed().remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
  // Named once each, the families are the report's own list, which finds the report's font engines.
  families << QStringLiteral("Liberation Sans");
  families.removeDuplicates();
  font.setFamilies(InstalledFamilies(families));
  font.setPixelSize(DrawnPixels);
  QString weight = Attribute(stack, own, "font-weight", "400");
  font.setWeight(weight == QLatin1String("bold") ? QFont::Bold : QFont::Weight(std::clamp(weight.toInt(), 100, 900)));
  font.setItalic(Attribute(stack, own, "font-style", "normal") == QLatin1String("italic"));
  return {font, std::max(1, qRound(Attribute(stack, own, "font-size", "12").toDouble()))};
}

}  // namespace

ReportSvgTexts::ReportSvgTexts(const QByteArray& svg) {
  if (!Split(svg)) {
    graphics_ = svg;
    texts_.clear();
  }
}

// The texts are cut out of the document as it stands, which keeps everything else byte for byte.
bool ReportSvgTexts::Split(const QByteArray& svg) {
  const QString document = QString::fromUtf8(svg);
  QXmlStreamReader reader(document);
  std::vector<Inherited> stack;
  QString graphics;
  qint64 kept = 0;  // where the part of the document not yet copied starts
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
      // The reader stands at the end of the start tag; no "<" can occur inside a tag.
      const qint64 tokenStart = document.lastIndexOf(QLatin1Char('<'), reader.characterOffset() - 1);
      const QXmlStreamAttributes own = reader.attributes();
      std::optional<QTransform> transform = Combined(OwnTransform(own), stack);
      if (!transform) return false;
      Text text;
      int pixels = 0;
      std::tie(text.font, pixels) = FontOf(stack, own);
      const double scale = double(pixels) / DrawnPixels;
      text.transform = QTransform::fromScale(scale, scale) *
                       QTransform::fromTranslate(own.value(QLatin1String("x")).toDouble(),
                                                 own.value(QLatin1String("y")).toDouble()) *
                       *transform;
      text.colour = QColor(Attribute(stack, own, "fill", "#000000"));
      text.colour.setAlphaF(Attribute(stack, own, "fill-opacity", "1").toDouble());
      text.text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
      if (reader.hasError() || Attribute(stack, own, "text-anchor", "start") != QLatin1String("start")) return false;
      texts_.push_back(std::move(text));
      graphics += QStringView(document).mid(kept, tokenStart - kept);
      kept = reader.characterOffset();
    } else if (reader.isStartElement()) {
      stack.push_back({Combined(OwnTransform(reader.attributes()), stack), reader.attributes()});
    } else if (reader.isEndElement() && !stack.empty()) {
      stack.pop_back();
    }
  }
  if (reader.hasError()) return false;
  graphics += QStringView(document).mid(kept);
  graphics_ = graphics.toUtf8();
  return true;
}

void ReportSvgTexts::Draw(QPainter& painter, const QTransform& toPainter) const {
  for (const Text& text : texts_) {
    painter.save();
    painter.setWorldTransform(text.transform * toPainter, true);
    painter.setFont(text.font);
    painter.setPen(text.colour);
    painter.drawText(QPointF(0, 0), text.text);
    painter.restore();
  }
}

}  // namespace fvx
