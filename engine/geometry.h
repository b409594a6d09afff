// Points, boxes and 2D affine transforms in stage units.
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return !(x1 > x0 && y1 > y0); }
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  // Boxes that only touch at an edge do not intersect; an empty box meets nothing.
  bool intersects(const Rect& o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  bool contains(Point p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
  bool operator==(const Rect&) const = default;
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty  (the same layout as cairo's matrices)
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix of(double x, double y, double sx, double sy, double rotationDeg) {
    const double r = rotationDeg * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // (*this) after (inner): first inner, then this.
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // A clip scaled to nothing has no inverse: it covers no point.
  bool invertible() const { return a * d - b * c != 0; }
  Matrix inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect apply(const Rect& r) const {
    if (r.empty()) return {};
    const Point p[4] = {apply(Point{r.x0, r.y0}), apply(Point{r.x1, r.y0}),
                        apply(Point{r.x0, r.y1}), apply(Point{r.x1, r.y1})};
    Rect out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Point& q : p) {
      out.x0 = std::min(out.x0, q.x);
      out.y0 = std::min(out.y0, q.y);
      out.x1 = std::max(out.x1, q.x);
      out.y1 = std::max(out.y1, q.y);
    }
    return out;
  }
};

// 0xRRGGBB, always opaque.
using Colour = unsigned int;

}  // namespace eng
