#pragma once
// The upstairs corridor: the painting that takes three pieces and releases the stone ball, the
// ball run on the mural that frees the dead toad, the vase that floats up painting piece C,
// blueprint piece C, the frog door to the daughter's room and the centipede door to the son's.
#include <memory>

#include "src/house/HouseLock.h"
#include "src/house/HouseRoom.h"

class House4Base : public HouseRoom {
 public:
  House4Base() : HouseRoom(4), girlLock(*this), boyLock(*this) {}

  std::shared_ptr<rt::DisplayObjectContainer> pingzi;  // the vase close-up

  void init() override;
  void pintuOK();
  void gameOver();
  void completeGirl() override;
  void completeBoy() override;

 protected:
  HouseLock girlLock;  // the frog door
  HouseLock boyLock;   // the centipede door

 private:
  void buildHotspots();
  void buildRedraws();
  void configureLocks();
  void placePiece(const std::string& item, const std::string& placed);

  std::function<void()> ballBroken_;  // the dialogue "h4_gameOver", then the ball breaks
};
