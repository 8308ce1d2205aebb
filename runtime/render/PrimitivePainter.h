#pragma once
// Paints one vector primitive or one bitmap in the current user space, at an alpha.
#include <cairo.h>

#include "runtime/display/Graphics.h"

namespace rt {

class BitmapData;
class TextPainter;

void paintPrimitive(cairo_t* cr, const Primitive& p, double alpha, TextPainter& text);
// How many separately painted parts a primitive has (fill, stroke, text).
int primitiveParts(const Primitive& p);
void paintBitmap(cairo_t* cr, const BitmapData& data, bool smoothing, double alpha);

}  // namespace rt
