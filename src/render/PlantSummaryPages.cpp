#include "render/PlantSummaryPages.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <memory>
#include <optional>
#include <vector>

#include "core/files/AtomicFile.h"
#include "core/summary/PlantSummary.h"
#include "render/MetafileDecoder.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

// The company logo as the report prints it: a metafile as the vectors it decodes to, any
// other picture as its pixels.
class Logo {
 public:
  explicit Logo(const QString& path) {
    if (const auto kind = MetafileKindOf(path)) {
      svg_ = std::make_unique<QSvgRenderer>(MetafileToSvg(ReadMetafile(path), *kind));
      if (!svg_->isValid()) svg_.reset();
    } else {
      image_ = QImage(path);
    }
  }
  bool isNull() const { return !svg_ && image_.isNull(); }
  // Drawn `height` high from the page's top left corner, in its own proportions.
  void Draw(QPainter& painter, double height) const {
    const QSizeF size = svg_ ? svg_->viewBoxF().size() : QSizeF(image_.size());
    const QRectF box(0, 0, height * size.width() / std::max(1.0, size.height()), height);
    if (svg_) {
      svg_->render(&painter, box);
    } else {
      painter.drawImage(box, image_);
    }
  }

 private:
  std::unique_ptr<QSvgRenderer> svg_;
  QImage image_;
};

struct PrintedColumn {
  SummaryColumn column;
  double weight;  // share of the page width
};

const std::vector<PrintedColumn> kPrinted{
    {{Kind::ProjectName}, 3},  {{Kind::Company}, 2.3},         {{Kind::Application}, 1.4},
    {{Kind::MotorPower}, 1.5}, {{Kind::PowerUnit}, 1.4},       {{Kind::BestMethod}, 2.4},
    {{Kind::BestSaving}, 1.5}, {{Kind::KwhSaved}, 2},          {{Kind::Co2Saved}, 1.3},
    {{Kind::Co2Unit}, 1.2},    {{Kind::NetPresentValue}, 1.5}, {{Kind::InternalRateOfReturn}, 1.2},
    {{Kind::Status}, 2.6},
};

bool IsFigure(Kind kind) {
  return kind == Kind::MotorPower || kind == Kind::BestSaving || kind == Kind::KwhSaved || kind == Kind::Co2Saved ||
         kind == Kind::NetPresentValue || kind == Kind::InternalRateOfReturn;
}

class Pages {
 public:
  Pages(const PlantSummary& summary, const SummaryPageTexts& texts, QPagedPaintDevice& device, QPainter& painter)
      : summary_(summary), texts_(texts), device_(device), painter_(painter), logo_(Q(texts.logoPath)) {
    const QRect page = painter.viewport();
    width_ = page.width();
    height_ = page.height();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    painter.setFont(font);
    line_ = QFontMetricsF(font, &device).height() * 1.5;
    LayOutColumns();
  }

  void Paint() {
    const std::vector<TotalLine> totals = summary_.TotalLines();
    std::vector<const SummaryRow*> shown;
    for (const SummaryRow& row : summary_.Rows()) {
      if (summary_.Shown(row)) shown.push_back(&row);
    }
    const std::size_t lines = shown.size() + totals.size();
    // Below the table's top: the two lines of the headings, the rows, the page number.
    const int perPage = std::max(1, static_cast<int>((height_ - TableTop() - 3 * line_) / line_));
    const int pageCount = std::max<int>(1, static_cast<int>((lines + perPage - 1) / perPage));
    std::size_t line = 0;
    for (int page = 1; page <= pageCount; ++page) {
      if (page > 1) device_.newPage();
      double y = Header(page, pageCount);
      for (int n = 0; n < perPage && line < lines; ++n, ++line, y += line_) {
        const bool total = line >= shown.size();
        Row(y, line_, total, false, [&](const SummaryColumn& c) {
          return total ? summary_.TotalLineCell(totals[line - shown.size()], c) : ProjectCell(*shown[line], c);
        });
      }
    }
  }

