#pragma once
// A numbered tile of the sliding blocks.
#include "runtime/core/Geometry.h"
#include "runtime/display/DisplayObjectContainer.h"

class HuaRongItem : public rt::Sprite {
 public:
  int index = 0;
  int location = -1;
  rt::Point nextPoint;
};

