/*
 * Holds a scene's counters and passes pause and start on to the RunManager that init creates;
 * before init both throw std::logic_error.
 */
#include "src/tools/game/GameBase.h"

#include <stdexcept>

namespace tools {

// A second call replaces the run list and destroys the former one.
void GameBase::init(rt::EventDispatcher& dispatcher) { _runManager = std::make_unique<RunManager>(dispatcher); }

void GameBase::setIsPause(bool b) {
  if (!_runManager) throw std::logic_error("GameBase: isPause needs init() first");
  _runManager->setIsPause(b);
}

void GameBase::startRun() {
  if (!_runManager) throw std::logic_error("GameBase: startRun needs init() first");
  _runManager->startRun();
}

// Clears only the counters; the run list is left as it is.
void GameBase::reset() {
  _level = 0;
  _score = 0;
  _money = 0;
}

}  // namespace tools
