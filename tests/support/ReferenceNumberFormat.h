#pragma once
// The number formatting and reading of core/format as they stood before they were rewritten to
// work in place, kept unchanged under this namespace: the tests hold the program's own functions to
// these texts and values byte for byte, and the benchmarks compare their speed.
#include <optional>
#include <string>
#include <string_view>

#include "core/format/NumberFormat.h"

namespace fvx::test::reference {

std::string FormatGrouped(const Separators& separators, int decimals, double value);
std::string FormatGroupedReal(const Separators& separators, int decimals, float value);
std::string FormatFileValue(int decimals, int width, double value);
std::string PadRight(std::string_view text, int width);
std::string FormatPlain(int decimals, double value);
double ParseLocalNumber(const Separators& separators, std::string_view text);
float ParseLocalSingle(const Separators& separators, std::string_view text);
int ParseLocalInteger(const Separators& separators, std::string_view text);
int LeadingInteger(std::string_view text);
bool ReadPlainNumber(std::string_view text, double& value);
std::optional<double> ShortDecimal(std::string_view text);

}  // namespace fvx::test::reference
