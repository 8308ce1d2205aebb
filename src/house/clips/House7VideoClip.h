#pragma once
// The son's room's video on the TV (luxiang_mc of house7_2): it rests on frame 1; started from
// frame 2 it plays the grandfather's figure in the daughter's layer at frame 316, reports the
// glint over the silver key at 452 and its end at 516, and goes back to rest at 528.
#include <functional>

#include "runtime/display/MovieClip.h"

class House7VideoClip : public rt::MovieClip {
 public:
  using rt::MovieClip::MovieClip;

  static constexpr int FIGURE_FRAME = 316;
  static constexpr int GLINT_FRAME = 452;
  static constexpr int GLINT_OVER_FRAME = 516;
  static constexpr int LAST_FRAME = 528;

  std::function<void()> cb_yinyaoshi;
  std::function<void()> cb_yinyaoshiOver;

  void construct() override;

 private:
  void playFigure();
};
