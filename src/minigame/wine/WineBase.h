#pragma once
// A bottle clip whose frame is its number: frames 1 to 16 the wines, 17 an empty bottle. A
// number below 1 hides it. Only a bottle that keeps the 17 it starts with answers a tap.
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/events/Subscription.h"

class WineBase : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  static constexpr int EMPTY = 17;
  void construct() override;
  void setPos(int n);

  int pos = EMPTY;

 private:
  rt::Subscription captionTap_;
};

