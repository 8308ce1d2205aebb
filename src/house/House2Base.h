#pragma once
// The hall, the hub of the house: the cabinet with drawing piece A, the table close-up with the
// cake, the knife and piece B, the hammer and the stairs, the wind chimes and the painting with
// piece D, the spider door to the study with the daughter behind it, the candles and the
// writing, and the front door that ends the game.
#include <memory>

#include "src/house/HouseLock.h"
#include "src/house/HouseRoom.h"

class House2Base : public HouseRoom {
 public:
  House2Base() : HouseRoom(2), lock(*this) {}

  HouseLock lock;  // the study door

  void init() override;
  void complete() override;

 private:
  void buildHotspots();
  void buildRedraws();
  void configureLock();
  void studyDoor();
  void frontDoorAlert();
  // The cake, the knife and piece B stand in house2_1 and again in the table close-up.
  void onTable(const std::string& name, bool visible);
};
