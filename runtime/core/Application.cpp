/*
 * Keeps the activation and exit flags and announces their changes as events. Each flag is set
 * before its event goes out, so listeners see the new state.
 */
#include "runtime/core/Application.h"

#include <exception>
#include <string>

#include "runtime/core/Trace.h"
#include "runtime/events/ErrorEvent.h"
#include "runtime/events/Event.h"
#include "runtime/events/Keyboard.h"
#include "runtime/events/KeyboardEvent.h"

namespace rt {

void Application::activate() {
  active_ = true;
  dispatchEvent(Event(Event::ACTIVATE));
}

void Application::deactivate() {
  active_ = false;
  dispatchEvent(Event(Event::DEACTIVATE));
}

void Application::backKey() {
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, Keyboard::BACK, true);
  // A listener that prevents the default makes dispatchEvent return false, and the exit is
  // skipped.
  if (dispatchEvent(e)) exit();
}

void Application::exit() {
  if (exitRequested_) return;
  // Set before dispatching, so a listener that calls exit again returns at once.
  exitRequested_ = true;
  dispatchEvent(Event(Event::EXITING));
}

void Application::uncaughtError(const std::string& text) {
  if (reportingError_) {  // thrown by an error handler itself: no second round
    trace("uncaught error in the error handler: " + text);
    return;
  }
  trace("uncaught error: " + text);
  ErrorEvent e(ErrorEvent::UNCAUGHT_ERROR, text);
  // While set, an error reported from within a handler is only traced, which prevents endless
  // recursion.
  reportingError_ = true;
  try {
    dispatchEvent(e);
  } catch (const std::exception& inner) {
    trace(std::string("uncaught error in the error handler: ") + inner.what());
  } catch (...) {
    trace("uncaught error in the error handler: unknown error");
  }
  reportingError_ = false;
}

}  // namespace rt
