#pragma once
// Work on many items by several threads, with the results handed on in the items' order on
// the calling thread. Only a window of results waits at any time, so a hundred thousand
// projects need no more memory than a few hundred.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fvx {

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
  const std::size_t window = std::size_t{threads} * 16;
  std::vector<std::optional<Result>> ready(window);
  std::mutex mutex;
  // Each side is woken only when it can go on, so a thousand short items cost no storm of
  // wake-ups: the caller by the result next in order, a worker by a freed place in the window.
  std::condition_variable resultReady, roomFreed;
  std::size_t next = 0, delivered = 0;
  unsigned waitingForRoom = 0;
  bool stopped = false;
  const auto worker = [&] {
    std::unique_lock lock(mutex);
    for (;;) {
      ++waitingForRoom;
      roomFreed.wait(lock, [&] { return stopped || next >= count || next < delivered + window; });
      --waitingForRoom;
      if (stopped || next >= count) return;
      const std::size_t i = next++;
      lock.unlock();
      Result result = work(i);
      lock.lock();
      ready[i % window] = std::move(result);
      if (i == delivered) resultReady.notify_one();
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::min<std::size_t>(threads, count); ++t) pool.emplace_back(worker);
  std::unique_lock lock(mutex);
  while (delivered < count && !stopped) {
    resultReady.wait(lock, [&] { return ready[delivered % window].has_value(); });
    Result result = std::move(*ready[delivered % window]);
    ready[delivered % window].reset();
    lock.unlock();
    const bool goOn = deliver(delivered, std::move(result));
    lock.lock();
    ++delivered;
    stopped = !goOn;
    if (waitingForRoom > 0) roomFreed.notify_one();
  }
  stopped = true;
  roomFreed.notify_all();
  lock.unlock();
  for (std::thread& thread : pool) thread.join();
}

}  // namespace fvx
