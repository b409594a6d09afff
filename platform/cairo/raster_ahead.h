// Pictures rasterised ahead of the frame that shows them, on a few worker threads at idle
// priority, for the picture cache to take in when they are done. The frame's own thread waits
// for them only for a picture it needs that a worker has begun already and could raise to
// normal priority (see claim()).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

#include "picture_raster.h"

namespace platform {

class RasterAhead {
 public:
  struct Job {
    const eng::PictureAsset* pic = nullptr;
    double scale = 1;
    long key = 0;  // the cache's name for the scale
    Turn turn{};   // made at this turn instead, unless it is upright
    bool measureOpaque = false;  // also find its opaque box (see FrameRasters::add)
  };
  struct Made {
    Job job;
    Rasterised result = Rasterised::Nothing;
    PictureRaster raster;
  };

  RasterAhead() = default;
  ~RasterAhead();  // jobs not begun are dropped; the ones being drawn are finished first
  RasterAhead(const RasterAhead&) = delete;
  RasterAhead& operator=(const RasterAhead&) = delete;

  // The jobs to do, in order: they replace those not begun yet, but for turns (which a frame asks
  // for with add()). The workers begin them at the next begin() or waitIdle(), so that a word
  // followed by another in the same turn costs nothing.
  void replace(std::vector<Job> jobs);
  // One more job after those, unless it is waiting, being drawn or done already.
  void add(const Job& job);
  void begin();
  // Every job done since the last take; those of turns only once no turn is left to draw, all
  // together: a head that tilts is many pictures, drawn again once for all of them.
  std::vector<Made> take();
  // Whether `pic` at `key` (and `turn`) is waiting, being drawn or done and not taken yet.
  bool holds(const eng::PictureAsset* pic, long key, const Turn& turn = {}) const;
  // Whether take() would give rasters of turns.
  bool turnsDone() const;
  // A picture the frame needs now: taken off the queue if no worker has begun it; whether a
  // worker is drawing it at normal priority, for the frame to wait for. That worker is raised
  // from idle priority where the system lets a thread rise: an idle-priority thread may wait
  // long for a free core, and the frame cannot, so a worker that cannot rise is not waited for
  // (the frame makes the picture itself and the worker's copy is thrown away).
  bool claim(const eng::PictureAsset* pic, long key);
  // Waits until no worker is drawing `pic` at `key` (one that claim() raised).
  void awaitDrawn(const eng::PictureAsset* pic, long key);
  // While a frame is drawn the workers begin nothing new: the cores are the frame's.
  void pause(bool on);
  // Begins the jobs and waits until every one is done, or at most `limit`; whether they are.
  bool waitIdle(std::chrono::steady_clock::duration limit);
  bool waitIdle() { return waitIdle(std::chrono::hours(1)); }

 private:
  struct Drawing {
    Job job;
    pthread_t thread;
    bool raised = false;  // to normal priority, for a frame that waits for it
  };
  void work();
  void startWorkers();
  static bool same(const Job& j, const eng::PictureAsset* pic, long key, const Turn& turn = {}) {
    return j.pic == pic && j.key == key && j.turn == turn;
  }
  static bool same(const Job& a, const Job& b) { return same(a, b.pic, b.key, b.turn); }
  bool begun(const Job& job) const;  // being drawn or done
  bool turnsLeft() const;            // a turn waiting or being drawn

  mutable std::mutex mu_;
  std::condition_variable wake_, doneOne_;
  std::deque<Job> queue_;
  std::vector<Drawing> drawing_;
  std::vector<Made> done_;
  std::vector<std::thread> workers_;
  unsigned working_ = 0;  // workers not yet gone idle
  bool stop_ = false;
  bool paused_ = false;
};

}  // namespace platform
