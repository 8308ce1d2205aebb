/*
 * Tests place coloured rects with rect(), adjust the returned sprites, call draw() to render the
 * whole stage to a canvas, and compare its pixels exactly or with near().
 */
#pragma once
// Small trees drawn on the stage and read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "runtime/display/Create.h"
#include "runtime/render/Renderer.h"
#include "tests/support/RuntimeFixture.h"

namespace rendertest {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

inline int alphaOf(std::uint32_t argb) { return static_cast<int>(argb >> 24); }
inline int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

class RenderFixture : public testsupport::RuntimeFixture {
 public:
  using RuntimeFixture::stage;
  // x and y move the sprite while the shape starts at its local origin, so scaling and rotation
  // act about the rect's top left corner. Without a parent the sprite goes straight onto the
  // stage.
  std::shared_ptr<rt::Sprite> rect(double x, double y, double w, double h, std::uint32_t rgb,
                                   rt::DisplayObjectContainer* parent = nullptr) {
    auto s = rt::make<rt::Sprite>();
    s->x = x;
    s->y = y;
    s->graphics().drawRect(0, 0, w, h, rgb);
    (parent ? *parent : static_cast<rt::DisplayObjectContainer&>(stage())).addChild(s);
    return s;
  }
  rt::Canvas draw(double scale = 1) { return renderer.renderStage(stage(), scale); }

  rt::Renderer renderer;
};

// Whether two unpremultiplied ARGB pixels agree within a tolerance per channel.
inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
  // Shifts 0, 8, 16 and 24 cover blue, green, red and alpha. The tolerance absorbs rounding: half
  // of 255 is 127.5, which may be stored as 127 or 128.
  for (int shift = 0; shift < 32; shift += 8)
    if (std::abs(channel(a, shift) - channel(b, shift)) > tolerance) return false;
  return true;
}

}  // namespace rendertest
