/*
 * Owns the current Runtime and drives its frame loop. tick() counts the frame, moves a manual
 * clock on, then runs input, ENTER_FRAME, clips, timers and pumps in that fixed order. The last
 * four walk a pruned snapshot of weak entries, so handlers may register or release objects during
 * the walk.
 */
#include "runtime/core/Runtime.h"

#include "runtime/core/Timer.h"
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
  // Counting starts at 1, so no runtime carries serial 0.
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
  // Taking the queue out first leaves input queued by a handler for the next tick.
  auto events = std::move(input_);
  input_.clear();
  for (auto& e : events) guarded(e);
}

void Runtime::broadcastEnterFrame() {
  auto targets = enterFrame_.snapshot();
  for (auto& w : targets) {
    auto obj = w.lock();
    // An object stays registered after its listeners are removed, so they are checked on each
    // tick.
    if (!obj || !obj->hasEventListener(Event::ENTER_FRAME)) continue;
    guarded([&] { obj->dispatchEvent(Event(Event::ENTER_FRAME)); });
  }
}

void Runtime::advanceClips() {
  // Scripts wait until the clips in the snapshot have advanced; the strong pointers keep the due
  // clips alive until then.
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
  // The locked pointer keeps the function alive even if it drops its own handle while running.
  for (auto& w : pumps)
    if (auto p = w.lock()) guarded(*p);
}

std::size_t Runtime::liveClipCount() { return clips_.size(); }

}  // namespace rt
