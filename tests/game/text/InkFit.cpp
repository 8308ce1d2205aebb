#include "tests/game/text/InkFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "runtime/render/CairoHandles.h"

namespace texttest {
namespace {
// Ink at least this opaque counts; fainter pixels are antialiasing fringe.
constexpr std::uint32_t kInkAlpha = 64;

double alignFactor(rt::TextFormat::Align a) {
  switch (a) {
    case rt::TextFormat::Align::Center: return 0.5;
    case rt::TextFormat::Align::Right: return 1;
    case rt::TextFormat::Align::Left: break;
  }
  return 0;
}
}  // namespace

std::string InkFit::describe(const rt::TextField& field) const {
  std::string s = std::to_string(static_cast<int>(field.boxWidth)) + "x" +
                  std::to_string(static_cast<int>(field.boxHeight)) + " px box:";
  if (overBottom > 0)
    s += " ink reaches " + std::to_string(inkBottom) + " px down (" + std::to_string(overBottom) +
         " px below the box)";
  if (overRight > 0) s += " " + std::to_string(overRight) + " px past the right edge";
  if (overLeft > 0) s += " " + std::to_string(overLeft) + " px past the left edge";
  return s;
}

InkFit measureInk(rt::TextPainter& painter, rt::TextField& field) {
  const double w = field.boxWidth;
  const double h = field.boxHeight;
  // Room around the box: the real box sits at (2m, m) of the canvas.
  const int m = static_cast<int>(std::ceil(std::max({w, h, 100.0})));
  const double extraH = std::max(4 * h, 400.0);
  // A wrapping field lays out by its width only, so only its height grows; one that does not
  // wrap grows by 2m sideways and is shifted so its text lands where the real box puts it.
  const double grow = field.wordWrap ? 0 : 2.0 * m;
  const double shift = alignFactor(field.defaultTextFormat.align) * grow;
  const int cw = static_cast<int>(std::ceil(w)) + 4 * m;
  const int ch = static_cast<int>(std::ceil(h + extraH)) + 2 * m;

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch), 0);
  {
    rt::SurfacePtr surface = rt::wrapPixels(pixels.data(), cw, ch);
    rt::CairoPtr cr(cairo_create(surface.get()));
    field.boxWidth = w + grow;
    field.boxHeight = h + extraH;
    cairo_translate(cr.get(), 2.0 * m - shift, m);
    painter.paintField(cr.get(), field, 1.0);
    field.boxWidth = w;
    field.boxHeight = h;
    cairo_surface_flush(surface.get());
  }

  int minX = cw, maxX = -1, maxY = -1;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x)
      if ((pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(cw) + static_cast<std::size_t>(x)] >> 24) >= kInkAlpha) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  InkFit fit;
  if (maxX < 0) return fit;
  fit.inked = true;
  const int left = 2 * m;
  const int right = left + static_cast<int>(std::floor(w));
  const int bottom = m + static_cast<int>(std::floor(h));
  fit.inkBottom = maxY + 1 - m;
  fit.inkRight = maxX + 1 - left;
  fit.overBottom = std::max(0, maxY + 1 - bottom);
  fit.overRight = std::max(0, maxX + 1 - right);
  fit.overLeft = std::max(0, left - minX);
  return fit;
}

}  // namespace texttest
