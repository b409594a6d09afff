/*
 * Shrinks a picture by its tighter side and centres it: 456 x 70 gets scale 0.5 at (552, 111.5).
 */
#include "PromoSlot.h"

#include <algorithm>

namespace makeover {

PromoPlacement placeInPromoSlot(double w, double h) {
  const eng::Rect& s = kPromoSlot;
  // An empty size gets scale 0, which avoids dividing by zero.
  const double scale = w > 0 && h > 0 ? std::min({1.0, s.width() / w, s.height() / h}) : 0;
  return {{s.x0 + (s.width() - w * scale) / 2, s.y0 + (s.height() - h * scale) / 2}, scale};
}

}  // namespace makeover
