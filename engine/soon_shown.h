// The pictures a frame of the art will show, for telling a platform ahead what comes next.
#pragma once

#include <string_view>
#include <vector>

#include "art_pack.h"
#include "services/picture_hints.h"

namespace eng {

// Adds to `out` the pictures frame `frame` of `symbol` shows as the art places them: each
// picture of a span on that frame, and those of the symbols it holds on their first frames.
// `place` takes the symbol's own coordinates to stage units; `variant` is the look it is drawn
// in. Spans the art hides or shows fully transparent are left out: the game may never show them.
// With `from`, a frame showing now, so are the spans that frame has too: they are on show already.
void addFramePictures(const SymbolDef& symbol, int frame, const Matrix& place, const VariantDef* variant,
                      std::vector<SoonShown>& out, int from = 0);
// Adds the pictures of the span named `name` on frame `frame` of `symbol`, shown or hidden: one
// the game will show there.
void addSpanPictures(const SymbolDef& symbol, int frame, std::string_view name, const Matrix& place,
                     const VariantDef* variant, std::vector<SoonShown>& out);

}  // namespace eng
