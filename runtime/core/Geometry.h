#pragma once
// Points, rectangles and 2D affine matrices for the display list.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool isEmpty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(double px, double py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  // Smallest rectangle holding both; an empty rectangle adds nothing.
  Rect united(const Rect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  Rect intersected(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
};

// | a c tx |
// | b d ty |
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, clockwise on screen), then translate.
  static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    double r = rotationDeg * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  // this applied after m (m first, then this).
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b,       b * m.a + d * m.b,       a * m.c + c * m.d,
            b * m.c + d * m.d,       a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // A transform that flattens its plane (a scale of 0) has no inverse: nothing drawn through it
  // covers any point, so hit tests skip it.
  bool invertible() const { return a * d - b * c != 0; }
  Matrix inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Bounding box of a transformed rectangle.
  Rect apply(const Rect& r) const {
    if (r.isEmpty()) return {};
    Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                  apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x); t = std::min(t, q.y);
      rr = std::max(rr, q.x); bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace rt
