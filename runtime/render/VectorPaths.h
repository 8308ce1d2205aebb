#pragma once
// Cairo paths of the vector primitives, in the current user space. `reverse` traces a closed
// outline the other way round, so that the mask builder can give every part of a clip the same
// winding in device space and their union stays whole.
#include <cairo.h>

#include "runtime/core/Geometry.h"
#include "runtime/display/Graphics.h"

namespace rt {

cairo_matrix_t toCairo(const Matrix& m);
// Whether a transform maps to a drawable, finite, non-degenerate device space.
bool isDrawable(const Matrix& m);

void rectPath(cairo_t* cr, const Rect& box, double cornerRadius, bool reverse);
void ellipsePath(cairo_t* cr, const Rect& box, bool reverse);
void polylinePath(cairo_t* cr, const std::vector<Point>& points, bool closed, bool reverse);

// Adds the filled area of a primitive (nothing for a line). Returns whether it added a path.
bool addAreaPath(cairo_t* cr, const Primitive& p, bool reverse);

}  // namespace rt
