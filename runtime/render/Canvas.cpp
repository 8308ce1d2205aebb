/*
 * Allocates a cleared pixel buffer with a Cairo surface laid over it, and turns premultiplied
 * pixels back into plain ARGB for reading.
 */
#include "runtime/render/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rt {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    throw std::invalid_argument("canvas size out of range: " + std::to_string(width) + "x" +
                                std::to_string(height));
  // The buffer gets its final size before it is wrapped, because surface_ keeps its address;
  // resizing pixels_ later would leave that address dangling.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  surface_ = wrapPixels(pixels_.data(), width, height);
}

std::uint32_t Canvas::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return unpremultiply(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                               static_cast<std::size_t>(x)]);
}

std::uint32_t unpremultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  // Adding a / 2 rounds to nearest: 0x80402010 has alpha 128, so 64 becomes 128 and the result is
  // 0x80804020.
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

}  // namespace rt
