#pragma once
// The main layer: holds the current room, the daughter's reveal mask and her snow clip.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

class MainLayer : public rt::Sprite {
 public:
  static const std::vector<std::string>& requiredNames();
  void construct() override;

  // Empties house_mc, then adds mc if given.
  void setHouse(std::shared_ptr<rt::DisplayObject> mc);
  // The snow plays from its label "xuehua".
  void xuehua();
  // The snow goes to frame 1 and stops.
  void stopPlay();

  std::shared_ptr<rt::DisplayObjectContainer> house_mc;
  std::shared_ptr<rt::DisplayObject> mask_c_mc;
  std::shared_ptr<rt::MovieClip> xuehua_mc;
};
