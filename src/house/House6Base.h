#pragma once
// The daughter's room: the pillow with the Justice card, the doll (assembled in the doll game)
// with the Emperor card, the lamp, the tic-tac-toe mechanism that cracks the son's wall, the
// Death card, and the window the father climbs through alone into the son's room.
#include "src/house/HouseRoom.h"

class House6Base : public HouseRoom {
 public:
  House6Base() : HouseRoom(6) {}

  void init() override;
  // The doll game's OK found the right parts: the doll is finished.
  void wawaOver() override;

 private:
  void buildHotspots();
  void buildRedraws();
  void climbOut(bool split);
};
