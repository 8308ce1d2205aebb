#pragma once
// The ball run: the player drags the ball while the obstacle strip slides right one pixel per
// frame; touching an obstacle restarts, the ball's centre in the goal completes. The ball stays
// inside the field (its probe ring on the stage), and a frame's move is tested along its path in
// sub-steps no longer than SWEEP_STEP, so no wall is crossed by a jump.
#include <functional>
#include <memory>

#include "src/minigame/MiniGame.h"

class BallGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr double BALL_X = 432, BALL_Y = 160;
  static constexpr double STRIP_END_X = 966;
  static constexpr double PROBE = 24, PROBE_DIAGONAL = 17;
  static constexpr double SWEEP_STEP = 12;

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

 private:
  // The pointer's position brought into the field, in the panel's space.
  rt::Point inField(rt::Point stagePoint) const;
  // Moves the ball's centre to `to` in sub-steps, testing the obstacles at each; stops at a hit.
  void sweepTo(rt::Point to);
  // Tests every obstacle against the probes around the ball, restarting on each hit; true when
  // one hit.
  bool collide();
};
