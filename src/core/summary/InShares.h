#pragma once
// Work over many items split into one share per core, for work whose items need no order.
#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace fvx {

// Runs `work(begin, end)` over shares of [0, count) on up to as many threads as the machine has
// cores, each share of at least `least` items; a small count stays on the calling thread.
template <typename Work>
void InShares(std::size_t count, std::size_t least, const Work& work) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t shares = std::clamp<std::size_t>(count / std::max<std::size_t>(least, 1), 1, cores);
  std::vector<std::thread> threads;
  for (std::size_t share = 1; share < shares; ++share) {
    threads.emplace_back([&, share] { work(count * share / shares, count * (share + 1) / shares); });
  }
  work(0, count / shares);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace fvx
