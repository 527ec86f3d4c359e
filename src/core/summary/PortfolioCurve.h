#pragma once
// The plant's projects as a portfolio: taken in the order they pay back, soonest first, the net
// investment of those taken so far against the yearly saving they buy, one curve per currency.
// Where the curve flattens, each further unit of money buys less saving.
#include <cstddef>
#include <string>
#include <vector>

#include "core/analysis/Chart.h"
#include "core/format/NumberFormat.h"

namespace fvx {

class PlantSummary;

struct PortfolioStep {
  std::size_t row = 0;    // the summary's row of the project taken at this step
  double investment = 0;  // the net investments of the projects taken so far, summed
  double saving = 0;      // their best yearly savings, summed
};

struct PortfolioCurve {
  std::string currency;
  std::vector<PortfolioStep> steps;
  int neverPaysBack = 0;  // projects left out: they buy no saving
};

// Of the estimated projects the filter shows, in the order each currency first appears. Those
// that pay back immediately come first, the largest saving first among them; then by the years,
// equal years the largest saving first; equal both, in the order of the rows. A project that
// never pays back is left out and counted; one without a saving, left out.
std::vector<PortfolioCurve> PortfolioCurvesOf(const PlantSummary& summary);

// The curve as the chart painter draws it: a line from (0, 0) through every step.
Chart PortfolioChartOf(const PortfolioCurve& curve, const Separators& separators);

}  // namespace fvx
