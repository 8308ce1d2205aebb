#pragma once
// The per-run context of the display-list runtime: the stage, the clock, timers, the random
// source, the application object, the live clips and the per-frame listeners. One tick:
//   1. input queued since the last tick is dispatched;
//   2. ENTER_FRAME goes to its listeners;
//   3. every playing clip advances one frame, then the scripts of the frames just entered run,
//      in the order the clips were created;
//   4. due timers fire; services pumped each frame (HTTP) deliver;
//   5. the frame is drawn (by the platform, after tick() returns).
// An exception thrown by a handler is caught at the step that called it and routed to the
// application's uncaught-error event; the loop goes on.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Random.h"
#include "runtime/core/WeakRegistry.h"

namespace rt {

class DisplayObject;
class MovieClip;
class Stage;
class Timer;

class Runtime {
 public:
  static Runtime& instance();
  // Drops the current runtime and starts a fresh one (tests, and a new run of the harness).
  static void reset();

  Runtime();
  ~Runtime();

  Stage& stage() { return *stage_; }
  std::shared_ptr<Stage> stagePtr() { return stage_; }
  Application& application() { return application_; }
  Random& random() { return random_; }
  const Clock& clock() const { return *clock_; }
  void setClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  long long tickCount() const { return ticks_; }
  // A number no other runtime of this process carries (services tell a fresh runtime by it).
  std::uint64_t serial() const { return serial_; }

  // Input is queued by the platform and dispatched at the start of the next tick.
  void queueInput(std::function<void()> event) { input_.push_back(std::move(event)); }

  // Registration by the display list and the services.
  // Each is O(log n); an object is listed once, in the order of its first registration.
  void registerClip(const std::shared_ptr<MovieClip>& clip);
  void watchEnterFrame(const std::weak_ptr<DisplayObject>& obj);
  void registerTimer(const std::weak_ptr<Timer>& timer);
  // A function called in step 4 of every tick while the returned handle lives (HTTP pump).
  using PumpHandle = std::shared_ptr<std::function<void()>>;
  [[nodiscard]] PumpHandle addPump(std::function<void()> pump);

  // Runs one tick (steps 1 to 4).
  void tick();
  // Runs fn as its own error boundary: an exception goes to the application's uncaught-error
  // event and the caller goes on.
  template <class Fn>
  void guarded(Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      application_.uncaughtError(e.what());
    } catch (...) {
      application_.uncaughtError("unknown error");
    }
  }

  std::size_t liveClipCount();

 private:
  void dispatchInput();
  void broadcastEnterFrame();
  void advanceClips();
  void fireTimers();
  void runPumps();

  std::shared_ptr<Stage> stage_;
  Application application_;
  Random random_;
  std::unique_ptr<Clock> clock_;
  double frameRate_ = 24;
  long long ticks_ = 0;
  std::uint64_t serial_;
  std::vector<std::function<void()>> input_;
  WeakRegistry<MovieClip> clips_;
  WeakRegistry<DisplayObject> enterFrame_;
  WeakRegistry<Timer> timers_;
  WeakRegistry<std::function<void()>> pumps_;
};

}  // namespace rt
