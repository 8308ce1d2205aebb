#pragma once
// Timers by milliseconds, counted in whole frames: TIMER on each firing, TIMER_COMPLETE after
// the last of repeatCount firings (0 repeats without end). Due timers fire in the tick's timer
// step. Firing n after start() is due on the first tick whose time since the start is at or
// past n × delay (ticks × 1000 ≥ n × delay × fps), so a repeating timer never drifts: 1,000 ms
// at 24 frames per second fires on exactly every 24th tick. A delay below 1 ms counts as 1 ms.
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class Timer : public EventDispatcher, public std::enable_shared_from_this<Timer> {
 public:
  static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);

  double delay() const { return delay_; }
  int repeatCount() const { return repeatCount_; }
  int currentCount() const { return count_; }
  bool running() const { return running_; }

  void start();
  void stop() { running_ = false; }
  void reset() {
    running_ = false;
    count_ = 0;
  }

  // Called by the frame loop with the number of the tick running: fires every firing due by it.
  void fireDue(long long tick, double fps);

 private:
  Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {}
  bool isDue(long long firing, long long elapsedTicks, double fps) const;
  double delay_;
  int repeatCount_;
  int count_ = 0;
  bool running_ = false;
  long long startTick_ = 0;
  long long firedSinceStart_ = 0;
};

}  // namespace rt
