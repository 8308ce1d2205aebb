#pragma once
// A stand-in room: its views come from the symbols house<N>_1 ... (a ring, the close-up view
// house<N>_5 of the hall and the son's room below view 1), its hotspots give what the play core
// needs to be played through (items, amulet 1, the mother, a sealed door, both endings), and it
// carries the completion members the controller and the panels call.
#include <string>

#include "src/house/HouseBase.h"

class StandinHouse : public HouseBase {
 public:
  explicit StandinHouse(int room) : room_(room) {}

  void init() override;
  void houseClick(const std::string& id) override;

  void qiuOver() override;
  void complete() override;
  void completeGirl() override;
  void completeBoy() override;
  void completeShe() override;
  void wawaOver() override;

 protected:
  void redraw(const std::string& id) override;

 private:
  void openDoor(const std::string& menK);
  void toRoom(int room, const std::string& viewId);
  std::string view(int k) const { return "house" + std::to_string(room_) + "_" + std::to_string(k); }

  int room_;
};
