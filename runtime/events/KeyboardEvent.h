#pragma once
// Key events; their key codes are in Keyboard.h.
#include <string>
#include <utility>

#include "runtime/events/Event.h"
#include "runtime/events/Keyboard.h"

namespace rt {

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, unsigned keyCode, bool cancelable = true)
      : Event(std::move(type), true, cancelable), keyCode(keyCode) {}
  unsigned keyCode;
};

}  // namespace rt
