/*
 * Empties a display container, as TableManager::init() does before adding cells.
 */
#include "src/tools/utils/clearChildren.h"

namespace tools {

void clearChildren(rt::DisplayObjectContainer& container) {
  while (container.numChildren() > 0) container.removeChildAt(0);
}

}  // namespace tools
