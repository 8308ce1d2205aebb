#pragma once
// An amulet animation: holds still on frame 1, plays from frame 2 when used, and on its last
// frame hides itself and reports through cb_playOver.
#include <functional>

#include "runtime/display/MovieClip.h"

class AmuletBase : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;

  std::function<void()> cb_playOver;

  void construct() override;
  void playOver();
};
