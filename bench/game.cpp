// The real game, headless, in a temporary storage folder:
// - the busiest view: every room's view and every puzzle panel is put on screen in a new play
//   and the stage's display objects are counted; the view with the most is then drawn at 3x
//   (each drawing after one tick, so its clips play) and ticked without drawing. Budget: a
//   24 fps frame is 41.7 ms; a 3x draw at most 10 % of it (4.17 ms), a tick at most 0.5 %
//   (0.21 ms), medians of 10 repetitions.
// - a new play: from the reset of the play to the end of its start, new and continued from a
//   late-game save (assets/scripts/endgame.sav). Goal: at most 30 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/render/Renderer.h"
#include "src/play/Game.h"
#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "src/house/HouseBase.h"
#include "src/tools/save/SaveBin.h"
#include "tests/support/game/GameHarness.h"

#ifndef EMBERLORN_SOURCE_DIR
#error "EMBERLORN_SOURCE_DIR names the source tree (for the save file)"
#endif

namespace {

namespace fs = std::filesystem;

// The game started on the title by the tests' harness (fresh runtime, temporary storage,
// headless platform), optionally with a save; a benchmark keeps no log.
class GameRun {
 public:
  explicit GameRun(bool withSave = false) : harness_(false) {
    rt::setTraceSink([](std::string_view) {});
    if (withSave) {
      fs::create_directories(tools::SaveBin::folder());
      fs::copy_file(fs::path(EMBERLORN_SOURCE_DIR) / "assets/scripts/endgame.sav",
                    fs::path(tools::SaveBin::folder()) / "ostrel.sav");
    }
    harness_.boot();
    harness_.tick(24);
  }

  Quenfold& shell() { return harness_.shell(); }
  rt::HeadlessPlatform& platform() { return harness_.platform(); }

 private:
  gamesupport::GameHarness harness_;
};

std::size_t countDisplayObjects(const rt::DisplayObject& object) {
  std::size_t n = 1;
  if (const auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&object)) {
    for (int i = 0; i < c->numChildren(); ++i) n += countDisplayObjects(*c->getChildAt(i));
  }
  return n;
}

// A room's view ("house_8" "house8_3") or a puzzle panel (its id, no room).
struct View {
  std::string room;
  std::string id;
  std::size_t objects = 0;
  std::string name() const { return room.empty() ? "puzzle " + id : room + " " + id; }
};

void show(Game& play, rt::HeadlessPlatform& platform, const View& view) {
  play.showMiniGame(std::nullopt);
  if (view.room.empty()) {
    play.showMiniGame(view.id);
  } else {
    play.setCurrHouse(view.room, view.id, true);
  }
  platform.tick(24);
}

// Every room's view and every puzzle panel, on screen in turn, counted; the busiest stays on.
View showBusiestView(GameRun& run) {
  run.shell().gamePlay(true);
  run.platform().tick(24);
  auto play = Game::game();
  std::vector<View> views;
  for (const auto& [room, house] : play->houseObj) {
    for (const auto& [id, pic] : house->picObj) views.push_back({room, id});
  }
  for (const char* id : {"guanzi", "mofazhen", "wawa", "qiu", "gangqin", "jiu", "huarong", "yaoshui", "deng"}) {
    views.push_back({"", id});
  }
  View busiest;
  for (View& view : views) {
    show(*play, run.platform(), view);
    view.objects = countDisplayObjects(rt::Runtime::instance().stage());
    if (view.objects > busiest.objects) busiest = view;
  }
  show(*play, run.platform(), busiest);
  return busiest;
}

void drawBusiestView(benchmark::State& state) {
  GameRun run;
  View busiest = showBusiestView(run);
  double scale = static_cast<double>(state.range(0));
  auto& stage = rt::Runtime::instance().stage();
  rt::Renderer renderer;
  rt::Canvas canvas(rt::scaledSize(480, scale), rt::scaledSize(320, scale));
  renderer.renderStage(stage, canvas, scale, 0xFFFFFF);
  for (auto _ : state) {
    run.platform().tick();
    auto start = std::chrono::steady_clock::now();
    renderer.renderStage(stage, canvas, scale, 0xFFFFFF);
    benchmark::DoNotOptimize(canvas.data());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel(busiest.name() + (scale == 3 ? " (goal 4.17 ms)" : ""));
  state.counters["objects"] = static_cast<double>(busiest.objects);
}
BENCHMARK(drawBusiestView)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void tickBusiestView(benchmark::State& state) {
  GameRun run;
  View busiest = showBusiestView(run);
  for (auto _ : state) run.platform().tick();
  state.SetLabel(busiest.name() + " (goal 210 us)");
  state.counters["objects"] = static_cast<double>(busiest.objects);
}
BENCHMARK(tickBusiestView)->Unit(benchmark::kMicrosecond);

// The play's reset, build and start, as the title's buttons start it.
void newPlay(benchmark::State& state) {
  bool continued = state.range(0) != 0;
  GameRun run(continued);
  if (continued && !OstrelSave::instance()->hasGame()) {
    state.SkipWithError("the save holds no game");
    return;
  }
  for (auto _ : state) {
    run.shell().gamePlay(!continued);
    state.PauseTiming();
    run.platform().tick();  // the reset play is released at the next frame
    state.ResumeTiming();
  }
  state.SetLabel(std::string(continued ? "continued from endgame.sav" : "new") + " (goal 30 ms)");
}
BENCHMARK(newPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
