#pragma once
// The aim point: frame 1 the mother's crosshair zhunxing_mc (its mc_mc shows the current amulet
// by frame 1 to 3), frame 2 the daughter's sight. Takes no pointer input.
#include <memory>

#include "runtime/display/MovieClip.h"

class SightLayer : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  void construct() override;
  // The crosshair, present on frame 1 only; null on other frames.
  std::shared_ptr<rt::MovieClip> zhunxing_mc() const;
};
