#pragma once
// The washroom: the bucket and the tap, the loose wall tile with painting piece A, and the
// folding door to the toilet, which must be oiled before the cistern can be reached. The door
// takes taps itself and answers every player.
#include <memory>

#include "runtime/events/Subscription.h"
#include "src/house/HouseRoom.h"

class House5Base : public HouseRoom {
 public:
  House5Base() : HouseRoom(5) {}

  std::shared_ptr<rt::DisplayObjectContainer> matong;  // the toilet close-up

  void init() override;
  // The folding door's own tap handler: whoever plays, it acts as the door's hotspot.
  void onMenClick(rt::Event& e);

 private:
  void buildHotspots();
  void buildRedraws();

  rt::Subscription menClick_;
};
