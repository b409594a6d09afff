// SVG pictures parsed once and rasterised once per scale they are drawn at, within a budget.
// Pictures a frame needs for the first time are rasterised together, on several threads. A
// window may let a picture whose scale changes from frame to frame (a tween) be drawn from a
// larger raster of it, resampled, instead of a new raster at every step. Pictures the game says
// will be shown soon are rasterised ahead, on worker threads, within a budget of their own.
// A turned picture (her head tilted, a spinning piece of confetti) has a raster of its own turn
// too, drawn pixel for pixel, for as long as it keeps that turn: a window draws it resampled from
// its upright raster while it turns, and asks the workers for the raster of a turn it holds.
#pragma once

#include <chrono>
#include <memory>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/art_pack.h"
#include "raster.h"
#include "frame_rasters.h"
#include "raster_ahead.h"

namespace platform {

class PictureCache : public RasterCacheBase {
 public:
  // `budget`: the bytes of rasters kept between frames.
  explicit PictureCache(std::size_t budget);


  // The raster of `pic` for drawing through `device` (its coordinates -> device pixels); null if
  // there is nothing to draw. While collecting, a raster not made yet is only noted (null) and
  // made by makeCollected(); otherwise it is made now.
  const Raster* get(const eng::PictureAsset& pic, const eng::Matrix& device, std::uint64_t frame);
  // The raster get() would draw exactly at this scale, if it is made; makes nothing and notes
  // nothing. A picture hidden under another keeps its raster as one on the screen for a while
  // (it shows again when an advert goes), but not when it stays hidden longer (a background
  // under another).
  // `made`: whether a raster of that scale was made (there may be nothing to draw in it).
  const Raster* kept(const eng::PictureAsset& pic, const eng::Matrix& device, std::uint64_t frame, bool& made);
  void collect(bool on) { collecting_ = on; }
  // The device pixels the frame draws (boxes of them).
  void drawIn(const std::vector<eng::Rect>& boxes) { drawnBoxes_ = boxes; }
  // The threads makeCollected() shares its work among, its own among them (1: it alone).
  void rasteriseOn(unsigned threads) { threads_ = threads > 0 ? threads : 1; }
  // Rasters of at least this many pixels have their opaque box found by the threads that make
  // them (the renderer measures those, to leave out what they hide); none by default.
  void measureOpaqueFrom(double pixels) { opaqueFromPx_ = pixels; }
  bool collected() const { return !wanted_.empty() || !awaited_.empty(); }
  // Makes every raster noted while collecting (begun on helper threads as they were noted, a
  // large one in bands on several at once), and waits for those a worker was drawing.
  void makeCollected(std::uint64_t frame);
  // Lets go of rasters not used this frame while the cache holds more than its budget.
  void endFrame(std::uint64_t frame);
  // Device pixels the last frame drew from a stand-in raster, and those of turns it held whose
  // rasters the workers have made since, and a spot of a picture it drew at a new turn (to see
  // whether it holds that turn): the next frame draws them again.
  eng::Rect standInArea() const;
  // The last frame held turns the workers are making rasters of.
  bool waitingForTurns() const { return !turnsWaiting_.empty(); }

  // Pictures to have ready, each at a scale (device pixels per unit), the nearest first: as many
  // as the budget for rasters made ahead holds are made on the workers. Rasters made ahead for
  // an earlier call, not drawn since and not named by this one are let go a little later, or
  // first when room is needed.
  void prepare(const std::vector<std::pair<const eng::PictureAsset*, double>>& soon, std::uint64_t frame);
  // A frame is being drawn: the workers begin nothing new until it is done. Once it is, they
  // begin the turns it asked for.
  void pauseAhead(bool on);
  // Takes in the rasters the workers have finished, for `frame`: the frame being drawn, or between
  // frames the next one. Room for them is made by letting go of rasters the frame before `frame`
  // did not draw (what it drew is on the screen): between frames, of what only the frame before
  // the last one drew, such as an advert that has gone or a stage left.
  void takeAhead(std::uint64_t frame);
  // Waits until the workers have nothing left to do, or at most `limit`; whether they have not.
  bool waitAhead(std::chrono::steady_clock::duration limit) { return ahead_.waitIdle(limit); }

