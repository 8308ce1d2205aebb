#pragma once
// A premultiplied ARGB32 image the renderer draws into; the window platform copies it to the
// window and the headless platform writes it to PNG.
#include <cstdint>
#include <vector>

#include "runtime/render/CairoHandles.h"

namespace rt {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Row after row, width * 4 bytes a row.
  const std::uint32_t* data() const { return pixels_.data(); }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // Unpremultiplied ARGB of one pixel; 0 outside the image.
  std::uint32_t pixel(int x, int y) const;
  cairo_surface_t* surface() { return surface_.get(); }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  SurfacePtr surface_;
};

// Unpremultiplies one ARGB32 pixel.
std::uint32_t unpremultiply(std::uint32_t argb);

}  // namespace rt
