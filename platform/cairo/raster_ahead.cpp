/*
 * Moves picture jobs through three lists, queue_, drawing_ and done_, all guarded by mu_:
 * replace() and add() fill the first, work() carries each job through the second into the third,
 * and take() hands the results out. Rasterising runs with the mutex released, so the frame's
 * thread can look up, claim or collect jobs meanwhile. Adding a job starts no thread; begin() and
 * waitIdle() do. wake_ rouses workers for new jobs, the end of a pause or shutdown, and doneOne_
 * tells waiting callers that a job has finished.
 */
#include "raster_ahead.h"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>

#include "opaque_box.h"

namespace platform {

namespace {

// A few workers: they leave the other cores to the frame's own rasterising.
constexpr unsigned kWorkers = 3;

}  // namespace

RasterAhead::~RasterAhead() {
  {
    std::lock_guard<std::mutex> lock(mu_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // Workers use mu_ and the lists until they return, so they are joined before those members are
  // destroyed.
  for (std::thread& t : workers_) t.join();
}

void RasterAhead::replace(std::vector<Job> jobs) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    std::erase_if(queue_, [](const Job& j) { return j.turn.upright(); });
    for (const Job& job : jobs)
      if (!begun(job)) queue_.push_back(job);
  }
  wake_.notify_all();
}

void RasterAhead::add(const Job& job) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (begun(job) || std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return same(j, job); })) return;
    queue_.push_back(job);
  }
  wake_.notify_all();
}

bool RasterAhead::begun(const Job& job) const {
  return std::any_of(drawing_.begin(), drawing_.end(), [&](const Drawing& d) { return same(d.job, job); }) ||
         std::any_of(done_.begin(), done_.end(), [&](const Made& m) { return same(m.job, job); });
}

void RasterAhead::begin() {
  std::lock_guard<std::mutex> lock(mu_);
  if (!queue_.empty()) startWorkers();
}

// A worker ends when it finds nothing to do, and new ones start with the next jobs: a thread
// that stayed would keep the memory its heap took for the largest picture it parsed.
void RasterAhead::startWorkers() {
  if (working_ > 0) return;
  // With working_ at 0 every old worker has finished with mu_, so joining them while the caller
  // holds it cannot deadlock.
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // One core is left free where there are several: 8 cores give 3 workers, 2 give 1, and an
  // unknown count (reported as 0) gives 1.
  const unsigned n = std::max(1u, std::min(kWorkers, cores > 1 ? cores - 1 : 1));
  working_ = n;
  for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

void RasterAhead::work() {
  // Background work: the system runs it only on a core that has nothing else to do, so it never
  // slows a frame (or anything else on the machine).
  sched_param idle{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
  std::unique_lock<std::mutex> lock(mu_);
  for (;;) {
    // A paused worker sleeps only while jobs wait; with an empty queue it passes even during a
    // pause, and ends.
    wake_.wait(lock, [this] { return stop_ || !paused_ || queue_.empty(); });
    if (stop_ || queue_.empty()) {
      // The last one to go gives back what the parsing left free in every thread's heap.
      if (--working_ == 0 && !stop_) {
        // working_ is already 0 here, so the trim needs no lock and the frame's thread is not held
        // up by it.
        lock.unlock();
        malloc_trim(0);
      }
      return;
    }
    Made m;
    m.job = queue_.front();
    queue_.pop_front();
    // Listed before the lock is released, so holds() and claim() find the job in one list or
    // another at every moment.
    drawing_.push_back({m.job, pthread_self()});
    lock.unlock();
    m.result = m.job.turn.upright() ? rasterisePicture(*m.job.pic, m.job.scale, m.raster)
                                    : rasterisePicture(*m.job.pic, m.job.turn, m.raster);
    if (m.job.measureOpaque && m.result == Rasterised::Made) opaqueBoxOf(m.raster.surface.get());
    lock.lock();
    // Looked up afresh: other workers may have added or erased entries while the lock was
    // released.
    const auto d = std::find_if(drawing_.begin(), drawing_.end(), [&](const Drawing& x) { return same(x.job, m.job); });
    if (d->raised) pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);  // back in the background
    drawing_.erase(d);
    done_.push_back(std::move(m));
    doneOne_.notify_all();
  }
}

void RasterAhead::pause(bool on) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    paused_ = on;
  }
  if (!on) wake_.notify_all();
}

std::vector<RasterAhead::Made> RasterAhead::take() {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<Made> out;
  // Example: with an upright A and a turned B done and a turned C still queued, this gives A only;
  // B stays in done_ until C is drawn too.
  if (!turnsLeft()) {
    out.swap(done_);
    return out;
  }
  std::vector<Made> kept;
  for (Made& m : done_) (m.job.turn.upright() ? out : kept).push_back(std::move(m));
  done_.swap(kept);
  return out;
}

bool RasterAhead::turnsLeft() const {
  auto turned = [](const Job& j) { return !j.turn.upright(); };
  return std::any_of(queue_.begin(), queue_.end(), turned) ||
         std::any_of(drawing_.begin(), drawing_.end(), [&](const Drawing& d) { return turned(d.job); });
}

bool RasterAhead::holds(const eng::PictureAsset* pic, long key, const Turn& turn) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto is = [&](const Job& j) { return same(j, pic, key, turn); };
  return std::any_of(queue_.begin(), queue_.end(), is) ||
         std::any_of(drawing_.begin(), drawing_.end(), [&](const Drawing& d) { return is(d.job); }) ||
         std::any_of(done_.begin(), done_.end(), [&](const Made& m) { return is(m.job); });
}

bool RasterAhead::turnsDone() const {
  std::lock_guard<std::mutex> lock(mu_);
  return !turnsLeft() && std::any_of(done_.begin(), done_.end(), [](const Made& m) { return !m.job.turn.upright(); });
}

bool RasterAhead::claim(const eng::PictureAsset* pic, long key) {
  std::lock_guard<std::mutex> lock(mu_);
  // same() compares with a default Turn here, so jobs for other turns are left alone.
  auto q = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return same(j, pic, key); });
  if (q != queue_.end()) queue_.erase(q);
  bool raised = false;
  for (Drawing& d : drawing_) {
    if (!same(d.job, pic, key)) continue;
    const sched_param normal{};
    // The thread handle is valid because a worker removes its entry, under mu_, before it can
    // exit.
    if (!d.raised) d.raised = pthread_setschedparam(d.thread, SCHED_OTHER, &normal) == 0;
    raised = d.raised;
  }
  return raised;
}

void RasterAhead::awaitDrawn(const eng::PictureAsset* pic, long key) {
  std::unique_lock<std::mutex> lock(mu_);
  doneOne_.wait(lock, [&] {
    return std::none_of(drawing_.begin(), drawing_.end(), [&](const Drawing& d) { return same(d.job, pic, key); });
  });
}

bool RasterAhead::waitIdle(std::chrono::steady_clock::duration limit) {
  std::unique_lock<std::mutex> lock(mu_);
  if (!queue_.empty()) startWorkers();
  // While paused, queued jobs are not begun, so this can run to the limit and return false.
  return doneOne_.wait_for(lock, limit, [this] { return queue_.empty() && drawing_.empty(); });
}

}  // namespace platform
