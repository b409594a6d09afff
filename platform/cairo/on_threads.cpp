/*
 * Shares out indices through one atomic counter, with the calling thread working beside the pool.
 */
#include "on_threads.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr unsigned kMaxFrameThreads = 8;  // beyond this the memory of each thread's heap costs more than it gains

}  // namespace

unsigned frameThreads() {
  // hardware_concurrency() may return 0 when the count is unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // 2 cores give 2 threads, 4 give 3, 16 give 8.
  return std::clamp(cores > 2 ? cores - 1 : cores, 1u, kMaxFrameThreads);
}

void onThreads(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  auto share = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) work(i);
  };
  const std::size_t n = std::min<std::size_t>(std::max(threads, 1u), count);
  std::vector<std::thread> pool;
  pool.reserve(n > 0 ? n - 1 : 0);
  for (std::size_t t = 1; t < n; ++t) {
    try {
      pool.emplace_back(share);
    } catch (const std::system_error&) {
      break;
    }
  }
  share();
  // The threads use this call's locals by reference, so they must end before it returns.
  for (std::thread& t : pool) t.join();
}

}  // namespace platform
