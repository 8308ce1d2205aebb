#pragma once
// Timers by milliseconds of the platform clock: TIMER on each firing, TIMER_COMPLETE after the
// last of repeatCount firings (0 repeats without end). Due timers fire in the tick's timer step.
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

  // Called by the frame loop: fires every firing due by now.
  void fireDue(double now);

 private:
  Timer(double delayMs, int repeatCount) : delay_(delayMs), repeatCount_(repeatCount) {}
  double delay_;
  int repeatCount_;
  int count_ = 0;
  bool running_ = false;
  double nextFire_ = 0;
};

}  // namespace rt
