/*
 * Gathers a frame's covers and hidden clips, then answers lookups by binary search over clip
 * addresses; seal() must come between the last hide call and the first lookup.
 */
#include "occlusion.h"

#include <algorithm>

namespace platform {

void Occlusion::clear() {
  covers_.clear();
  content_.clear();
  groups_.clear();
}

void Occlusion::addCover(const eng::Rect& box) {
  // A cover dropped at the limit only means that less is found hidden.
  if (box.empty() || covers_.size() >= kMaxCovers) return;
  for (const eng::Rect& c : covers_)
    if (c.x0 <= box.x0 && c.y0 <= box.y0 && box.x1 <= c.x1 && box.y1 <= c.y1) return;  // adds nothing
  covers_.push_back(box);
}

bool Occlusion::covered(const eng::Rect& box) const {
  // A box that only two covers together would hide counts as visible.
  return !box.empty() && std::any_of(covers_.begin(), covers_.end(), [&](const eng::Rect& c) {
    return c.x0 <= box.x0 && c.y0 <= box.y0 && box.x1 <= c.x1 && box.y1 <= c.y1;
  });
}

void Occlusion::seal() {
  std::sort(content_.begin(), content_.end());
  std::sort(groups_.begin(), groups_.end());
}

bool Occlusion::contentHidden(const eng::Clip& c) const {
  return !content_.empty() && std::binary_search(content_.begin(), content_.end(), &c);
}

bool Occlusion::groupHidden(const eng::Clip& c) const {
  return !groups_.empty() && std::binary_search(groups_.begin(), groups_.end(), &c);
}

}  // namespace platform
