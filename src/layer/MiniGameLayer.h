#pragma once
// Shows one mini-game at a time and hooks its per-frame entry into the play's run list.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

class MiniGame;

class MiniGameLayer : public rt::Sprite {
 public:
  std::shared_ptr<MiniGame> currGame() const { return currGame_; }
  // Shows game alone on the layer; none closes the one on show.
  void setCurrGame(std::shared_ptr<MiniGame> game);

 private:
  std::shared_ptr<MiniGame> currGame_;
};
