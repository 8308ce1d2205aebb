#pragma once
// A pixel image: premultiplied ARGB32 pixels (the renderer's own format).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

class DisplayObject;

class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0xFFFFFFFF);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  // Premultiplied ARGB32, row after row, stride = width * 4 bytes.
  std::vector<std::uint32_t>& pixels() { return pixels_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // Unpremultiplied ARGB of one pixel; 0 outside the image.
  std::uint32_t getPixel32(int x, int y) const;

  // Draws the source's content and children (not its own transform) into this image, with an
  // optional extra matrix, as the renderer would draw them.
  void draw(const DisplayObject& source, const Matrix* matrix = nullptr);

  // Decodes a PNG image; throws std::runtime_error on bad data.
  static std::shared_ptr<BitmapData> fromPng(std::string_view bytes);

 private:
  int width_;
  int height_;
  bool transparent_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace rt
