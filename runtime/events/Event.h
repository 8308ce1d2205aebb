/*
 * Carries one occurrence through dispatch: what happened, where delivery stands and what listeners
 * decided. The dispatcher sets the target, phase and current target, listeners call the stop and
 * prevent methods, and the dispatcher reads the flags back. The subclass headers come after the
 * class because they derive from it and need it complete.
 */
#pragma once
// Events of the display list and of the runtime's services.
#include <memory>
#include <string>

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
 public:
  // Display list and frame loop
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  // Application
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* EXITING = "exiting";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* CANCEL = "cancel";

  // By default an event neither bubbles nor can be prevented; a subclass or sender opts in.
  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase eventPhase() const { return phase_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { stopped_ = true; }
  // Sets both flags, since ending delivery at this node also ends it for later nodes;
  // stopPropagation alone lets this node's remaining listeners run.
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  bool isPropagationStopped() const { return stopped_; }
  bool isImmediatePropagationStopped() const { return stoppedNow_; }
  // Ignored without an error when the event is not cancelable.
  void preventDefault() { if (cancelable_) prevented_ = true; }
  bool isDefaultPrevented() const { return prevented_; }

  // Used by the dispatcher.
  void setTarget(EventDispatcher* t) { target_ = t; }
  void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }
  void setPhase(EventPhase p) { phase_ = p; }
  // Clears the stop flags for a new dispatch but leaves prevented_, so a reused event stays
  // prevented.
  void resetPropagation() { stopped_ = stoppedNow_ = false; }

 private:
  std::string type_;
  bool bubbles_;
  bool cancelable_;
  EventPhase phase_ = EventPhase::None;
  // Not owned: this pointer and the next are valid only while those dispatchers live.
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool stopped_ = false;
  bool stoppedNow_ = false;
  bool prevented_ = false;
};

}  // namespace rt

// Each event class and the key codes have their own header; kept here for code that includes this one.
#include "runtime/events/ErrorEvent.h"
#include "runtime/events/Keyboard.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TimerEvent.h"
