#pragma once
// A player's way through the ball run, planned from the walls as the panel shows them before the
// first press, moving the pointer no more than MAX_MOVE a frame; and a watch that finds every
// frame in which the ball met a wall on its way from its last place (a wall crossed by a jump
// included) and every restart.
#include <string>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/events/Subscription.h"
#include "src/minigame/ball/BallGame.h"

namespace minigametest {

struct BallRunPlan {
  static constexpr double MAX_MOVE = 12;
  // The press on the ball, then the pointer's place for each frame after it, the last one in the
  // goal.
  rt::Point press;
  std::vector<rt::Point> moves;
};

// Throws when the strip has moved already or no way reaches the goal.
BallRunPlan planBallRun(const BallGame& game);

class BallPathWatch {
 public:
  explicit BallPathWatch(BallGame& game);
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void onFrame();

  BallGame& game_;
  rt::Point last_;
  double lastStrip_;
  std::vector<std::string> faults_;
  rt::Subscription frames_;
};

}  // namespace minigametest
