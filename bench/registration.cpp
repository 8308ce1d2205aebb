// Registration and removal costs per call: N objects each watching ENTER_FRAME, N timers
// started, N subscriptions dropped, N children removed at once. Each should grow linearly
// with N (constant or logarithmic per call).
#include <benchmark/benchmark.h>

#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Create.h"

namespace {

// Each pass gives N sprites an empty ENTER_FRAME listener and runs no frame. The time covers the
// runtime reset, the registrations and the teardown that ends the pass.
void BM_EnterFrameListeners(benchmark::State& state) {
  for (auto _ : state) {
    rt::Runtime::reset();
    std::vector<std::shared_ptr<rt::Sprite>> objects;
    // Declared after objects, so it is destroyed first and the subscriptions go while the sprites
    // are still held.
    rt::Subscriptions subs;
    for (int i = 0; i < state.range(0); ++i) {
      objects.push_back(rt::make<rt::Sprite>());
      subs += objects.back()->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) {});
    }
    benchmark::DoNotOptimize(objects.data());
  }
  // The N that Complexity() fits the times against: with linear growth the 10000 run takes about
  // ten times as long as the 1000 run.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EnterFrameListeners)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The loop runs no frame between start and teardown, so what is timed is making, starting and
// releasing the timers, plus the reset.
void BM_StartTimers(benchmark::State& state) {
  for (auto _ : state) {
    rt::Runtime::reset();
    std::vector<std::shared_ptr<rt::Timer>> timers;
    for (int i = 0; i < state.range(0); ++i) {
      timers.push_back(rt::Timer::create(1000));
      timers.back()->start();
    }
    benchmark::DoNotOptimize(timers.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartTimers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DropSubscriptions(benchmark::State& state) {
  for (auto _ : state) {
    // A new dispatcher per pass starts without listeners; adding the N subscriptions is timed
    // along with dropping them.
    rt::EventDispatcher d;
    std::vector<rt::Subscription> subs;
    for (int i = 0; i < state.range(0); ++i) subs.push_back(d.addEventListener("go", [](rt::Event&) {}));
    for (auto& s : subs) s.reset();  // oldest first
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DropSubscriptions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RemoveChildren(benchmark::State& state) {
  for (auto _ : state) {
    auto parent = rt::make<rt::Sprite>();
    // Building the N shapes is inside the timed loop too, so the result is not the cost of removal
    // alone.
    for (int i = 0; i < state.range(0); ++i) parent->addChild(rt::make<rt::Shape>());
    parent->removeChildren();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoveChildren)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
