#pragma once
// The transition clip placed in every room symbol (instance "switchS"): curr_mc holds the view on
// screen, next_mc the incoming view during a slide. Frame 1 is the rest position; frames 2 to 8
// slide the incoming view into place, and the room completes the change at frame 8.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

class SwitchScenesBase : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  static const std::vector<std::string>& requiredNames();
  void construct() override;

  std::shared_ptr<rt::DisplayObjectContainer> curr_mc;
  std::shared_ptr<rt::DisplayObjectContainer> next_mc;
};
