#pragma once
// Whether a text field's text fits its box as the player sees it: the field is drawn by the
// renderer's own text painter with room to spare around the box, and any ink outside the box
// is what the box would cut off.
#include <string>

#include "runtime/render/TextPainter.h"
#include "runtime/text/TextField.h"

namespace texttest {

struct InkFit {
  bool inked = false;  // anything drawn at all
  // Pixels of ink past each edge of the box (0 when none).
  int overRight = 0;
  int overBottom = 0;
  int overLeft = 0;
  // Lowest ink row and rightmost ink column, counted from the box's top left corner.
  int inkBottom = 0;
  int inkRight = 0;
  bool fits() const { return overRight == 0 && overBottom == 0 && overLeft == 0; }
  std::string describe(const rt::TextField& field) const;
};

// Draws the field as it stands (font, wrapping, width, text) with its box grown downwards (and,
// for a field that does not wrap, sideways about its alignment) and measures the ink against
// the real box. The field is left as it was.
InkFit measureInk(rt::TextPainter& painter, rt::TextField& field);

}  // namespace texttest
