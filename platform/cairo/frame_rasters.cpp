#include "frame_rasters.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace {

constexpr unsigned kMaxFrameThreads = 8;  // beyond this each thread's heap costs more memory than it gains

}  // namespace

unsigned frameThreads() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp(cores > 2 ? cores - 1 : cores, 1u, kMaxFrameThreads);
}

std::size_t FrameRasters::add(const eng::PictureAsset& pic, double scale, const Turn& turn, bool measureOpaque) {
  std::lock_guard<std::mutex> lock(mu_);
  RasterInBands& r = turn.upright() ? rasters_.emplace_back(pic, scale) : rasters_.emplace_back(pic, turn);
  progress_.push_back({r.bands(), measureOpaque});
  for (int b = 0; b < r.bands(); ++b) waiting_.push({r.cost(b), rasters_.size() - 1, b});
  unfinished_ += r.bands();
  // A helper for each band not drawn yet, as many as there may be; a single band alone is left to
  // the frame's own thread.
  while (unfinished_ > 1 && helpers_.size() < std::min<std::size_t>(helpersAtMost_, unfinished_)) {
    try {
      helpers_.emplace_back([this] {
        std::unique_lock<std::mutex> l(mu_);
        drawBands(l, true);
      });
    } catch (const std::system_error&) {
      break;  // the frame's own thread draws what no helper takes
    }
  }
  more_.notify_all();
  return rasters_.size() - 1;
}

void FrameRasters::drawBands(std::unique_lock<std::mutex>& lock, bool helper) {
  for (;;) {
    if (helper) more_.wait(lock, [this] { return noted_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    const Band b = waiting_.top();
    waiting_.pop();
    RasterInBands& raster = rasters_[b.raster];
    lock.unlock();
    raster.draw(b.band);
    lock.lock();
    Progress& p = progress_[b.raster];
    if (--p.bandsLeft == 0 && p.measureOpaque) {
      lock.unlock();
      raster.measureOpaque();
      lock.lock();
    }
    if (--unfinished_ == 0) done_.notify_all();
  }
}

void FrameRasters::finish() {
  {
    std::unique_lock<std::mutex> lock(mu_);
    if (!noted_) {
      noted_ = true;
      more_.notify_all();
      drawBands(lock, false);
      done_.wait(lock, [this] { return unfinished_ == 0; });
    }
  }
  for (std::thread& t : helpers_) t.join();
  helpers_.clear();
}

}  // namespace platform
