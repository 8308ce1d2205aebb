#pragma once
// The study behind the spider door: the four scores on the piano and the tune with the
// gramophone's power on, the gramophone's copper, silver and gold doors (oil, the passage
// amulet, the small ring) and puzzle piece B, the book with the true-sight amulet and the
// copper key behind the hall's writing, the matches, and score C, whose pick-up brings the
// daughter into the party.
#include <memory>

#include "src/house/HouseRoom.h"

class House3Base : public HouseRoom {
 public:
  House3Base() : HouseRoom(3) {}

  std::shared_ptr<rt::DisplayObjectContainer> liushengji;  // the gramophone close-up
  std::shared_ptr<rt::DisplayObjectContainer> book;        // the book close-up

  void init() override;

 protected:
  // The piano game's completion, given to it at each opening.
  void onPianoOver();

 private:
  void buildHotspots();
  void buildRedraws();
  void openPiano();
  // One of the gramophone's three doors: lock switch, content switch, key, what it gives.
  void gramophoneDoor(const std::string& hotspot, const std::string& lockId, const std::string& takenId,
                      const std::string& key, std::function<void()> give);
  void scoreCheck();
  // Draws a lock of the gramophone and what lies behind it, in house3_1 and in the close-up.
  void drawDoor(const std::string& lockClip, const std::string& contentClip, const std::string& lockId,
                const std::string& takenId);
  void drawBook();

  std::function<void()> tunePlayed_;  // the dialogue "h3_gangqin3", then the gramophone opens
};
