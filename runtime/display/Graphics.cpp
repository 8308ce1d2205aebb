/*
 * Records drawing calls as a list of primitives and answers geometry questions from that list. The
 * draw helpers append one Primitive each through add, so the list keeps call order. bounds joins
 * the box of each primitive, while hitTest walks the list and stops at the first primitive that
 * takes the point. Fill and stroke are optional and tested apart, so which of them a helper sets
 * decides how its primitive can be hit.
 */
#include "runtime/display/Graphics.h"

#include <cmath>

namespace rt {
namespace {

Primitive filled(Primitive::Kind kind, Rect box, std::uint32_t color, double alpha) {
  Primitive p;
  p.kind = kind;
  p.box = box;
  p.fill = color;
  p.fillAlpha = alpha;
  return p;
}

// Starts from the first point, not from zero, so points away from the origin do not stretch the
// box to it: (5,5) and (9,7) give {5, 5, 4, 2}. An empty list gives a default Rect.
Rect pointsBounds(const std::vector<Point>& pts) {
  if (pts.empty()) return {};
  double l = pts[0].x, t = pts[0].y, r = l, b = t;
  for (const auto& p : pts) {
    l = std::min(l, p.x); t = std::min(t, p.y);
    r = std::max(r, p.x); b = std::max(b, p.y);
  }
  return {l, t, r - l, b - t};
}

Rect primitiveBounds(const Primitive& p) {
  Rect r = (p.kind == Primitive::Kind::Polygon || p.kind == Primitive::Kind::Line)
               ? pointsBounds(p.points)
               : p.box;
  // A stroke is centred on the outline, so half its width lies outside: a 10 x 10 box at (0,0)
  // with width 4 becomes {-2, -2, 14, 14}.
  if (p.stroke || p.kind == Primitive::Kind::Line) {
    double h = p.strokeWidth / 2;
    r = {r.x - h, r.y - h, r.width + 2 * h, r.height + 2 * h};
  }
  return r;
}

// Even-odd test: a ray runs from q towards larger x, and each edge it crosses flips the result. j
// trails i and starts at the last point, which brings in the closing edge. In the square (0,0) to
// (10,10), q = (5,5) crosses only the right side, so it is inside.
bool insidePolygon(const std::vector<Point>& pts, Point q) {
  bool in = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& a = pts[i];
    const Point& b = pts[j];
    // The first condition needs the edge's ends on different sides of q's height. That skips
    // horizontal edges and keeps b.y - a.y from being zero in the division.
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

double segmentDistance(Point a, Point b, Point q) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // t is the place along the segment nearest to q, clamped to its ends. For (0,0) to (10,0) and q
  // = (13,4), 1.3 becomes 1 and the distance is 5. A segment of zero length is measured as a
  // point.
  double t = len2 == 0 ? 0 : std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0);
  double px = a.x + t * dx - q.x, py = a.y + t * dy - q.y;
  return std::sqrt(px * px + py * py);
}

bool nearPolyline(const std::vector<Point>& pts, double halfWidth, bool closed, Point q) {
  for (std::size_t i = 1; i < pts.size(); ++i)
    if (segmentDistance(pts[i - 1], pts[i], q) <= halfWidth) return true;
  // With two points the closing edge would be the same segment again, so it needs at least three.
  return closed && pts.size() > 2 && segmentDistance(pts.back(), pts.front(), q) <= halfWidth;
}

bool insideArea(const Primitive& p, Point q) {
  switch (p.kind) {
    case Primitive::Kind::Rect:
    case Primitive::Kind::Label:
      return p.box.contains(q.x, q.y);
    case Primitive::Kind::Ellipse: {
      double rx = p.box.width / 2, ry = p.box.height / 2;
      // Guards the divisions below, which scale the ellipse to a unit circle; a flat ellipse has
      // no area to hit.
      if (rx <= 0 || ry <= 0) return false;
      double nx = (q.x - p.box.x - rx) / rx, ny = (q.y - p.box.y - ry) / ry;
      return nx * nx + ny * ny <= 1;
    }
    case Primitive::Kind::Polygon:
      return p.points.size() > 2 && insidePolygon(p.points, q);
    case Primitive::Kind::Line:
      return false;
  }
  return false;
}

bool onStroke(const Primitive& p, Point q) {
  // Keeps at least half a unit on each side, so a very thin stroke can still be hit.
  double h = std::max(p.strokeWidth / 2, 0.5);
  switch (p.kind) {
    case Primitive::Kind::Line:
      return nearPolyline(p.points, h, false, q);
    case Primitive::Kind::Polygon:
      return nearPolyline(p.points, h, true, q);
    default: {
      Rect outer{p.box.x - h, p.box.y - h, p.box.width + 2 * h, p.box.height + 2 * h};
      return outer.contains(q.x, q.y);
    }
  }
}

}  // namespace

void Graphics::drawRect(double x, double y, double w, double h, std::uint32_t color, double alpha) {
  add(filled(Primitive::Kind::Rect, {x, y, w, h}, color, alpha));
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double radius,
                             std::uint32_t color, double alpha) {
  auto p = filled(Primitive::Kind::Rect, {x, y, w, h}, color, alpha);
  p.cornerRadius = radius;
  add(std::move(p));
}

void Graphics::drawCircle(double cx, double cy, double r, std::uint32_t color, double alpha) {
  add(filled(Primitive::Kind::Ellipse, {cx - r, cy - r, 2 * r, 2 * r}, color, alpha));
}

void Graphics::drawEllipse(double x, double y, double w, double h, std::uint32_t color, double alpha) {
  add(filled(Primitive::Kind::Ellipse, {x, y, w, h}, color, alpha));
}

void Graphics::drawPolygon(std::vector<Point> pts, std::uint32_t color, double alpha) {
  // The box stays at its default because bounds and hit tests read the points of a polygon.
  auto p = filled(Primitive::Kind::Polygon, {}, color, alpha);
  p.points = std::move(pts);
  add(std::move(p));
}

void Graphics::drawLine(std::vector<Point> pts, std::uint32_t color, double width, double alpha) {
  // With no fill set, a line can be hit only through its stroke.
  Primitive p;
  p.kind = Primitive::Kind::Line;
  p.points = std::move(pts);
  p.stroke = color;
  p.strokeWidth = width;
  p.strokeAlpha = alpha;
  add(std::move(p));
}

void Graphics::drawLabel(double x, double y, double w, double h, std::string text,
                         std::uint32_t color, double fontSize) {
  // Neither fill nor stroke is set, so hitTest needs its own branch for labels. The given box
  // counts as the label's extent; the text is not measured.
  Primitive p;
  p.kind = Primitive::Kind::Label;
  p.box = {x, y, w, h};
  p.text = std::move(text);
  p.textColor = color;
  p.fontSize = fontSize;
  add(std::move(p));
}

Rect Graphics::bounds() const {
  Rect r;
  for (const auto& p : items_) r = r.united(primitiveBounds(p));
  return r;
}

bool Graphics::hitTest(Point q) const {
  for (const auto& p : items_) {
    if (p.kind == Primitive::Kind::Label) {
      if (p.box.contains(q.x, q.y)) return true;
      continue;
    }
    // This asks whether a fill is set, not what colour it has, so black (0) counts as filled.
    if (p.fill && insideArea(p, q)) return true;
    if (p.stroke && onStroke(p, q)) return true;
  }
  return false;
}

}  // namespace rt
