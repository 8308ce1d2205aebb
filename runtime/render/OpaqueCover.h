#pragma once
// The last primitive of a drawing that paints every pixel of the canvas opaquely: a plain
// rectangle at full opacity, kept square to the device, under no mask and no translucent
// parent, whose box holds the whole canvas (a room's or a panel's background). Nothing painted
// before it can show, so a drawing may start there with the same pixels.
#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/core/Geometry.h"

namespace rt {

class DisplayObject;

struct OpaqueCover {
  const DisplayObject* object = nullptr;
  std::size_t primitive = 0;            // its index in the object's graphics
  std::vector<const DisplayObject*> path;  // the object and its parents up to the root
};

// Walks `root` in paint order, as the renderer does, through `base` onto a width x height canvas.
std::optional<OpaqueCover> findOpaqueCover(const DisplayObject& root, const Matrix& base, double width,
                                           double height);

}  // namespace rt
