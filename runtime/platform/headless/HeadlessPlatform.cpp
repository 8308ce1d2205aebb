#include "runtime/platform/headless/HeadlessPlatform.h"

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Png.h"

namespace rt {
namespace {
constexpr std::uint32_t kStageColour = 0xFFFFFF;
}

HeadlessPlatform::HeadlessPlatform() {
  Runtime& rt = Runtime::instance();
  if (!dynamic_cast<const ManualClock*>(&rt.clock())) rt.setClock(std::make_unique<ManualClock>());
}

void HeadlessPlatform::tick(int n) {
  for (int i = 0; i < n; ++i) Runtime::instance().tick();
}

template <class Fn>
void HeadlessPlatform::input(Fn fn) {
  Runtime& rt = Runtime::instance();
  if (immediate_)
    rt.guarded(fn);
  else
    rt.queueInput(fn);
}

void HeadlessPlatform::pointerDown(double x, double y) {
  input([x, y] { Runtime::instance().stage().pointerDown(x, y); });
}

void HeadlessPlatform::pointerMove(double x, double y) {
  input([x, y] { Runtime::instance().stage().pointerMove(x, y); });
}

void HeadlessPlatform::pointerUp(double x, double y) {
  input([x, y] { Runtime::instance().stage().pointerUp(x, y); });
}

void HeadlessPlatform::backKey() {
  input([] { Runtime::instance().application().backKey(); });
}

void HeadlessPlatform::snapshot(const std::string& path, double scale) {
  Canvas canvas = renderer_.renderStage(Runtime::instance().stage(), scale, kStageColour);
  writePng(canvas.pixels(), canvas.width(), canvas.height(), path);
}

Canvas HeadlessPlatform::render(double scale) {
  return renderer_.renderStage(Runtime::instance().stage(), scale);
}

}  // namespace rt
