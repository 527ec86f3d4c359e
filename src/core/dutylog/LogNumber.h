#pragma once
// A number as a plant's log writes it: an optional sign, digits and one decimal mark, a point or
// a comma as the log uses; no thousands separators, which a log does not write and which would
// make "1,5" mean fifteen.
#include <optional>
#include <string_view>

namespace fvx {

std::optional<double> ReadLogNumber(std::string_view text, char decimal);

}  // namespace fvx
