#pragma once
// An object that can be the target of pointer events.
#include "runtime/display/DisplayObject.h"

namespace rt {

class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled = true;
  InteractiveObject* asInteractive() override { return this; }
};

}  // namespace rt
