#include "runtime/render/PrimitivePainter.h"

#include <algorithm>

#include "runtime/display/Bitmap.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/TextPainter.h"
#include "runtime/render/VectorPaths.h"

namespace rt {
namespace {

void setSource(cairo_t* cr, std::uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                        (rgb & 0xFF) / 255.0, alpha);
}

bool hasStroke(const Primitive& p) { return p.stroke && p.strokeWidth > 0 && p.strokeAlpha > 0; }
bool hasFill(const Primitive& p) {
  return p.fill && p.fillAlpha > 0 && p.kind != Primitive::Kind::Line;
}

// A box's stroke, filled as the ring between its outer and inner outlines: the same pixels
// as Cairo's stroker gives with mitred joins, for a fraction of the cost.
void strokeBox(cairo_t* cr, const Rect& box, double radius, double width) {
  double h = width / 2;
  Rect outer{box.x - h, box.y - h, box.width + width, box.height + width};
  Rect inner{box.x + h, box.y + h, box.width - width, box.height - width};
  cairo_new_path(cr);
  rectPath(cr, outer, radius > 0 ? radius + h : 0, false);
  if (!inner.isEmpty()) rectPath(cr, inner, std::max(0.0, radius - h), true);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

void fill(cairo_t* cr, const Primitive& p, double alpha) {
  cairo_new_path(cr);
  addAreaPath(cr, p, false);
  // Polygons fill by the even-odd rule, as the hit test counts crossings.
  cairo_set_fill_rule(cr, p.kind == Primitive::Kind::Polygon ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  setSource(cr, *p.fill, p.fillAlpha * alpha);
  cairo_fill(cr);
}

void stroke(cairo_t* cr, const Primitive& p, double alpha) {
  setSource(cr, *p.stroke, p.strokeAlpha * alpha);
  bool box = p.kind == Primitive::Kind::Rect || p.kind == Primitive::Kind::Label;
  if (box) {
    strokeBox(cr, p.box, p.kind == Primitive::Kind::Rect ? p.cornerRadius : 0, p.strokeWidth);
    return;
  }
  cairo_new_path(cr);
  if (p.kind == Primitive::Kind::Line)
    polylinePath(cr, p.points, false, false);
  else
    addAreaPath(cr, p, false);
  cairo_set_line_width(cr, p.strokeWidth);
  cairo_stroke(cr);
}

}  // namespace

int primitiveParts(const Primitive& p) {
  return (hasFill(p) ? 1 : 0) + (hasStroke(p) ? 1 : 0) +
         (p.kind == Primitive::Kind::Label && !p.text.empty() ? 1 : 0);
}

void paintPrimitive(cairo_t* cr, const Primitive& p, double alpha, TextPainter& text) {
  if (hasFill(p)) fill(cr, p, alpha);
  if (hasStroke(p) && (p.kind != Primitive::Kind::Line || p.points.size() > 1)) stroke(cr, p, alpha);
  if (p.kind == Primitive::Kind::Label) text.paintLabel(cr, p, alpha);
}

void paintBitmap(cairo_t* cr, const BitmapData& data, bool smoothing, double alpha) {
  if (data.width() <= 0 || data.height() <= 0) return;
  // Cairo only reads the pixels here; the surface never writes to them.
  auto* pixels = const_cast<std::uint32_t*>(data.pixels().data());
  SurfacePtr surface = wrapPixels(pixels, data.width(), data.height());
  cairo_set_source_surface(cr, surface.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, data.width(), data.height());
  if (alpha >= 1) {
    cairo_fill(cr);
  } else {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
  // Let go of the surface before its pixels can change.
  cairo_set_source_rgb(cr, 0, 0, 0);
}

}  // namespace rt
