#include "src/minigame/ball/BallHitBoxBase.h"

namespace ostrel {

const std::vector<std::string>& BallHitBoxBase::requiredNames() {
  static const std::vector<std::string> names{"hit_mc"};
  return names;
}

}  // namespace ostrel
