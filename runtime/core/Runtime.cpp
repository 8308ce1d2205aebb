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

template <class T>
void prune(std::vector<std::weak_ptr<T>>& v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](const auto& w) { return w.expired(); }), v.end());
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

void Runtime::registerClip(const std::shared_ptr<MovieClip>& clip) { clips_.push_back(clip); }

void Runtime::watchEnterFrame(std::weak_ptr<DisplayObject> obj) {
  auto o = obj.lock();
  if (!o) return;
  for (const auto& w : enterFrame_)
    if (w.lock() == o) return;
  enterFrame_.push_back(std::move(obj));
}

void Runtime::registerTimer(std::weak_ptr<Timer> timer) {
  auto t = timer.lock();
  for (const auto& w : timers_)
    if (w.lock() == t) return;
  timers_.push_back(std::move(timer));
}

Runtime::PumpHandle Runtime::addPump(std::function<void()> pump) {
  auto h = std::make_shared<std::function<void()>>(std::move(pump));
  pumps_.push_back(h);
  return h;
}

void Runtime::guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    application_.uncaughtError(e.what());
  } catch (...) {
    application_.uncaughtError("unknown error");
  }
}

void Runtime::tick() {
  ++ticks_;
  if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) manual->advance(1000.0 / frameRate_);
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
  prune(enterFrame_);
  auto targets = enterFrame_;
  for (auto& w : targets) {
    auto obj = w.lock();
    if (!obj || !obj->hasEventListener(Event::ENTER_FRAME)) continue;
    guarded([&] { obj->dispatchEvent(Event(Event::ENTER_FRAME)); });
  }
}

void Runtime::advanceClips() {
  prune(clips_);
  std::vector<std::shared_ptr<MovieClip>> due;
  auto clips = clips_;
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
  prune(timers_);
  auto timers = timers_;
  double now = clock_->now();
  for (auto& w : timers)
    if (auto t = w.lock(); t && t->running()) guarded([&] { t->fireDue(now); });
}

void Runtime::runPumps() {
  prune(pumps_);
  auto pumps = pumps_;
  for (auto& w : pumps)
    if (auto p = w.lock()) guarded(*p);
}

std::size_t Runtime::liveClipCount() {
  prune(clips_);
  return clips_.size();
}

// ---- Timer ----

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
  return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  nextFire_ = Runtime::instance().clock().now() + delay_;
  Runtime::instance().registerTimer(weak_from_this());
}

void Timer::fireDue(double now) {
  auto keep = shared_from_this();
  while (running_ && now >= nextFire_) {
    ++count_;
    nextFire_ += std::max(delay_, 1.0);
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
  trace("uncaught error: " + text);
  ErrorEvent e(ErrorEvent::UNCAUGHT_ERROR, text);
  try {
    dispatchEvent(e);
  } catch (const std::exception& inner) {
    trace(std::string("uncaught error in the error handler: ") + inner.what());
  }
}

}  // namespace rt
