#pragma once
// Clipping to a mask object: the union of the filled areas of its vector primitives, text and
// bitmap boxes, button hit states and visible children, in the mask's own transform — the same
// shape the hit test uses.
#include <cairo.h>

#include "runtime/core/Geometry.h"

namespace rt {

class DisplayObject;

// Intersects the clip with the mask's shape; `maskToDevice` maps the mask's local space to
// device space. Returns false when the shape is empty (nothing masked by it can show).
bool clipToMask(cairo_t* cr, const DisplayObject& mask, const Matrix& maskToDevice);

}  // namespace rt