  std::uint64_t rasterised() const { return rasterised_; }
  std::uint64_t madeAhead() const { return madeAhead_; }
  // Rasters made twice, the second copy thrown away: a worker's of a picture the frame had made
  // already, or the frame's of one a worker it did not wait for finished meanwhile.
  std::uint64_t madeTwice() const { return madeTwice_; }
  // Rasters made ahead that are held and have not been drawn yet.
  std::size_t heldAhead() const;
  // Rasters of pictures at a turn that are held.
  std::size_t turnsKept() const;

 private:
  struct Scaled {
    long key = 0;  // the scale it is made at, in fine steps
    Turn turn{};   // the turn it is made at, unless it is upright
    SurfacePtr surface;
    Raster raster;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;
    std::uint64_t lastDrawn = 0;  // 0: not drawn yet
    bool ahead = false;  // made ahead and not drawn yet
  };
  struct Entry {
    bool broken = false;
    std::vector<Scaled> scales;
    // The scales asked for in the frame before and in this one: a scale asked for in the frame
    // before is steady; another one then is a picture on the move.
    std::uint64_t frame = 0;
    std::vector<long> before, now;
    std::vector<Turn> turnsBefore, turnsNow;  // the same for the turns it was asked for
    Turn noRoom{};  // a turn whose raster the workers made and the budget had no room for
    Turn asked{};   // the turn the workers were last asked for
  };
  struct Wanted {
    const eng::PictureAsset* pic;
    Entry* entry;
    double scale;
    long key;
    Turn turn{};
  };

  // The raster at `key` and `turn` (upright: the raster of the scale alone), if there is one.
  static Scaled* find(Entry& e, long key, const Turn& turn = {});
  static Scaled* largerStandIn(Entry& e, long key);
  static void note(Entry& e, long key, const Turn& turn, std::uint64_t frame);
  // Whether the frame draws all of `box` (device pixels).
  bool drawnWhole(const eng::Rect& box) const;
  // Whether the picture was drawn in the frame before `frame`.
  static bool drawnInFrameBefore(const Entry& e, std::uint64_t frame);
  // Makes `pic` at `scale` (or `turn`) now; false if the picture cannot be read at all.
  bool make(const eng::PictureAsset& pic, Entry& e, double scale, long key, const Turn& turn, std::uint64_t frame);
  void keep(Entry& e, Scaled s);
  void drop(Entry& e, long key, const Turn& turn);
  // Lets go of rasters not used since `before` (the oldest first) until `bytes` more fit in the
  // budget; whether they fit.
  bool makeRoom(std::size_t bytes, std::uint64_t before);
  int rank(const eng::PictureAsset* pic, const Scaled& s) const;
  bool measuresOpaque(const eng::PictureAsset& pic, double scale) const {
    return double(rasterBytes(pic, scale)) / 4 >= opaqueFromPx_;
  }

  std::unordered_map<const eng::PictureAsset*, Entry> entries_;
  std::vector<Wanted> wanted_;   // noted while collecting, in the order they were begun
  std::unique_ptr<FrameRasters> making_;  // their rasters
  std::vector<Wanted> awaited_;  // being drawn by a worker, for the frame that is collecting
  eng::Rect standInNow_, standInArea_;
  eng::Rect turnsWaitingNow_, turnsWaiting_;  // device pixels of the turns waiting for the workers
  eng::Rect lookAgainNow_, lookAgain_;        // a spot of a picture at a turn new in the frame
  std::vector<eng::Rect> drawnBoxes_;
  const std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t rasterised_ = 0, madeAhead_ = 0, madeTwice_ = 0;
  bool collecting_ = false;
  bool turnsAsked_ = false;  // the frame asked the workers for turns
  bool turnsTaken_ = false;  // rasters of turns were taken in since the last frame began
  unsigned threads_;
  double opaqueFromPx_ = std::numeric_limits<double>::infinity();
  std::set<std::pair<const eng::PictureAsset*, long>> aheadWanted_;  // the last prepare's
  RasterAhead ahead_;  // last: its workers stop before the rest goes
};

}  // namespace platform
