#pragma once
// The events a Timer sends.
#include "runtime/events/Event.h"

namespace rt {

class TimerEvent : public Event {
 public:
  static constexpr const char* TIMER = "timer";
  static constexpr const char* TIMER_COMPLETE = "timerComplete";
  using Event::Event;
};

}  // namespace rt
