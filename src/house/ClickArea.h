#pragma once
// A hotspot placed in a view or close-up clip. Its instance parameters name the room whose
// logic answers the tap (houseIndex, 1 to 8) and the hotspot id (guId, "house1_ditan"). It
// forwards taps to the play that was current when it was built.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/Subscription.h"

class Game;

class ClickArea : public rt::Sprite {
 public:
  int houseIndex = 0;
  std::string guId;

  void construct() override;

 private:
  rt::Subscription click_;
};
