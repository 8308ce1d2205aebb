#pragma once
// The platform clock in milliseconds. The headless platform uses a manual clock that the frame
// loop moves on by one frame per tick; the window platform reads the real time.
#include <chrono>
#include <cstdint>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;  // milliseconds since start
};

class ManualClock : public Clock {
 public:
  double now() const override { return now_; }
  void advance(double ms) { now_ += ms; }

 private:
  double now_ = 0;
};

class SteadyClock : public Clock {
 public:
  double now() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace rt
