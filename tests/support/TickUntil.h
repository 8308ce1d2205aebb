#pragma once
// Ticks the runtime until a condition holds or a real-time limit passes (for real sockets).
#include <chrono>
#include <functional>
#include <thread>

#include "runtime/core/Runtime.h"

namespace testsupport {

inline bool tickUntil(const std::function<bool()>& done, double seconds = 20) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    rt::Runtime::instance().tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testsupport
