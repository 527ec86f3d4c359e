#pragma once
// Whole percentages that total exactly 100: each share is rounded down, and the points left go,
// one each, to the shares that lost most in rounding (the earlier one on a tie).
#include <array>
#include <cstdint>

namespace fvx {

// `weights` must not all be 0.
std::array<int, 10> LargestRemainderPercent(const std::array<std::int64_t, 10>& weights);

}  // namespace fvx
