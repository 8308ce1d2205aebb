#include "runtime/core/Timer.h"

#include <algorithm>
#include <memory>

#include "runtime/core/Runtime.h"
#include "runtime/events/TimerEvent.h"

namespace rt {

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
  return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  startTick_ = Runtime::instance().tickCount();
  firedSinceStart_ = 0;
  Runtime::instance().registerTimer(weak_from_this());
}

bool Timer::isDue(long long firing, long long elapsedTicks, double fps) const {
  // elapsed × 1000 ≥ firing × delay × fps: exact for whole milliseconds and frame rates (the
  // products are integers well inside a double's exact range).
  return static_cast<double>(elapsedTicks) * 1000.0 >= static_cast<double>(firing) * std::max(delay_, 1.0) * fps;
}

void Timer::fireDue(long long tick, double fps) {
  auto keep = shared_from_this();
  while (running_ && isDue(firedSinceStart_ + 1, tick - startTick_, fps)) {
    ++count_;
    ++firedSinceStart_;
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (repeatCount_ > 0 && count_ >= repeatCount_) {
      running_ = false;
      dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
    }
  }
}

}  // namespace rt
