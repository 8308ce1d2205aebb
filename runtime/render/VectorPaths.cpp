/*
 * Traces rectangles, ellipses and point lists as Cairo paths whose direction the caller controls.
 * addAreaPath picks the tracer for a primitive; with reverse false its outlines run clockwise when
 * y points down, the direction in which signedArea is positive. Fills by the winding rule depend
 * on this: strokeBox cuts its hole with a reversed inner outline.
 */
#include "runtime/render/VectorPaths.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {
// Bezier handle length of a quarter circle.
constexpr double kArc = 0.5522847498307936;

// Twice the enclosed area, signed by direction: the unit square (0,0), (1,0), (1,1), (0,1) gives
// 2, the opposite order -2.
double signedArea(const std::vector<Point>& pts) {
  double s = 0;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
    s += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
  return s;
}
}  // namespace

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t c;
  cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return c;
}

// The determinant leaves out the translation, so tx and ty are checked apart. A singular matrix
// would put the Cairo context into an error state that stops later drawing.
bool isDrawable(const Matrix& m) {
  double det = m.a * m.d - m.b * m.c;
  return std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty) && std::abs(det) > 1e-12;
}

void rectPath(cairo_t* cr, const Rect& box, double cornerRadius, bool reverse) {
  // A reversed outline is the same box traced from its bottom edge with a negative height.
  double x = box.x, w = box.width;
  double y = reverse ? box.bottom() : box.y, h = reverse ? -box.height : box.height;
  // Keeps opposite corners from overlapping: a radius of 30 on a 100 x 20 box becomes 10. It takes
  // box.height because h is negative when reversed.
  double r = std::min({cornerRadius, box.width / 2, box.height / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  double sy = reverse ? -1 : 1;
  // Curve handles are placed from the corner, not from the arc's end: with r = 10 they lie about
  // 4.48 from it.
  double ry = r * sy, k = 1 - kArc;
  double x1 = x + w, y1 = y + h;
  cairo_move_to(cr, x + r, y);
  cairo_line_to(cr, x1 - r, y);
  cairo_curve_to(cr, x1 - r * k, y, x1, y + ry * k, x1, y + ry);
  cairo_line_to(cr, x1, y1 - ry);
  cairo_curve_to(cr, x1, y1 - ry * k, x1 - r * k, y1, x1 - r, y1);
  cairo_line_to(cr, x + r, y1);
  cairo_curve_to(cr, x + r * k, y1, x, y1 - ry * k, x, y1 - ry);
  cairo_line_to(cr, x, y + ry);
  cairo_curve_to(cr, x, y + ry * k, x + r * k, y, x + r, y);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, const Rect& box, bool reverse) {
  double rx = box.width / 2, ry = box.height / 2;
  double cx = box.x + rx, cy = box.y + ry;
  if (reverse) ry = -ry;  // mirrored about the centre line: the same ellipse, traced backwards
  double kx = rx * kArc, ky = ry * kArc;
  cairo_move_to(cr, cx + rx, cy);
  cairo_curve_to(cr, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  cairo_curve_to(cr, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  cairo_curve_to(cr, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  cairo_close_path(cr);
}

void polylinePath(cairo_t* cr, const std::vector<Point>& pts, bool closed, bool reverse) {
  if (pts.empty()) return;
  auto at = [&](std::size_t i) -> const Point& { return reverse ? pts[pts.size() - 1 - i] : pts[i]; };
  cairo_move_to(cr, at(0).x, at(0).y);
  for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, at(i).x, at(i).y);
  if (closed) cairo_close_path(cr);
}

bool addAreaPath(cairo_t* cr, const Primitive& p, bool reverse) {
  switch (p.kind) {
    case Primitive::Kind::Rect:
    case Primitive::Kind::Label:
      if (p.box.isEmpty()) return false;
      rectPath(cr, p.box, p.kind == Primitive::Kind::Rect ? p.cornerRadius : 0, reverse);
      return true;
    case Primitive::Kind::Ellipse:
      if (p.box.isEmpty()) return false;
      ellipsePath(cr, p.box, reverse);
      return true;
    case Primitive::Kind::Polygon:
      if (p.points.size() < 3) return false;
      // Points may come in either order: a polygon with negative area is flipped, so with reverse
      // true it is traced as given.
      polylinePath(cr, p.points, true, reverse != (signedArea(p.points) < 0));
      return true;
    case Primitive::Kind::Line:
      return false;
  }
  return false;
}

}  // namespace rt
