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

// Counts whole frames, so that 24 frames at 24 per second are exactly 1,000 ms, with no sum of
// rounded frame lengths drifting over a long run.
class ManualClock : public Clock {
 public:
  double now() const override { return baseMs_ + static_cast<double>(frames_) * 1000.0 / fps_; }
  // One frame at the given rate; a change of rate goes on from the time reached.
  void advanceFrame(double fps) {
    if (fps != fps_) {
      baseMs_ = now();
      frames_ = 0;
      fps_ = fps;
    }
    ++frames_;
  }

 private:
  double baseMs_ = 0;
  long long frames_ = 0;
  double fps_ = 24;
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
