#pragma once
// Work over many items split into one share per core, for work whose items need no order.
#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace fvx {

// How many shares `count` items make, each of at least `least` items, one per core at most.
inline std::size_t SharesOf(std::size_t count, std::size_t least) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<std::size_t>(count / std::max<std::size_t>(least, 1), 1, cores);
}

// Runs `work(begin, end)` over the shares of [0, count) side by side, the first on the calling
// thread; a small count stays on it alone.
template <typename Work>
void InShares(std::size_t count, std::size_t least, const Work& work) {
  const std::size_t shares = SharesOf(count, least);
  std::vector<std::thread> threads;
  for (std::size_t share = 1; share < shares; ++share) {
    threads.emplace_back([&, share] { work(count * share / shares, count * (share + 1) / shares); });
  }
  work(0, count / shares);
  for (std::thread& thread : threads) thread.join();
}

// Sorts `items` a share on each core, then merges the sorted shares pairwise, the merges of each
// round side by side.
template <typename T>
void SortInShares(std::vector<T>& items, std::size_t least) {
  const std::size_t count = items.size(), shares = SharesOf(count, least);
  const auto at = [&](std::size_t share) {
    return items.begin() + static_cast<std::ptrdiff_t>(count * share / shares);
  };
  InShares(count, least, [&](std::size_t begin, std::size_t end) {
    std::sort(items.begin() + static_cast<std::ptrdiff_t>(begin), items.begin() + static_cast<std::ptrdiff_t>(end));
  });
  for (std::size_t width = 1; width < shares; width *= 2) {
    InShares((shares + 2 * width - 1) / (2 * width), 1, [&](std::size_t first, std::size_t last) {
      for (std::size_t pair = first; pair < last; ++pair) {
        const std::size_t left = pair * 2 * width, middle = std::min(left + width, shares);
        std::inplace_merge(at(left), at(middle), at(std::min(left + 2 * width, shares)));
      }
    });
  }
}

}  // namespace fvx
