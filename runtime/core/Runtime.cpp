#include "runtime/core/Runtime.h"

#include <algorithm>
#include <exception>

#include "runtime/core/Timer.h"
#include "runtime/core/Trace.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {
std::unique_ptr<Runtime>& current() {
  static std::unique_ptr<Runtime> r;
  return r;
}

}  // namespace

Runtime& Runtime::instance() {
  if (!current()) current() = std::make_unique<Runtime>();
  return *current();
}

void Runtime::reset() { current().reset(); }

Runtime::Runtime() : stage_(std::make_shared<Stage>()), clock_(std::make_unique<ManualClock>()) {
  static std::uint64_t runs = 0;
  serial_ = ++runs;
}

Runtime::~Runtime() = default;

void Runtime::registerClip(const std::shared_ptr<MovieClip>& clip) { clips_.add(clip); }

void Runtime::watchEnterFrame(const std::weak_ptr<DisplayObject>& obj) { enterFrame_.add(obj.lock()); }

void Runtime::registerTimer(const std::weak_ptr<Timer>& timer) { timers_.add(timer.lock()); }

Runtime::PumpHandle Runtime::addPump(std::function<void()> pump) {
  auto h = std::make_shared<std::function<void()>>(std::move(pump));
  pumps_.add(h);
  return h;
}

void Runtime::tick() {
  ++ticks_;
  if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) manual->advanceFrame(frameRate_);
  dispatchInput();
  broadcastEnterFrame();
  advanceClips();
  fireTimers();
  runPumps();
}

void Runtime::dispatchInput() {
  auto events = std::move(input_);
  input_.clear();
  for (auto& e : events) guarded(e);
}

void Runtime::broadcastEnterFrame() {
  auto targets = enterFrame_.snapshot();
  for (auto& w : targets) {
    auto obj = w.lock();
    if (!obj || !obj->hasEventListener(Event::ENTER_FRAME)) continue;
    guarded([&] { obj->dispatchEvent(Event(Event::ENTER_FRAME)); });
  }
}

void Runtime::advanceClips() {
  std::vector<std::shared_ptr<MovieClip>> due;
  auto clips = clips_.snapshot();
  for (auto& w : clips) {
    auto c = w.lock();
    if (!c) continue;
    bool scriptDue = false;
    guarded([&] { scriptDue = c->advance(); });
    if (scriptDue) due.push_back(c);
  }
  for (auto& c : due) guarded([&] { c->runPendingScript(); });
}

void Runtime::fireTimers() {
  auto timers = timers_.snapshot();
  for (auto& w : timers)
    if (auto t = w.lock(); t && t->running()) guarded([&] { t->fireDue(ticks_, frameRate_); });
}

void Runtime::runPumps() {
  auto pumps = pumps_.snapshot();
  for (auto& w : pumps)
    if (auto p = w.lock()) guarded(*p);
}

std::size_t Runtime::liveClipCount() { return clips_.size(); }

// ---- Timer ----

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

// ---- Application ----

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
  if (dispatchEvent(e)) exit();
}

void Application::exit() {
  if (exitRequested_) return;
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
