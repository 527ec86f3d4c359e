/*
 * Builds running totals of investment and saving per currency from the summary's rows, and turns
 * one such curve into a chart. Rows are first filtered and gathered by currency, then sorted and
 * summed; the chart plots the steps as they stand, so it relies on them being cumulative already.
 */
#include "core/summary/PortfolioCurve.h"

#include <algorithm>
#include <optional>

#include "core/summary/PlantSummary.h"

namespace fvx {
namespace {

struct Candidate {
  std::size_t row;
  Payback payback;
  double saving;
};

// Saving decides only when neither payback is sooner: of two projects at 2 years saving 500 and
// 900, the 900 goes first. Full equals yield false, as stable_sort requires, and keep their row
// order.
bool TakenBefore(const Candidate& a, const Candidate& b) {
  if (PaysBackSooner(a.payback, b.payback)) return true;
  if (PaysBackSooner(b.payback, a.payback)) return false;
  return a.saving > b.saving;
}

std::string Counted(const Separators& separators, int count, const char* one, const char* many) {
  return FormatGrouped(separators, 0, count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::vector<PortfolioCurve> PortfolioCurvesOf(const PlantSummary& summary) {
  std::vector<PortfolioCurve> curves;
  // Entry i holds the candidates of curves[i], so both lists must grow together.
  std::vector<std::vector<Candidate>> taken;
  const std::vector<SummaryRow>& rows = summary.Rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const SummaryRow& row = rows[r];
    if (!Estimated(row.status) || !summary.Shown(row)) continue;
    const std::optional<Payback> payback = BestPayback(row);
    // Rows dropped here never start a curve. One that never pays back does, so a curve can have a
    // count of such projects and no steps.
    if (!payback || !row.bestSaving || payback->kind == PaybackKind::None) continue;
    const std::string& currency = summary.Label(row.currency);
    auto curve = std::find_if(curves.begin(), curves.end(), [&](const auto& c) { return c.currency == currency; });
    if (curve == curves.end()) {
      curve = curves.insert(curves.end(), PortfolioCurve{currency, {}, 0});
      taken.emplace_back();
    }
    if (payback->kind == PaybackKind::Never) {
      ++curve->neverPaysBack;
    } else {
      taken[curve - curves.begin()].push_back({r, *payback, *row.bestSaving});
    }
  }
  for (std::size_t c = 0; c < curves.size(); ++c) {
    std::stable_sort(taken[c].begin(), taken[c].end(), TakenBefore);
    // The running sum starts afresh for each currency, and each step stores a copy of it:
    // investments of 100 and 300 with savings of 80 and 120 give the steps (100, 80) and (400,
    // 200).
    PortfolioStep sum;
    curves[c].steps.reserve(taken[c].size());
    for (const Candidate& project : taken[c]) {
      sum.row = project.row;
      sum.investment += rows[project.row].netInvestment;
      sum.saving += project.saving;
      curves[c].steps.push_back(sum);
    }
  }
  return curves;
}

Chart PortfolioChartOf(const PortfolioCurve& curve, const Separators& separators) {
  Chart chart;
  chart.name = "Portfolio";
  chart.kind = SeriesKind::FastLine;
  // The legend also keeps the plot clear of the right edge, where the last axis number stands.
  chart.legendVisible = true;
  chart.title = {"Yearly saving bought by the net investment (" + curve.currency + ")",
                 "Projects in the order they pay back: " +
                     Counted(separators, static_cast<int>(curve.steps.size()), "project", "projects")};
  if (curve.neverPaysBack > 0) {
    // Extends the last title line, so the project count has to stay last in the title.
    chart.title.back() +=
        "; " + Counted(separators, curve.neverPaysBack, "project", "projects") + " that never pay back left out";
  }
  chart.bottomAxisTitle = "Net investment, summed " + curve.currency;
  chart.leftAxisTitle = "Yearly saving, summed " + curve.currency;
  ChartSeries line;
  line.name = "PortfolioLine";
  line.title = "Soonest payback first";
  line.colour = colours::Blue;
  line.lineWidth = 2;
  line.points.reserve(curve.steps.size() + 1);
  // The origin comes first, so a curve without steps still has one point.
  line.points.push_back({0, 0});
  for (const PortfolioStep& step : curve.steps) line.points.push_back({step.investment, step.saving});
  chart.series.push_back(std::move(line));
  return chart;
}

}  // namespace fvx
