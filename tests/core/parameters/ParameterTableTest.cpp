#include <gtest/gtest.h>

#include <vector>

#include "core/parameters/ParameterTable.h"

namespace fvx {
namespace {

ParameterEntry Entry(int number, int listNumber) {
  ParameterEntry entry;
  entry.number = static_cast<std::uint16_t>(number);
  entry.listNumber = static_cast<std::uint16_t>(listNumber);
  return entry;
}

std::vector<int> NumbersWithList(ParameterTable& table, int listNumber) {
  std::vector<int> numbers;
  table.ForEachWithListNumber(listNumber, [&](ParameterEntry& e) { numbers.push_back(e.number); });
  return numbers;
}

// Every entry of a list number, in slot order, across the words of the index; an entry put
// again under another list number leaves the old one; numbers past the index are still found.
TEST(ParameterTableTest, FindsTheEntriesOfAListNumber) {
  ParameterTable table;
  for (const auto& [number, list] : {std::pair{7, 7}, {300, 7}, {65, 7}, {64, 12}, {1, 12}, {150, 150}, {2, 3}}) {
    ASSERT_TRUE(table.Put(Entry(number, list)));
  }
  ASSERT_TRUE(table.Put(Entry(2, 12)));
  ASSERT_FALSE(table.Put(Entry(301, 12)));
  const struct {
    int list;
    std::vector<int> numbers;
  } cases[] = {{7, {7, 65, 300}}, {12, {1, 2, 64}}, {3, {}}, {150, {150}}, {99, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(NumbersWithList(table, c.list), c.numbers);
  }
  const ParameterTable copy = table;  // the index goes with a copy
  ParameterTable again = copy;
  EXPECT_EQ(NumbersWithList(again, 7), (std::vector<int>{7, 65, 300}));
}

}  // namespace
}  // namespace fvx
