#pragma once
// The ball run: the player drags the ball while the obstacle strip slides right one pixel per
// frame; touching an obstacle restarts, the ball's centre in the goal completes.
#include <functional>
#include <memory>

#include "src/minigame/MiniGame.h"

class BallGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr double BALL_X = 432, BALL_Y = 160;
  static constexpr double STRIP_END_X = 966;
  static constexpr double PROBE = 24, PROBE_DIAGONAL = 17;

  void construct() override;
  void reset() override;
  void onGameClose(rt::Event& e) override;
  void run() override;

  std::shared_ptr<rt::DisplayObject> ball_mc;
  std::shared_ptr<rt::MovieClip> hit_mc;
  bool isDown = false;
  std::shared_ptr<rt::SimpleButton> cancel_btn;
  std::function<void()> cb_complete;
  bool isOver = false;

 protected:
  // The restart.
  void gameOver();
};

