#pragma once
// A hotspot placed in a view or close-up clip. Its instance parameters name the room whose
// logic answers the tap (houseIndex, 1 to 8) and the hotspot id (guId, "house1_ditan"). It
// forwards taps to the play that the room building its clip hands it; without one a tap does
// nothing.
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/Subscription.h"

class Play;

class ClickArea : public rt::Sprite {
 public:
  int houseIndex = 0;
  std::string guId;

  void construct() override;
  void setPlay(std::weak_ptr<Play> play) { play_ = std::move(play); }

 private:
  rt::Subscription click_;
  std::weak_ptr<Play> play_;
};
