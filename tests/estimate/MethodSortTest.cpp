/*
 * Sorts small tables of values and compares the method numbers that come out with the expected
 * order, so that the place of equal values is held as firmly as that of unequal ones.
 */
#include "core/estimate/MethodSort.h"

#include <gtest/gtest.h>

#include <vector>

namespace fvx {
namespace {

std::vector<int> Methods(const std::vector<MethodEntry>& entries) {
  std::vector<int> methods;
  for (const MethodEntry& entry : entries) methods.push_back(entry.method);
  return methods;
}

TEST(MethodSort, EqualValuesFollowTheSelectionSwaps) {
  struct Case {
    const char* name;
    std::vector<MethodEntry> entries;
    bool descending;
    std::vector<int> order;
  };
  // In the first row 700 trades places with the first 500, which gives 3, 2, 1, and the equal pair
  // then stays as it is; a stable sort would give 3, 1, 2.
  const std::vector<Case> cases{
      {"descending, the first swap carries 1 behind 2", {{500, 1}, {500, 2}, {700, 3}}, true, {3, 2, 1}},
      {"ascending, the first swap carries 1 behind 2", {{700, 1}, {700, 2}, {500, 3}}, false, {3, 2, 1}},
      {"ascending, plain", {{103142, 1}, {22736, 2}, {75040, 3}, {56162, 4}}, false, {2, 4, 3, 1}},
      {"descending, negative last", {{-692, 4}, {80406, 1}, {33426, 3}, {52304, 2}}, true, {1, 2, 3, 4}},
      {"one entry", {{5, 1}}, true, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<MethodEntry> entries = c.entries;
    if (c.descending)
      SortDescending(entries);
    else
      SortAscending(entries);
    EXPECT_EQ(Methods(entries), c.order);
  }
}

}  // namespace
}  // namespace fvx
