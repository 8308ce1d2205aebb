// Drawing a busy view at 1x and 3x, pointer hit tests (through a deep tree, hitting and
// missing, and missing among 2,000 flat objects), and one tick of a stage of playing clips that
// each have timeline work, a frame script and a listener. Budget: a 24 fps frame is 41.7 ms; a 3x draw should
// take at most 10% of it (4.17 ms, the median of 10 repetitions), a tick at most 0.5% (0.21 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/library/Library.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"

namespace {

std::uint32_t colourOf(int i) { return static_cast<std::uint32_t>((i * 2654435761u) & 0xFFFFFF); }

void addShapes(rt::DisplayObjectContainer& parent, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    auto s = rt::make<rt::Sprite>();
    int k = i + seed;
    s->x = (k * 37) % 460;
    s->y = (k * 53) % 300;
    s->rotation = (k % 7 == 0) ? (k * 13) % 360 : 0;
    s->alpha = (k % 5 == 0) ? 0.6 : 1;
    auto& g = s->graphics();
    switch (k % 4) {
      case 0: g.drawRect(0, 0, 24, 16, colourOf(k)); break;
      case 1: g.drawCircle(8, 8, 9, colourOf(k)); break;
      case 2: g.drawPolygon({{0, 0}, {20, 4}, {10, 18}}, colourOf(k)); break;
      default: {
        rt::Primitive p;
        p.box = {0, 0, 30, 20};
        p.cornerRadius = 5;
        p.fill = colourOf(k);
        p.stroke = 0x202020;
        p.strokeWidth = 2;
        g.add(p);
      }
    }
    if (k % 25 == 0) g.drawLabel(0, 0, 30, 20, std::to_string(k % 10), 0xFFFFFF, 12);
    parent.addChild(s);
  }
}

// A 480 x 320 view: a background, a few hundred shapes, text fields, a bitmap, a masked layer.
void buildBusyView() {
  rt::Runtime::reset();
  auto& stage = rt::Runtime::instance().stage();
  auto background = rt::make<rt::Sprite>();
  background->graphics().drawRect(0, 0, 480, 320, 0x334455);
  stage.addChild(background);
  addShapes(stage, 250, 0);

  auto layer = rt::make<rt::Sprite>();
  addShapes(*layer, 60, 1000);
  auto window = rt::make<rt::Sprite>();
  window->graphics().drawRoundRect(100, 60, 280, 200, 12, 0);
  stage.addChild(layer);
  stage.addChild(window);
  layer->setMask(window);

  auto data = std::make_shared<rt::BitmapData>(64, 64, true, 0xFF00AA55);
  for (int i = 0; i < 64 * 64; i += 3) data->pixels()[static_cast<std::size_t>(i)] = 0x80400000;
  auto bitmap = rt::make<rt::Bitmap>(data);
  bitmap->x = 400;
  bitmap->y = 240;
  bitmap->scaleX = bitmap->scaleY = 1.2;
  stage.addChild(bitmap);

  for (int i = 0; i < 8; ++i) {
    auto t = rt::make<rt::TextField>();
    t->x = 10 + (i % 2) * 240;
    t->y = 10 + (i / 2) * 70;
    t->boxWidth = 220;
    t->boxHeight = 60;
    t->defaultTextFormat.size = 14;
    t->defaultTextFormat.color = 0xFFFFFF;
    t->setHtmlText(i % 2 ? "The door is locked. <font color='#FFCC00'>A key</font> must be somewhere."
                         : "门锁着。<font color = '#66FF66'>钥匙</font>一定在附近的某个地方。");
    stage.addChild(t);
  }
}

void drawBusyView(benchmark::State& state) {
  buildBusyView();
  double scale = static_cast<double>(state.range(0));
  auto& stage = rt::Runtime::instance().stage();
  rt::Renderer renderer;
  rt::Canvas canvas(rt::scaledSize(480, scale), rt::scaledSize(320, scale));
  renderer.renderStage(stage, canvas, scale, 0xFFFFFF);  // layouts cached as in a running game
  for (auto _ : state) {
    renderer.renderStage(stage, canvas, scale, 0xFFFFFF);
    benchmark::DoNotOptimize(canvas.data());
  }
  state.counters["objects"] = stage.numChildren();
  rt::Runtime::reset();
}
BENCHMARK(drawBusyView)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// Twelve levels, each with three siblings beside the path and the next level on it.
void buildDeepTree() {
  rt::Runtime::reset();
  rt::DisplayObjectContainer* parent = &rt::Runtime::instance().stage();
  for (int level = 0; level < 12; ++level) {
    for (int sibling = 0; sibling < 3; ++sibling) {
      auto s = rt::make<rt::Sprite>();
      s->graphics().drawRect(300, 200, 20, 20, 0x808080);  // siblings the path point misses
      parent->addChild(s);
    }
    auto next = rt::make<rt::Sprite>();
    next->x = 2;
    next->y = 1;
    next->rotation = level % 2 ? 2 : -2;
    next->graphics().drawEllipse(0, 0, 200, 150, 0x404040);
    parent->addChild(next);
    parent = next.get();
  }
}

