/*
 * Shares out 100 points by weight: one pass gives each its whole points and notes the remainder, a
 * sort ranks the remainders, and a last loop hands out what is left.
 */
#include "core/dutylog/LargestRemainder.h"

#include <algorithm>
#include <numeric>

namespace fvx {

std::array<int, 10> LargestRemainderPercent(const std::array<std::int64_t, 10>& weights) {
  // Exact in integers: share k is 100 w_k / total, its remainder (100 w_k) mod total.
  const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
  std::array<int, 10> percent{};
  std::array<std::int64_t, 10> remainder{};
  int given = 0;
  for (std::size_t k = 0; k < weights.size(); ++k) {
    // Widened to 128 bits because a hundredfold weight may not fit in 64.
    const auto hundredfold = static_cast<__int128>(weights[k]) * 100;
    percent[k] = static_cast<int>(hundredfold / total);
    remainder[k] = static_cast<std::int64_t>(hundredfold % total);
    given += percent[k];
  }
  std::array<std::size_t, 10> order{};
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort keeps the earlier share first on a tie.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainder[a] > remainder[b]; });
  // Three equal weights and seven zeros get 33 each, and the first takes the point left: 34, 33,
  // 33. Fewer than ten points can be left, so i stays within order.
  for (std::size_t i = 0; given < 100; ++i, ++given) ++percent[order[i]];
  return percent;
}

}  // namespace fvx
