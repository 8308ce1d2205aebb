/*
 * Turns pointer and Back-key calls into work for the runtime and draws its stage into images. Each
 * input method logs first and then hands a closure to input(), which runs it at once through
 * guarded() or queues it for the next tick. The stage or application is looked up when the closure
 * runs, not when the input is given.
 */
#include "runtime/platform/Platform.h"

#include <cstdio>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Png.h"
#include "runtime/storage/Storage.h"

namespace rt {

Platform::Platform(ApplicationNames names) : names_(std::move(names)) {
  if (!names_.folderName.empty()) Storage::setApplicationName(names_.folderName);
}

Platform::~Platform() = default;

template <class Fn>
void Platform::input(Fn fn) {
  Runtime& rt = Runtime::instance();
  if (immediate_)
    rt.guarded(fn);
  else
    rt.queueInput(fn);
}

void Platform::logInput(std::string_view what, double x, double y) const {
  if (!inputLog_) return;
  char line[96];
  // The tick count when the input is given; queued input is dispatched in a later tick.
  const long long frame = Runtime::instance().tickCount();
  if (what == "back")
    std::snprintf(line, sizeof line, "input back at frame %lld", frame);
  else
    std::snprintf(line, sizeof line, "input %.*s %g %g at frame %lld", int(what.size()), what.data(), x, y, frame);
  trace(line);
}

void Platform::pointerDown(double x, double y) {
  logInput("press", x, y);
  // Coordinates are captured by value, because the closure may run after this call has returned.
  input([x, y] { Runtime::instance().stage().pointerDown(x, y); });
}

void Platform::pointerMove(double x, double y) {
  logInput("move", x, y);
  input([x, y] { Runtime::instance().stage().pointerMove(x, y); });
}

void Platform::pointerUp(double x, double y) {
  logInput("release", x, y);
  input([x, y] { Runtime::instance().stage().pointerUp(x, y); });
}

void Platform::backKey() {
  logInput("back", 0, 0);
  input([] { Runtime::instance().application().backKey(); });
}

void Platform::snapshot(const std::string& path, double scale) {
  // The background colour is passed here; render() passes none and leaves undrawn parts
  // transparent.
  Canvas canvas = renderer_.renderStage(Runtime::instance().stage(), scale, kStageColour);
  writePng(canvas.pixels(), canvas.width(), canvas.height(), path);
}

Canvas Platform::render(double scale) { return renderer_.renderStage(Runtime::instance().stage(), scale); }

}  // namespace rt
