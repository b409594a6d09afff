// What a clip asks of the scene it lives in: the root, the pointer, who follows it, and a home
// for clips that are made or removed while the tree is walked. The scene is the host; a clip
// knows no more of it than this.
#pragma once

#include <memory>

#include "art_pack.h"
#include "geometry.h"

namespace eng {

class Clip;

class ClipHost {
 public:
  virtual Clip* root() const = 0;
  virtual Point pointer() const = 0;  // in stage coordinates
  virtual Clip* follower() const = 0;
  virtual void follow(Clip* c) = 0;
  // A clip is taken out of its parent: the pointer, if it was over it, is over the parent now.
  virtual void leaving(Clip* c) = 0;
  virtual void retire(std::unique_ptr<Clip> c) = 0;
  virtual void forget(Clip* c) = 0;
  // An instance of the span, drawn in its own variant or else in the parent's.
  virtual std::unique_ptr<Clip> instantiateSpan(const SpanDef& span, int parentFrame,
                                                const VariantDef* parentVariant) = 0;

 protected:
  ~ClipHost() = default;
};

}  // namespace eng
