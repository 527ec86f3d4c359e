/*
 * Words the progress of a run from the rows taken so far and the number of projects found.
 */
#include "core/summary/SummaryProgress.h"

#include <algorithm>

#include "core/summary/PlantSummaryTexts.h"

namespace fvx {

std::string SummaryProgress(const std::vector<SummaryRow>& rows, std::size_t found, const Separators& separators) {
  const auto count = [&](std::size_t n) { return FormatGrouped(separators, 0, static_cast<double>(n)); };
  const auto estimated = static_cast<std::size_t>(
      std::count_if(rows.begin(), rows.end(), [](const SummaryRow& row) { return Estimated(row.status); }));
  const TextTable& texts = PlantSummaryTexts();
  std::string text = count(estimated) + " / " + count(found) + " " + texts.Text(summary_text::Estimated);
  // Counted from the rows taken, not from the projects found: 51 rows with 49 estimated, of 60
  // found, read "49 / 60" and 2 not estimated.
  if (estimated < rows.size())
    text += ", " + count(rows.size() - estimated) + " " + texts.Text(summary_text::NotEstimated);
  return text;
}

}  // namespace fvx
