#pragma once
// The application object: ACTIVATE / DEACTIVATE (window focus), the Back key (a cancelable
// KEY_DOWN whose default action exits), EXITING, keep-awake, and the uncaught-error event.
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class Application : public EventDispatcher {
 public:
  bool keepAwake = false;
  // When true the application exits by itself when its last window closes.
  bool autoExit = true;

  void activate();
  void deactivate();
  bool isActive() const { return active_; }
  // Delivers the Back key; exits unless a listener prevented the default action.
  void backKey();
  void exit();
  bool exitRequested() const { return exitRequested_; }
  // Routes an error that no handler caught; traces it when nobody listens.
  void uncaughtError(const std::string& text);

 private:
  bool active_ = true;
  bool exitRequested_ = false;
  bool reportingError_ = false;
};

}  // namespace rt
