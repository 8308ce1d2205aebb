#pragma once
// A container with its own vector look.
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
 public:
  bool buttonMode = false;
};

}  // namespace rt