// A point on the deepest level: the topmost child hits at every level.
void hitTestDeepTree(benchmark::State& state) {
  buildDeepTree();
  auto& stage = rt::Runtime::instance().stage();
  for (auto _ : state) benchmark::DoNotOptimize(stage.hitTarget(60, 50));
  rt::Runtime::reset();
}
BENCHMARK(hitTestDeepTree)->Unit(benchmark::kMicrosecond);

// A point inside every level's bounds that no shape covers: each level is tried to the bottom.
void hitTestDeepTreeMiss(benchmark::State& state) {
  buildDeepTree();
  auto& stage = rt::Runtime::instance().stage();
  for (auto _ : state) benchmark::DoNotOptimize(stage.hitTarget(290, 195));
  rt::Runtime::reset();
}
BENCHMARK(hitTestDeepTreeMiss)->Unit(benchmark::kMicrosecond);

// 2,000 small shapes side by side under the stage and a point between them: all are tried.
void hitTestFlatMiss(benchmark::State& state) {
  rt::Runtime::reset();
  auto& stage = rt::Runtime::instance().stage();
  for (int i = 0; i < 2000; ++i) {
    auto s = rt::make<rt::Sprite>();
    s->x = (i % 50) * 9.5;
    s->y = (i / 50) * 8;
    s->graphics().drawRect(0, 0, 6, 5, colourOf(i));
    stage.addChild(s);
  }
  for (auto _ : state) benchmark::DoNotOptimize(stage.hitTarget(7.5, 6.5));
  state.counters["objects"] = stage.numChildren();
  rt::Runtime::reset();
}
BENCHMARK(hitTestFlatMiss)->Unit(benchmark::kMicrosecond);

// 200 playing clips of ten frames, as the rooms' clips are: a persistent child keyed at three
// frames, a child made and removed as its span starts and ends, a frame script and an
// enter-frame listener on each.
void tickBusyStage(benchmark::State& state) {
  rt::Runtime::reset();
  rt::Library::reset();
  auto& lib = rt::Library::instance();
  lib.loadJson(R"({"symbols": {"Busy": {"frames": 10, "children": [
      {"name": "body_mc", "look": [{"rect": [0, 0, 8, 8], "fill": "#808080"}],
       "keys": {"1": {"x": 0, "alpha": 1}, "4": {"x": 6, "alpha": 0.5}, "8": {"x": 2, "rotation": 30}}},
      {"name": "spark_mc", "look": [{"circle": [2, 2, 2], "fill": "#FFCC00"}], "frames": [3, 6]},
      {"name": "glow_mc", "look": [{"rect": [0, 0, 3, 3], "fill": "#FFFFFF"}], "frames": [9]}]}}})",
               "bench.json");
  auto& stage = rt::Runtime::instance().stage();
  std::vector<rt::Subscription> listeners;
  long long scripts = 0, frames = 0;
  for (int c = 0; c < 200; ++c) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(lib.create("Busy"));
    clip->x = (c % 20) * 24;
    clip->y = (c / 20) * 32;
    clip->addFrameScript(5, [&scripts] { ++scripts; });
    listeners.push_back(clip->addEventListener(rt::Event::ENTER_FRAME, [&frames](rt::Event&) { ++frames; }));
    stage.addChild(clip);
  }
  for (auto _ : state) rt::Runtime::instance().tick();
  state.counters["clips"] = static_cast<double>(rt::Runtime::instance().liveClipCount());
  state.counters["scripts_per_tick"] = static_cast<double>(scripts) / static_cast<double>(state.iterations());
  state.counters["listeners_per_tick"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  listeners.clear();
  rt::Runtime::reset();
  rt::Library::reset();
}
BENCHMARK(tickBusyStage)->Unit(benchmark::kMicrosecond);

}  // namespace
