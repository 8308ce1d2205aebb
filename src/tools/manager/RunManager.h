#pragma once
// The per-frame run list. On each frame tick of its source it calls its functions in order;
// additions take effect at once (also during a walk), removals are queued until the walk ends.
// An entry whose owner is gone is skipped and dropped at the end of the walk.
#include <deque>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "src/tools/manager/RunFunction.h"

namespace tools {

class RunManager {
 public:
  // The alternative source, when given, is used instead of the first.
  explicit RunManager(rt::EventDispatcher& source, rt::EventDispatcher* alternative = nullptr);
  // Detaches from the tick, so a freed run list is never called.
  ~RunManager() = default;
  RunManager(const RunManager&) = delete;
  RunManager& operator=(const RunManager&) = delete;

  void addRunFunction(RunFunction f) { runList_.push_back(std::move(f)); }
  void removeRunFunction(RunFunction f) { removalQueue_.push_back(std::move(f)); }
  bool hasRunFunction(const RunFunction& f) const;
  void setIsPause(bool b) { pause_ = b; }
  bool isPause() const { return pause_; }

  void startRun();
  void stopRun() { tick_.reset(); }
  void removeManagerListener() { stopRun(); }
  void removeAllListener() { runList_.clear(); }
  bool isRunning() const { return tick_.active(); }

  void onEnterFrame(rt::Event& tick);

 private:
  void drainRemovals() noexcept;
  rt::EventDispatcher* source_;
  bool pause_ = false;
  std::vector<RunFunction> runList_;
  std::deque<RunFunction> removalQueue_;
  rt::Subscription tick_;
};

}  // namespace tools
