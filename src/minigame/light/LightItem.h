#pragma once
// A lamp: lit picture b_mc, unlit picture r_mc, exactly one shown.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

class LightItem : public rt::Sprite {
 public:
  static const std::vector<std::string>& requiredNames();
  void construct() override;
  void setLight(bool b);
  void setLocation(int r, int c) {
    row = r;
    col = c;
  }

  bool isLight = false;
  int row = 0;
  int col = 0;
  std::shared_ptr<rt::DisplayObject> b_mc;
  std::shared_ptr<rt::DisplayObject> r_mc;
};

