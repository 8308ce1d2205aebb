#pragma once
// The bedroom, where every new game starts: the carpet and the iron key, the drawer and the
// antique key, the box with the seal-breaking amulet (the mother joins), the pipes that reveal
// the stone, the hidden door in the bookcase with the small box, the scorpion door to the hall
// and the hole down to the basement.
#include <memory>

#include "src/house/HouseLock.h"
#include "src/house/HouseRoom.h"

class House1Base : public HouseRoom {
 public:
  House1Base() : HouseRoom(1), lock(*this) {}

  std::shared_ptr<rt::DisplayObjectContainer> xiangzi_b;  // the box close-up
  HouseLock lock;                                         // the door to the hall

  void init() override;
  void qiuOver() override;
  void complete() override;

 private:
  void buildHotspots();
  void buildRedraws();
  void configureLock();
};
