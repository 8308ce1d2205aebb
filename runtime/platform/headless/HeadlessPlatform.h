#pragma once
// The platform without a window: a manual clock that moves one frame per tick, scripted
// pointer and Back-key input, and PNG snapshots of the stage. Input goes through the runtime's
// input queue, so it is dispatched at the start of the next tick as real input would be; with
// immediate input it is dispatched at once (tests that check a single event).
#include <string>

#include "runtime/render/Renderer.h"

namespace rt {

class HeadlessPlatform {
 public:
  // Installs a manual clock in the current runtime unless it already has one.
  HeadlessPlatform();

  void tick(int n = 1);

  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void backKey();
  void setImmediateInput(bool immediate) { immediate_ = immediate; }

  // Draws the stage (on the stage's white) and writes it as a PNG file.
  void snapshot(const std::string& path, double scale = 1);
  // Draws the stage into an image (transparent where nothing is drawn).
  Canvas render(double scale = 1);

 private:
  template <class Fn>
  void input(Fn fn);

  Renderer renderer_;
  bool immediate_ = false;
};

}  // namespace rt
