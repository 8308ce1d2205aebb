#pragma once
// The game booted on the headless platform, with small helpers for the shell's tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/platform/headless/HeadlessPlatform.h"
#include "src/shell/Quenfold.h"
#include "tests/support/game/GameHarness.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
 protected:
  explicit ShellTest(bool boot = true) : h(boot) {}

  Quenfold& q() { return h.shell(); }
  gamesupport::GameDriver& d() { return h.driver(); }

  // A tap delivered at once (no frame passes), so a test can see the frame it lands on.
  void tapNow(double x, double y) {
    h.platform().setImmediateInput(true);
    h.platform().pointerDown(x, y);
    h.platform().pointerUp(x, y);
    h.platform().setImmediateInput(false);
  }
  void tapNow(const rt::DisplayObject& obj) {
    auto p = gamesupport::centreOf(obj);
    tapNow(p.x, p.y);
  }
  // Ticks until the condition holds; fails the test after max ticks.
  void tickUntil(const std::function<bool()>& cond, int max = 3000) {
    for (int i = 0; i < max && !cond(); ++i) h.tick();
    ASSERT_TRUE(cond()) << "condition not reached in " << max << " ticks";
  }

  gamesupport::GameHarness h;
};

}  // namespace shelltest
