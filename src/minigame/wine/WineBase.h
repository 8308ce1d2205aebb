#pragma once
// A bottle clip whose frame is its number: frames 1 to 16 the wines, 17 an empty bottle. A
// number below 1 hides it. Only a bottle that keeps the 17 it starts with answers a tap.
#include <memory>
#include <span>
#include <string>
#include <vector>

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

// Shows the chosen bottle numbers in the places, in order; the places past the list are hidden.
void showChosenBottles(std::span<const std::shared_ptr<WineBase>> places, const std::vector<int>& chosen);
