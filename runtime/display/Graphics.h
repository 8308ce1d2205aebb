#pragma once
// The vector look of a display object: filled and stroked primitives in local coordinates.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

struct Primitive {
  enum class Kind { Rect, Ellipse, Polygon, Line, Label };
  Kind kind = Kind::Rect;
  Rect box;                   // Rect, Ellipse (bounding box), Label (layout box)
  std::vector<Point> points;  // Polygon (closed), Line (open polyline)
  double cornerRadius = 0;    // Rect
  std::optional<std::uint32_t> fill;  // 0xRRGGBB
  double fillAlpha = 1;
  std::optional<std::uint32_t> stroke;
  double strokeWidth = 1;
  double strokeAlpha = 1;
  std::string text;  // Label
  std::uint32_t textColor = 0;
  double fontSize = 12;
  bool bold = false;
};

class Graphics {
 public:
  void clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }
  void add(Primitive p) { items_.push_back(std::move(p)); }
  const std::vector<Primitive>& items() const { return items_; }

  // Drawing helpers in the style of a retained vector API.
  void drawRect(double x, double y, double w, double h, std::uint32_t color, double alpha = 1);
  void drawRoundRect(double x, double y, double w, double h, double radius, std::uint32_t color,
                     double alpha = 1);
  void drawCircle(double cx, double cy, double r, std::uint32_t color, double alpha = 1);
  void drawEllipse(double x, double y, double w, double h, std::uint32_t color, double alpha = 1);
  void drawPolygon(std::vector<Point> pts, std::uint32_t color, double alpha = 1);
  void drawLine(std::vector<Point> pts, std::uint32_t color, double width = 1, double alpha = 1);
  void drawLabel(double x, double y, double w, double h, std::string text, std::uint32_t color,
                 double fontSize = 12);

  Rect bounds() const;
  // Whether the local point lies on a filled area or a stroke. A zero-alpha fill hits.
  bool hitTest(Point local) const;

 private:
  std::vector<Primitive> items_;
};

}  // namespace rt
