#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/summary/InShares.h"

namespace fvx {
namespace {

// However many shares the machine's cores make of them, and whether they pair up evenly, the
// items come out as one sort of them all gives them.
TEST(InSharesTest, SortsAsOneSortDoes) {
  std::mt19937 random(7);
  for (std::size_t count : {0u, 1u, 4095u, 3 * 4096u + 7, 100003u}) {
    SCOPED_TRACE(count);
    std::vector<std::string> items(count);
    for (std::string& item : items) item = "hall" + std::to_string(random() % 500) + "/p" + std::to_string(random());
    std::vector<std::string> expected = items;
    std::sort(expected.begin(), expected.end());
    SortInShares(items, 4096);
    EXPECT_EQ(items, expected);
  }
}

}  // namespace
}  // namespace fvx
