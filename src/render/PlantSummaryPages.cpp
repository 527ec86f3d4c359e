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
#include "core/summary/PortfolioCurve.h"
#include "core/summary/SummaryPagePlan.h"
#include "render/ChartPainter.h"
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
    if (path.isEmpty()) return;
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

  // False when stopped before the last page.
  bool Paint(const SummaryPaper& paper) {
    const std::vector<PortfolioCurve> curves = PortfolioCurvesOf(summary_);
    // Below the table's top: the section's heading, the two lines of the headings, the rows, the
    // page number.
    const auto perPage = static_cast<std::size_t>(std::max(1.0, (height_ - TableTop() - 4 * line_) / line_));
    const std::vector<PlannedPage> pages = PlanSummaryPages(summary_, {perPage, paper.allRows, curves.size()});
    const int pageCount = static_cast<int>(pages.size());
    for (int page = 0; page < pageCount; ++page) {
      if (paper.progress && !paper.progress(page, pageCount)) return false;
      if (page > 0) device_.newPage();
      const PlannedPage& planned = pages[page];
      double y = Header(page + 1, pageCount, planned.heading);
      if (planned.kind == SummaryPageKind::Portfolio) {
        const QRectF box(0, y, width_, height_ - line_ - y);
        ChartPainter(texts_.separators)
            .Paint(painter_, box, PortfolioChartOf(curves[planned.curve], texts_.separators));
        continue;
      }
      y = TableHeadings(y);
      for (std::size_t row : planned.rows) {
        Row(y, line_, false, false, [&](const SummaryColumn& c) { return ProjectCell(summary_.Rows()[row], c); });
        y += line_;
      }
      for (const TotalLine& total : planned.totals) {
        Row(y, line_, true, false, [&](const SummaryColumn& c) { return TotalCell(total, c); });
        y += line_;
      }
    }
    if (paper.progress) paper.progress(pageCount, pageCount);
    return true;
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

  // The paper has no path column: a line of totals says what it totals beside its count.
  SummaryCell TotalCell(const TotalLine& line, const SummaryColumn& column) const {
    SummaryCell cell = summary_.TotalLineCell(line, column);
    if (column.kind == Kind::ProjectName)
      cell.text = summary_.TotalLineCell(line, {Kind::Path}).text + " (" + cell.text + ")";
    return cell;
  }

  double TableTop() const { return logo_.isNull() ? 3 * line_ : std::max(3 * line_, LogoHeight() + line_); }
  double LogoHeight() const { return height_ / 12.0; }

  // The parts every page shows; returns where the page's own content starts.
  double Header(int page, int pageCount, const std::string& section) {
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
    painter_.save();
    QFont bold = painter_.font();
    bold.setBold(true);
    painter_.setFont(bold);
    painter_.drawText(QRectF(0, top, width_, line_), Qt::AlignLeft | Qt::AlignVCenter, Q(section));
    painter_.restore();
    return top + line_;
  }

  double TableHeadings(double top) {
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

  // A text runs on into the empty cells after it (a line of totals names itself across the
  // columns it leaves empty) and ends in "…" where it still does not fit.
  template <typename CellOf>
  void Row(double y, double height, bool bold, bool heading, CellOf cellOf) {
    painter_.save();
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
    std::vector<SummaryCell> cells;
    for (const PrintedColumn& printed : kPrinted) cells.push_back(cellOf(printed.column));
    double x = 0;
    for (std::size_t c = 0; c < kPrinted.size(); x += widths_[c], ++c) {
      const bool figure = IsFigure(kPrinted[c].column.kind);
      double width = widths_[c];
      for (std::size_t next = c + 1; !heading && !figure && next < cells.size() && cells[next].text.empty(); ++next)
        width += widths_[next];
      const QRectF box(x + Gap(), y, width - 2 * Gap(), height);
      const Qt::Alignment align = figure ? Qt::AlignRight : Qt::AlignLeft;
      const QString text = Q(cells[c].text);
      if (heading) {
        painter_.drawText(box, align | Qt::AlignBottom | Qt::TextWordWrap, text);
      } else if (figure) {
        Whole(box, align, text);
      } else {
        const QString shown = painter_.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(box.width()));
        painter_.drawText(box, align | Qt::AlignVCenter, shown);
      }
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

bool PaintPlantSummary(const PlantSummary& summary, const SummaryPageTexts& texts, QPagedPaintDevice& device,
                       const SummaryPaper& paper) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const bool whole = Pages(summary, texts, device, painter).Paint(paper);
  return painter.end() && whole;
}

bool SavePlantSummaryPdf(const PlantSummary& summary, const SummaryPageTexts& texts, const std::string& path,
                         const SummaryPaper& paper) {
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
  if (!PaintPlantSummary(summary, texts, writer, paper)) return false;
  file.close();
  return ReplaceFileContents(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))) == 0;
}

}  // namespace fvx
