/*
 * Walks one frame of a symbol and appends its pictures to `out`, each with its matrix to stage
 * units. The entry points pick the outer spans; addSpan and add then call each other down through
 * nested symbols. A picture placed twice is listed twice.
 */
#include "soon_shown.h"

namespace eng {

namespace {

constexpr int kDeepest = 16;  // symbols within symbols; a pack that nests deeper is cut off there

void add(const SymbolDef& symbol, int frame, const Matrix& place, const VariantDef* variant, int depth,
         std::vector<SoonShown>& out);

void addSpan(const SpanDef& span, int frame, const Matrix& place, const VariantDef* variant, int depth,
             std::vector<SoonShown>& out) {
  const Props p = span.propsAt(frame);
  const Matrix at = place * Matrix::of(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
  // A span's own look is passed down in place of the inherited one.
  const VariantDef* look = span.variant ? span.variant : variant;
  if (span.kind == SpanDef::Kind::Picture && span.picture)
    out.push_back({look ? look->resolve(span.picture) : span.picture, at});
  else if (span.kind == SpanDef::Kind::Symbol && span.symbol)
    add(*span.symbol, 1, at, look, depth + 1, out);
}

void add(const SymbolDef& symbol, int frame, const Matrix& place, const VariantDef* variant, int depth,
         std::vector<SoonShown>& out) {
  // Outer spans start at 0, so a symbol at depth 16 is still walked and one at 17 adds nothing.
  if (depth > kDeepest) return;
  for (const LayerDef& layer : symbol.layers)
    for (const SpanDef& span : layer.spans)
      if (span.covers(frame) && span.visible && span.propsAt(frame).alpha > 0)
        addSpan(span, frame, place, variant, depth, out);
}

}  // namespace

void addFramePictures(const SymbolDef& symbol, int frame, const Matrix& place, const VariantDef* variant,
                      std::vector<SoonShown>& out, int from) {
  // With `from` 3 and `frame` 5, a span covering both is skipped even if it moves between them.
  for (const LayerDef& layer : symbol.layers)
    for (const SpanDef& span : layer.spans)
      if (span.covers(frame) && !(from > 0 && span.covers(from)) && span.visible && span.propsAt(frame).alpha > 0)
        addSpan(span, frame, place, variant, 0, out);
}

}  // namespace eng

namespace eng {

void addSpanPictures(const SymbolDef& symbol, int frame, std::string_view name, const Matrix& place,
                     const VariantDef* variant, std::vector<SoonShown>& out) {
  // The named span may be hidden, but hidden spans inside it are still left out.
  for (const LayerDef& layer : symbol.layers)
    for (const SpanDef& span : layer.spans)
      if (span.covers(frame) && span.name == name) addSpan(span, frame, place, variant, 0, out);
}

}  // namespace eng
