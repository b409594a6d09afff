// Which parts of a frame are hidden under opaque pictures drawn above them, so they need not be
// drawn. The renderer walks the frame from the top down first: each opaque box it meets hides
// what is wholly inside it further down.
#pragma once

#include <vector>

#include "engine/clip.h"
#include "engine/geometry.h"

namespace platform {

class Occlusion {
 public:
  void clear();
  // A box of device pixels painted wholly opaque above everything noted from now on.
  void addCover(const eng::Rect& box);
  // Whether `box` (device pixels) lies wholly inside one cover.
  bool covered(const eng::Rect& box) const;
  bool anyCover() const { return !covers_.empty(); }

  // What is hidden: a clip's own content, or a clip drawn as one group with all it holds.
  void hideContent(const eng::Clip& c) { content_.push_back(&c); }
  void hideGroup(const eng::Clip& c) { groups_.push_back(&c); }
  // Done noting; what follows only asks.
  void seal();
  bool contentHidden(const eng::Clip& c) const;
  bool groupHidden(const eng::Clip& c) const;
  std::size_t hiddenCount() const { return content_.size() + groups_.size(); }

 private:
  static constexpr std::size_t kMaxCovers = 32;  // the rest are not looked for
  std::vector<eng::Rect> covers_;
  std::vector<const eng::Clip*> content_, groups_;
};

}  // namespace platform
