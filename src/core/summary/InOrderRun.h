#pragma once
// Work on many items by several threads, with the results handed on in the items' order on
// the calling thread. Only a window of results waits at any time, so a hundred thousand
// projects need no more memory than a few hundred.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fvx {

// How many results may wait at once on `threads` threads: enough that a thread the system puts
// aside for a while holds up none of the others, few enough that waiting results take little room.
constexpr std::size_t InOrderWindow(unsigned threads) { return std::size_t{threads} * 32; }
// How many items a thread takes at a time, of `count`.
constexpr std::size_t InOrderBatch(std::size_t count, unsigned threads) {
  return std::clamp<std::size_t>(count / InOrderWindow(threads), 1, 16);
}

// Runs `work(i)` for every i below `count` on `threads` threads (1: on the calling thread
// alone) and calls `deliver(i, result)` for each in the order of i. `deliver` returning false
// stops the run: no item is started after it, the results still in work are dropped. `work`
// must not throw.
template <typename Result, typename Work, typename Deliver>
void RunInOrder(std::size_t count, unsigned threads, Work work, Deliver deliver) {
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!deliver(i, work(i))) return;
    }
    return;
  }
  const std::size_t window = InOrderWindow(threads);
  // Items are handed out a few at a time, so that a thousand short items cost a few hundred turns
  // of the lock rather than several thousand.
  const std::size_t batch = InOrderBatch(count, threads);
  // A result is made and handed on outside the lock: its place in the window is its item's alone
  // from the item's hand-out until it is taken, and `done` says, under the lock, that it is there.
  // What is left of a result once handed on is let go by the worker that next fills its place:
  // memory goes back on the thread that took it, not on the caller's, one at a time.
  std::vector<std::optional<Result>> ready(window);
  std::vector<char> done(window, 0);
  std::mutex mutex;
  // Each side is woken only when it can go on, so short items cost no storm of wake-ups: the
  // caller by the result next in order, a worker by freed places in the window.
  std::condition_variable resultReady, roomFreed;
  std::size_t next = 0, taken = 0;  // a result's place is free once taken
  unsigned waitingForRoom = 0;
  std::atomic<bool> stopped{false};
  const auto worker = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      ++waitingForRoom;
      roomFreed.wait(lock, [&] { return stopped || next >= count || next < taken + window; });
      --waitingForRoom;
      if (stopped || next >= count) return;
      const std::size_t first = next;
      const std::size_t last = next = std::min({first + batch, count, taken + window});
      std::size_t end = first;
      lock.unlock();
      for (; end < last && !stopped; ++end) ready[end % window] = work(end);
      lock.lock();
      for (std::size_t i = first; i < end; ++i) done[i % window] = 1;
      if (first == taken) resultReady.notify_one();
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::min<std::size_t>(threads, count); ++t) pool.emplace_back(worker);
  std::unique_lock lock(mutex);
  while (taken < count && !stopped) {
    resultReady.wait(lock, [&] { return done[taken % window] != 0; });
    // The results ready in order are handed on together, and their places freed after.
    std::size_t end = taken;
    while (end < count && end - taken < window / 4 && done[end % window]) ++end;
    lock.unlock();
    bool goOn = true;
    for (std::size_t i = taken; i < end && goOn; ++i) goOn = deliver(i, std::move(*ready[i % window]));
    lock.lock();
    for (std::size_t i = taken; i < end; ++i) done[i % window] = 0;
    taken = end;
    stopped = !goOn;
    if (waitingForRoom > 0) roomFreed.notify_all();
  }
  stopped = true;
  roomFreed.notify_all();
  lock.unlock();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace fvx
