#pragma once
// A scene that owns a per-frame run list.
#include <cstdint>
#include <memory>

#include "src/tools/game/SceneBase.h"
#include "src/tools/manager/RunManager.h"

namespace tools {

class GameBase : public SceneBase {
 public:
  using SceneBase::SceneBase;
  // The per-frame hook; the subclass registers it with the run list itself.
  virtual void run() {}
  // Creates the run list on that tick source; nothing is attached yet. Overrides call this first.
  virtual void init(rt::EventDispatcher& dispatcher);
  RunManager* runManager() const { return _runManager.get(); }
  // Both need init() first.
  void setIsPause(bool b);
  void startRun();

  std::int32_t money() const { return _money; }
  void setMoney(std::int32_t v) { _money = v; }
  std::int32_t score() const { return _score; }
  void setScore(std::int32_t v) { _score = v; }
  std::int32_t level() const { return _level; }
  void setLevel(std::int32_t v) { _level = v; }
  virtual void reset();

 protected:
  std::int32_t _level = 0;
  std::int32_t _score = 0;
  std::int32_t _money = 0;
  std::unique_ptr<RunManager> _runManager;
};

}  // namespace tools
