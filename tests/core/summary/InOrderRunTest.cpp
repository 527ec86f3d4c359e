#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/summary/InOrderRun.h"

namespace fvx {
namespace {

// Items that finish in a scrambled order still arrive in their own order, on any thread count.
TEST(InOrderRunTest, DeliversEveryResultInTheOrderOfTheItems) {
  for (unsigned threads : {1u, 2u, 7u, 32u}) {
    SCOPED_TRACE(threads);
    std::vector<std::size_t> delivered;
    RunInOrder<std::size_t>(
        1000, threads,
        [](std::size_t i) {
          if (i % 97 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
          return i * 3;
        },
        [&](std::size_t i, std::size_t result) {
          EXPECT_EQ(result, i * 3);
          delivered.push_back(i);
          return true;
        });
    ASSERT_EQ(delivered.size(), 1000u);
    for (std::size_t i = 0; i < delivered.size(); ++i) ASSERT_EQ(delivered[i], i);
  }
}

TEST(InOrderRunTest, AStopStartsNoFurtherItem) {
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    std::atomic<int> started{0};
    int delivered = 0;
    RunInOrder<int>(
        100000, threads, [&](std::size_t) { return ++started; }, [&](std::size_t, int) { return ++delivered < 10; });
    EXPECT_EQ(delivered, 10);
    // At most the batch of results taken with the tenth and the window beyond them were ahead
    // of the stop.
    EXPECT_LE(static_cast<std::size_t>(started.load()), 10 + InOrderBatch(100000, threads) + InOrderWindow(threads));
  }
}

// Results that own memory, many times more than the window holds, each whole when it arrives
// though its place was filled and let go many times over, up to a stop anywhere.
TEST(InOrderRunTest, ResultsThatOwnMemoryArriveWholeUpToTheStop) {
  const struct {
    unsigned threads;
    std::size_t stopAfter;  // past the count: never
  } cases[] = {{2, 50000}, {7, 50000}, {7, 4321}, {16, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.threads << " threads, stop after " << c.stopAfter);
    std::size_t delivered = 0;
    RunInOrder<std::string>(
        20000, c.threads, [](std::size_t i) { return std::string(40 + i % 50, static_cast<char>('a' + i % 26)); },
        [&](std::size_t i, std::string&& text) {
          EXPECT_EQ(i, delivered);
          EXPECT_EQ(text, std::string(40 + i % 50, static_cast<char>('a' + i % 26)));
          return ++delivered < c.stopAfter;
        });
    EXPECT_EQ(delivered, std::min<std::size_t>(c.stopAfter, 20000));
  }
}

TEST(InOrderRunTest, NothingToDoEndsAtOnce) {
  int calls = 0;
  RunInOrder<int>(
      0, 8, [&](std::size_t) { return ++calls; }, [&](std::size_t, int) { return true; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace fvx
