#pragma once
// An obstacle of the ball run; its child hit_mc is the collision shape.
#include "runtime/display/DisplayObjectContainer.h"

class BallHitBoxBase : public rt::Sprite {
 public:
  static const std::vector<std::string>& requiredNames();
};

