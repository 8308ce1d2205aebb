#pragma once
// The son's room: the cracked wall with the sliding-block game, the TV and recorder whose video
// shows the grandfather to the daughter and, for a while, a glint over the hidden silver key, the
// tarot box that takes the four cards and gives the snake, the lamp cap, the centipede and the
// Devil card, and the window back to the daughter's room.
#include <memory>

#include "src/house/HouseRoom.h"

class House7VideoClip;

class House7Base : public HouseRoom {
 public:
  House7Base() : HouseRoom(7) {}

  std::shared_ptr<rt::DisplayObjectContainer> daqiang;  // the solved wall's close-up

  void init() override;
  // The video's glint begins and ends.
  void yinShow();
  void yinHide();
  // All four cards in the box open it.
  void taluoOK();
  // The sliding-block game is solved.
  void huarongComp();

  bool isVideoPlaying() const { return _isLuxiangPlay; }

 protected:
  bool _isLuxiangPlay = false;

 private:
  void buildHotspots();
  void buildRedraws();
  void startVideo();
  void placeCard(const std::string& setId, const std::string& item, const std::string& key);
  std::shared_ptr<House7VideoClip> video() const;
  std::shared_ptr<rt::MovieClip> figure() const;
};
