#pragma once
// Fields of a CSV file as RFC 4180 has them, that spreadsheets open safely: a text that a
// spreadsheet would run as a formula is made inert with a leading apostrophe.
#include <string>
#include <string_view>

namespace fvx {

std::string CsvText(std::string_view text);
// The shortest form that reads back as the same number, with "." and no grouping or exponent.
std::string CsvNumber(double value);

}  // namespace fvx
