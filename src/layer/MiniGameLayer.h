#pragma once
// Shows one mini-game at a time and hooks its per-frame entry into the play's run list.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

class MiniGame;
class Play;

class MiniGameLayer : public rt::Sprite {
 public:
  // The play whose run list drives the shown game; the play hands itself over when it builds
  // the layer.
  void setPlay(std::weak_ptr<Play> play) { play_ = std::move(play); }
  std::shared_ptr<MiniGame> currGame() const { return currGame_; }
  // Shows game alone on the layer; none closes the one on show.
  void setCurrGame(std::shared_ptr<MiniGame> game);

 private:
  std::shared_ptr<MiniGame> currGame_;
  std::weak_ptr<Play> play_;
};
