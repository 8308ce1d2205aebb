#pragma once
// Draws a display tree with Cairo: transforms, alpha multiplied down the tree, masks, vector
// looks, text, bitmaps and button states. Invisible objects and objects used as masks are not
// drawn. One renderer serves the window, the PNG snapshots and BitmapData::draw.
#include <cstdint>
#include <optional>

#include "runtime/core/Geometry.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/TextPainter.h"

namespace rt {

class DisplayObject;
class Stage;
struct OpaqueCover;

class Renderer {
 public:
  // Draws `root` and its tree; `base` maps the root's parent space to device space (the root's
  // own transform, alpha and visibility apply). With a cover (OpaqueCover.h), painting starts at
  // the cover's primitive.
  void draw(cairo_t* cr, const DisplayObject& root, const Matrix& base, const OpaqueCover* cover = nullptr);
  // Draws the content and children of `source` through `m`, leaving out its own transform,
  // alpha and visibility.
  void drawContent(cairo_t* cr, const DisplayObject& source, const Matrix& m);

  // Renders the stage at a scale into a canvas of stageWidth * scale x stageHeight * scale,
  // first filled with `background` (0xRRGGBB) or cleared to transparent; a stage whose drawing
  // covers the whole canvas opaquely is painted from that cover on.
  void renderStage(const Stage& stage, Canvas& canvas, double scale,
                   std::optional<std::uint32_t> background = std::nullopt);
  Canvas renderStage(const Stage& stage, double scale,
                     std::optional<std::uint32_t> background = std::nullopt);

  TextPainter& text() { return text_; }

 private:
  class Walk;
  TextPainter text_;
};

// The device size of a stage drawn at a scale.
int scaledSize(int stageSize, double scale);

}  // namespace rt
