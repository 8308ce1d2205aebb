/*
 * Builds one path from everything a mask object shows and intersects the context's clip with it.
 * addShape recurses through button states and children, appending to the context's current path
 * and counting parts, and clipToMask turns the finished path into the clip. The context's matrix
 * is left changed, so a caller that needs it must save and restore it.
 */
#include "runtime/render/MaskClip.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/render/VectorPaths.h"
#include "runtime/text/TextField.h"

namespace rt {
namespace {

// Adds the object's shape; every part is traced clockwise in device space, so the parts unite
// under the winding rule. Returns the number of parts added.
int addShape(cairo_t* cr, const DisplayObject& obj, const Matrix& toDevice) {
  if (!isDrawable(toDevice)) return 0;
  cairo_matrix_t m = toCairo(toDevice);
  cairo_set_matrix(cr, &m);
  // A negative determinant means a mirrored transform, as with a = -1 and d = 1. Tracing backwards
  // there restores the common direction; otherwise overlapping parts could cancel to winding 0 and
  // leave a hole.
  bool reverse = toDevice.a * toDevice.d - toDevice.b * toDevice.c < 0;
  int parts = 0;
  for (const auto& p : obj.graphics().items())
    if ((p.fill || p.kind == Primitive::Kind::Label) && addAreaPath(cr, p, reverse)) ++parts;
  if (dynamic_cast<const TextField*>(&obj) || dynamic_cast<const Bitmap*>(&obj)) {
    Rect box = obj.localBounds();
    if (!box.isEmpty()) {
      rectPath(cr, box, 0, reverse);
      ++parts;
    }
  }
  if (auto* button = dynamic_cast<const SimpleButton*>(&obj)) {
    // Without a hit state the up state stands in, and its visible flag is not consulted.
    auto hit = button->hitTestState ? button->hitTestState : button->upState;
    if (hit) parts += addShape(cr, *hit, toDevice * hit->matrix());
  }
  if (auto* c = obj.asContainer())
    for (const auto& child : c->children())
      if (child->visible && !child->isUsedAsMask())
        parts += addShape(cr, *child, toDevice * child->matrix());
  return parts;
}

}  // namespace

bool clipToMask(cairo_t* cr, const DisplayObject& mask, const Matrix& maskToDevice) {
  cairo_new_path(cr);
  int parts = addShape(cr, mask, maskToDevice);
  // With no parts the clip stays as it was, so the caller has to act on false by skipping the
  // masked object.
  if (parts == 0) {
    cairo_new_path(cr);
    return false;
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
  return true;
}

}  // namespace rt
