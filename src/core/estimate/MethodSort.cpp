/*
 * Sorts in place by value, with one selection sort serving both directions.
 */
#include "core/estimate/MethodSort.h"

#include <functional>
#include <utility>

namespace fvx {
namespace {

template <typename Before>
void SelectionSort(std::span<MethodEntry> entries, Before before) {
  // Writing `i + 1 < size` keeps an empty span from wrapping below 0. Values 2a, 2b, 1c ascend to
  // 1c, 2b, 2a: the first swap carries 2a past 2b.
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    std::size_t chosen = i;
    for (std::size_t k = i + 1; k < entries.size(); ++k) {
      if (before(entries[k].value, entries[chosen].value)) chosen = k;
    }
    std::swap(entries[i], entries[chosen]);
  }
}

}  // namespace

void SortAscending(std::span<MethodEntry> entries) { SelectionSort(entries, std::less<double>{}); }
void SortDescending(std::span<MethodEntry> entries) { SelectionSort(entries, std::greater<double>{}); }

}  // namespace fvx
