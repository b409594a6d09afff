// Which part of the stage changed since the last frame, so a window repaints only that. It
// compares, for every clip that draws something (and every shape that masks), where it lies,
// how it is drawn and what it shows; a clip that changed, came or went damages its old and its
// new place. A change of stacking order alone is not seen: the game never reorders.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace platform {

class DamageTracker {
 public:
  // The changed part of the stage, in stage units (empty when nothing changed). The first call,
  // and the first after forget(), is the whole stage.
  eng::Rect update(const eng::Scene& scene);
  void forget() { known_.clear(); first_ = true; }

 private:
  struct Look {
    eng::Matrix world;
    double alpha = 1;
    long long tint = -1;
    const void* content = nullptr;   // the picture, the image
    std::size_t textHash = 0;
    std::size_t segments = 0;
    std::uint64_t clears = 0;
    const eng::Clip* mask = nullptr;
    bool asMask = false;              // only its shape counts, as another clip's mask
    eng::Rect place;                  // on the stage
    std::uint64_t seen = 0;
  };
  void visit(const eng::Clip& c, const eng::Matrix& parent, double alpha, long long tint, const eng::Clip* mask,
             bool inMask);
  void damage(const eng::Rect& r) { damage_ = damage_.united(r); }

  std::unordered_map<const eng::Clip*, Look> known_;
  std::uint64_t generation_ = 0;
  eng::Rect damage_;
  bool first_ = true;
};

}  // namespace platform
