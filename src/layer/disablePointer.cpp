/*
 * Clears the pointer flags an object has and skips the kinds it is not.
 */
#include "src/layer/disablePointer.h"

#include "runtime/display/DisplayObjectContainer.h"

void disablePointer(rt::DisplayObject& obj) {
  if (auto* i = obj.asInteractive()) i->mouseEnabled = false;
  if (auto* c = obj.asContainer()) c->mouseChildren = false;
}