 private:
  // Each column at least as wide as the longest word of its heading, which then never needs
  // cutting; the rest of the page is shared by weight among the columns wider than that.
  void LayOutColumns() {
    QFont bold = painter_.font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold, &device_);
    std::vector<double> least;
    for (const auto& c : kPrinted) {
      double word = 0;
      for (const QString& part : Q(summary_.Header(c.column)).split(QLatin1Char(' ')))
        word = std::max(word, metrics.horizontalAdvance(part));
      least.push_back(word + 2 * Gap());
    }
    std::vector<bool> atLeast(kPrinted.size(), false);
    widths_.assign(kPrinted.size(), 0);
    for (bool changed = true; changed;) {
      changed = false;
      double room = width_, weight = 0;
      for (std::size_t c = 0; c < kPrinted.size(); ++c) {
        if (atLeast[c])
          room -= least[c];
        else
          weight += kPrinted[c].weight;
      }
      for (std::size_t c = 0; c < kPrinted.size(); ++c) {
        widths_[c] = atLeast[c] ? least[c] : room * kPrinted[c].weight / weight;
        if (!atLeast[c] && widths_[c] < least[c]) atLeast[c] = changed = true;
      }
    }
  }

  double Gap() const { return line_ / 4; }

  // A project without a name (one that did not load) is named by its file.
  SummaryCell ProjectCell(const SummaryRow& row, const SummaryColumn& column) const {
    SummaryCell cell = summary_.Cell(row, column);
    if (column.kind == Kind::ProjectName && cell.text.empty()) {
      cell.text = summary_.Cell(row, {Kind::Path}).text;
      cell.text = cell.text.substr(cell.text.find_last_of('/') + 1);
    }
    return cell;
  }

  double TableTop() const { return logo_.isNull() ? 3 * line_ : std::max(3 * line_, LogoHeight() + line_); }
  double LogoHeight() const { return height_ / 12.0; }

  double Header(int page, int pageCount) {
    if (!logo_.isNull()) logo_.Draw(painter_, LogoHeight());
    QFont title = painter_.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.6);
    painter_.save();
    painter_.setFont(title);
    painter_.drawText(QRectF(0, 0, width_, 2 * line_), Qt::AlignHCenter | Qt::AlignVCenter, Q(texts_.title));
    painter_.restore();
    painter_.drawText(QRectF(0, 0, width_, line_), Qt::AlignRight | Qt::AlignVCenter, Q(texts_.date));
    painter_.drawText(QRectF(0, height_ - line_, width_, line_), Qt::AlignHCenter | Qt::AlignVCenter,
                      QStringLiteral("Page %1 of %2").arg(page).arg(pageCount));
    if (const auto note = summary_.PartialNote()) {
      painter_.drawText(QRectF(0, line_, width_, line_), Qt::AlignHCenter | Qt::AlignVCenter, Q(*note));
    }
    const double top = TableTop();
    Row(top, 2 * line_, true, true, [&](const SummaryColumn& c) { return SummaryCell{summary_.Header(c), {}}; });
    painter_.drawLine(QPointF(0, top + 2 * line_), QPointF(width_, top + 2 * line_));
    return top + 2 * line_;
  }

  // One line of the table, `height` high. A heading breaks between its words onto the lines of
  // its row; a cell that does not fit ends in "…".
  // A figure is never cut: one wider than its cell is drawn smaller until it fits.
  void Whole(const QRectF& box, Qt::Alignment align, const QString& text) {
    const double width = QFontMetricsF(painter_.font(), &device_).horizontalAdvance(text);
    if (width <= box.width()) {
      painter_.drawText(box, align | Qt::AlignVCenter, text);
      return;
    }
    painter_.save();
    QFont smaller = painter_.font();
    smaller.setPointSizeF(smaller.pointSizeF() * box.width() / width * 0.98);
    painter_.setFont(smaller);
    painter_.drawText(box, align | Qt::AlignVCenter, text);
    painter_.restore();
  }

  template <typename CellOf>
  void Row(double y, double height, bool bold, bool heading, CellOf cellOf) {
    painter_.save();
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
    double x = 0;
    for (std::size_t c = 0; c < kPrinted.size(); ++c) {
      const SummaryCell cell = cellOf(kPrinted[c].column);
      const QRectF box(x + Gap(), y, widths_[c] - 2 * Gap(), height);
      const Qt::Alignment align = IsFigure(kPrinted[c].column.kind) ? Qt::AlignRight : Qt::AlignLeft;
      if (heading) {
        painter_.drawText(box, align | Qt::AlignBottom | Qt::TextWordWrap, Q(cell.text));
      } else if (IsFigure(kPrinted[c].column.kind)) {
        Whole(box, align, Q(cell.text));
      } else {
        const QString text =
            painter_.fontMetrics().elidedText(Q(cell.text), Qt::ElideRight, static_cast<int>(box.width()));
        painter_.drawText(box, align | Qt::AlignVCenter, text);
      }
      x += widths_[c];
    }
    painter_.restore();
  }

  const PlantSummary& summary_;
  const SummaryPageTexts& texts_;
  QPagedPaintDevice& device_;
  QPainter& painter_;
  Logo logo_;
  double width_ = 0, height_ = 0, line_ = 0;
  std::vector<double> widths_;
};

}  // namespace

bool PaintPlantSummary(const PlantSummary& summary, const SummaryPageTexts& texts, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  Pages(summary, texts, device, painter).Paint();
  return painter.end();
}

bool SavePlantSummaryPdf(const PlantSummary& summary, const SummaryPageTexts& texts, const std::string& path) {
  // Painted in memory, then written beside the old file and renamed over it, so a failed save
  // leaves the old one whole, as a project's save does.
  QByteArray pdf;
  QBuffer file(&pdf);
  file.open(QIODevice::WriteOnly);
  QPdfWriter writer(&file);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                   QPageLayout::Millimeter));
  writer.setResolution(300);
  writer.setTitle(Q(texts.title));
  if (!PaintPlantSummary(summary, texts, writer)) return false;
  file.close();
  return ReplaceFileContents(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))) == 0;
}

}  // namespace fvx
