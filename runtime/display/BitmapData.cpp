/*
 * Creates filled premultiplied images and reads single pixels back as plain ARGB.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>

namespace rt {

// Negative sizes become 0, and an opaque image ignores the alpha of fillArgb.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
  std::uint32_t a = transparent ? (fillArgb >> 24) : 0xFF;
  // Rounds to nearest: colour 200 at alpha 128 is stored as 25727 / 255 = 100.
  auto premul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  std::uint32_t px = (a << 24) | (premul((fillArgb >> 16) & 0xFF) << 16) |
                     (premul((fillArgb >> 8) & 0xFF) << 8) | premul(fillArgb & 0xFF);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), px);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  std::uint32_t p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  // Rounding loses a little: the stored 100 at alpha 128 reads back as 199. The cap covers pixels
  // whose colour exceeds their alpha.
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

}  // namespace rt
