/*
 * Builds the obstacle's list of needed children once, on first use.
 */
#include "src/minigame/ball/BallHitBoxBase.h"

const std::vector<std::string>& BallHitBoxBase::requiredNames() {
  static const std::vector<std::string> names{"hit_mc"};
  return names;
}

