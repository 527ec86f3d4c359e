#pragma once
// Most numbers the program reads (settings, project fields, shown texts) are a few digits with a
// point. Such a text is read here without the general conversion, to the same double.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fvx {

// The value of a whole text of the form "-ddd.ddd" (sign and fraction optional) with at most 15
// digits; nullopt for any other text, which the general conversion must read.
std::optional<double> ShortDecimal(std::string_view text);

// The value of the decimal `digits`, the last `fractionDigits` of them after the point, as
// ShortDecimal gives it; for at most 15 digits.
double ShortDecimalValue(std::uint64_t digits, std::size_t fractionDigits, bool negative);

}  // namespace fvx
