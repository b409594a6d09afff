// The place of the remote promotional picture on stage 16: a fixed slot at the top right, clear
// of every button of the stage, into which any picture is scaled down whole, keeping its shape.
#pragma once

#include "engine/geometry.h"

namespace makeover {

inline constexpr eng::Rect kPromoSlot{552, 94, 780, 164};

struct PromoPlacement {
  eng::Point at;  // the picture's top left corner on the stage
  double scale;   // 1 for a picture that fits as it is; never above 1
};

// Where a picture of w x h pixels goes: as large as fits, at most its own size, centred in the
// slot.
PromoPlacement placeInPromoSlot(double w, double h);

}  // namespace makeover
