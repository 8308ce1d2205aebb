/*
 * Carries an error's text as an event that does not bubble. It is cancelable unless the caller
 * says otherwise, so a listener can call preventDefault to claim the error.
 */
#pragma once
// Errors: the application's uncaught-error event and failed transfers.
#include <string>
#include <utility>

#include "runtime/events/Event.h"

namespace rt {

class ErrorEvent : public Event {
 public:
  static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SECURITY_ERROR = "securityError";
  ErrorEvent(std::string type, std::string text, bool cancelable = true)
      : Event(std::move(type), false, cancelable), text(std::move(text)) {}
  std::string text;
};

}  // namespace rt
