// Timers counted in whole ticks: the tick each firing lands on, completion, restarts, and the
// frame clock that never drifts.
#include <gtest/gtest.h>

#include "runtime/core/Timer.h"
#include "tests/support/RuntimeFixture.h"

namespace {

class TimerTest : public testsupport::RuntimeFixture {
 protected:
  // Runs `ticks` ticks and returns the tick of each TIMER, with -tick for the TIMER_COMPLETE.
  std::vector<long long> firings(const std::shared_ptr<rt::Timer>& timer, int ticks) {
    std::vector<long long> seen;
    auto onTimer = timer->addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) { seen.push_back(runtime().tickCount()); });
    auto onDone = timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE,
                                          [&](rt::Event&) { seen.push_back(-runtime().tickCount()); });
    tick(ticks);
    return seen;
  }
};

TEST_F(TimerTest, EachFiringLandsOnTheFirstTickAtOrPastItsTime) {
  struct Case {
    double delayMs;
    int repeatCount;
    double fps;
    int ticks;
    std::vector<long long> expected;
  };
  const Case cases[] = {
      {1000, 1, 24, 30, {24, -24}},
      {250, 1, 24, 30, {6, -6}},
      {3000, 1, 24, 80, {72, -72}},
      {100, 1, 24, 5, {3, -3}},                    // 2.4 ticks: the third
      {100, 5, 24, 20, {3, 5, 8, 10, 12, -12}},    // 2.4, 4.8, 7.2, 9.6, 12: never drifting
      {1000, 3, 24, 100, {24, 48, 72, -72}},
      {1000, 1, 30, 40, {30, -30}},
      {1000.0 / 24, 2, 24, 5, {1, 2, -2}},         // one frame
      {0, 2, 24, 3, {1, 1, -1}},                   // below 1 ms: 1 ms, so both in the first tick
      {20, 0, 24, 2, {1, 1, 2, 2}},                // 41.7 ms a tick: 20 and 40, then 60 and 80
  };
  for (const auto& c : cases) {
    rt::Runtime::reset();
    runtime().setFrameRate(c.fps);
    auto timer = rt::Timer::create(c.delayMs, c.repeatCount);
    timer->start();
    EXPECT_EQ(firings(timer, c.ticks), c.expected) << c.delayMs << " ms x " << c.repeatCount << " at " << c.fps;
    EXPECT_EQ(timer->running(), c.repeatCount == 0) << c.delayMs;
  }
}

TEST_F(TimerTest, ALongRunKeepsEveryFiringOnItsTick) {
  auto timer = rt::Timer::create(1000);
  timer->start();
  auto seen = firings(timer, 24 * 3600);
  ASSERT_EQ(seen.size(), 3600u);
  EXPECT_EQ(seen.back(), 24 * 3600);
  EXPECT_EQ(runtime().clock().now(), 3600.0 * 1000);  // the frame clock is exact too
}

TEST_F(TimerTest, StartCountsFromItsTickAndStopResetAndRestartBehave) {
  tick(5);
  auto timer = rt::Timer::create(250, 2);
  timer->start();
  EXPECT_EQ(firings(timer, 7), (std::vector<long long>{11}));
  timer->stop();
  EXPECT_EQ(firings(timer, 20), (std::vector<long long>{}));
  timer->start();  // the delay runs again from here; the count goes on
  EXPECT_EQ(firings(timer, 6), (std::vector<long long>{38, -38}));
  EXPECT_EQ(timer->currentCount(), 2);
  timer->reset();
  EXPECT_EQ(timer->currentCount(), 0);
  timer->start();
  EXPECT_EQ(firings(timer, 12), (std::vector<long long>{44, 50, -50}));
}

TEST_F(TimerTest, AHandlerThatStopsItsTimerEndsTheFiringsDueInThatTick) {
  auto timer = rt::Timer::create(10);  // four due in the first tick
  int calls = 0;
  auto s = timer->addEventListener(rt::TimerEvent::TIMER, [&](rt::Event&) {
    if (++calls == 2) timer->stop();
  });
  timer->start();
  tick(3);
  EXPECT_EQ(calls, 2);
}

}  // namespace
