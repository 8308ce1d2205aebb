#pragma once
#include "runtime/display/DisplayObjectContainer.h"

namespace tools {

// Removes the container's first child again and again until it has none.
void clearChildren(rt::DisplayObjectContainer& container);

}  // namespace tools
