#pragma once
// Pointer events: stage position, button state and the position in the current target's space.
#include <string>
#include <utility>

#include "runtime/events/Event.h"

namespace rt {

class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* CLICK = "click";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";

  MouseEvent(std::string type, double stageX, double stageY, bool buttonDown, bool bubbles = true)
      : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY), buttonDown(buttonDown) {}

  double stageX;
  double stageY;
  bool buttonDown;
  // Position in the current target's space; set by the dispatcher for each node.
  double localX = 0;
  double localY = 0;
};

}  // namespace rt
