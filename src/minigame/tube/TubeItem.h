#pragma once
// A pipe piece: a clip whose timeline turns its child "mc" a quarter turn per label. State 0 is
// the right orientation.
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

class TubeItem : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  static const std::vector<std::string>& requiredNames();
  static constexpr const char* CHECK_RIGHT = "checkRight";
  void construct() override;

  void setPic(std::shared_ptr<rt::DisplayObject> pic);
  // Advances the state 0 -> 1 -> 2 -> 3 -> 0 with its turn; ignored while a turn plays.
  void nextState();
  int state() const { return _state; }
  // Starts the animated turn into the value; ignored while a turn plays.
  void state(int value);
  // Shows the rest picture of the value, with no event.
  void setStateNoPlay(int value);
  bool isPlay() const { return _isPlaying; }
  void isPlay(bool b) { _isPlaying = b; }

 protected:
  int _state = 0;
  bool _isPlaying = false;

 private:
  void turnEnded(bool backToStart);
};

