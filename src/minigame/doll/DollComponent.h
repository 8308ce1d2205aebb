#pragma once
// A doll part: its kind (the slot it fits) and its home position.
#include "runtime/core/Geometry.h"
#include "runtime/display/DisplayObjectContainer.h"

class DollComponent : public rt::Sprite {
 public:
  int type() const { return _type; }
  // Stores the kind and makes the current position the home.
  void type(int t);
  // Back home.
  void huanyuan();

  rt::Point zuobiao;

 private:
  int _type = 0;
};

// A slot's occupant.
struct DollComponentBox {
  std::shared_ptr<DollComponent> info;
};

