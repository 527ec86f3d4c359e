#pragma once
// The plant summary as a CSV file: UTF-8, a header row, one line per project in the order of
// the summary, then one line per total of money and one per total of motor power. Figures are
// plain numbers (money for ranking a drive rounded as the window shows it), texts as shown.
#include <iosfwd>

namespace fvx {

class PlantSummary;

void WritePlantSummaryCsv(const PlantSummary& summary, std::ostream& out);

}  // namespace fvx
