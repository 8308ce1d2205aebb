// Each puzzle solved in a real play by a headless script of pointer input only: taps, presses,
// moves and releases at the pieces' screen positions. The test opens the panel as its launcher
// does, with a completion of its own where the launcher sets one (the rooms' taps that open the
// panels are the room rows' tests), writes the script from what a player sees on screen, and
// checks the completion.
#include <cmath>
#include <deque>
#include <map>
#include <sstream>

#include "runtime/harness/InstancePath.h"
#include "src/layer/item/ItemLayer.h"
#include "src/minigame/ball/BallGame.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "src/minigame/doll/DollGame.h"
#include "src/minigame/huarong/HuaRongGame.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/piano/PianoGame.h"
#include "src/minigame/potion/PotionGame.h"
#include "src/minigame/tube/TubeGame.h"
#include "src/minigame/wine/WineGame.h"
#include "tests/game/minigame/BallRunPlan.h"
#include "tests/game/minigame/PlayPanelsFixture.h"

namespace minigametest {
namespace {

class ScriptSolveTest : public PlayPanelsFixture {
 protected:
  // Opens a panel as its launcher does, with a completion that counts.
  template <class T>
  std::shared_ptr<T> open(const std::string& id) {
    auto p = std::dynamic_pointer_cast<T>(g->getMiniGame(id));
    if constexpr (requires { p->cb_complete; }) p->cb_complete = [this] { ++completions; };
    g->showMiniGame(id);
    tick(5);  // the help's opening
    return p;
  }
  std::string at(rt::Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
  // A tap where the object shows on screen.
  std::string tapOn(const rt::DisplayObject& obj) {
    auto p = rt::tapPointOf(stage(), obj);
    if (!p) throw std::runtime_error("cannot tap " + obj.name);
    return "press " + at(*p) + "\nrelease " + at(*p) + "\n";
  }
  // The help opened by itself over the panel: its close button, then its closing frames.
  std::string closeHelp() { return tapOn(*g->helpLayer->close_btn) + "tick 8\n"; }
  void run(const std::string& script) {
    harness->runScript(script);
    tick();
  }

  int completions = 0;
};

TEST_F(ScriptSolveTest, Lamps) {
  auto lamps = open<LightGame>("deng");
  lamps->initGameDate();
  std::string s = closeHelp();
  for (int n : {9, 3, 5, 1, 2}) s += "tap MiniGame_9.l_" + std::to_string(n) + "_mc\n";
  run(s);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScriptSolveTest, MagicCircle) {
  auto circle = g->mofazhen;
  circle->rightArray = Game::men_xiezi;
  circle->cb_complete = [this] { ++completions; };
  circle->isComp = false;
  g->showMiniGame(std::string("mofazhen"));
  tick(5);
  std::string s = closeHelp();
  const auto& seq = Game::men_xiezi;
  auto point = [&](int n) { return middle(*circle->handArea[n - 1]); };
  s += "press " + at(point(seq[0])) + "\n";
  for (std::size_t i = 1; i < seq.size(); ++i) s += "move " + at(point(seq[i])) + "\n";
  s += "tick 60\nrelease 20 300\n";
  run(s);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScriptSolveTest, Pipes) {
  auto pipes = open<TubeGame>("guanzi");
  std::string s = closeHelp();
  bool turned = false;
  for (int n = 1; n <= 12; ++n) {
    if (n == 9 || n == 10) continue;  // the crosses fit every way
    // The piece's picture shows right at no turn; each tap turns it a quarter clockwise.
    const auto& piece = *pipes->itemArray[n - 1];
    ASSERT_FALSE(piece.isPlaying()) << "piece " << n << " is turning";
    const double drawn = piece.getChildByName("mc")->rotation;
    const int quarters = ((static_cast<int>(std::lround(drawn / 90)) % 4) + 4) % 4;
    ASSERT_NEAR(drawn, std::lround(drawn / 90) * 90.0, 0.01) << "piece " << n << " rests between quarters";
    for (int k = quarters; k % 4 != 0; ++k) {
      char path[40];
      std::snprintf(path, sizeof path, "MiniGame_1.mc_1_%02d", n);
      s += std::string("tap ") + path + "\ntick 10\n";
      turned = true;
    }
  }
  if (!turned) s += "tap MiniGame_1.mc_1_09\ntick 10\n";
  s += "tick 180\n";
  run(s);
  EXPECT_EQ(completions, 1) << "the bedroom's completion ran";
}

TEST_F(ScriptSolveTest, Piano) {
  open<PianoGame>("gangqin");
  std::string s = closeHelp();
  for (int note : PianoGame::password)
    s += note > 10 ? "tap MiniGame_5.j_" + std::to_string(note - 10) + "up_mc\n"
                   : "tap MiniGame_5.j_" + std::to_string(note) + "_mc\n";
  run(s);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScriptSolveTest, SlidingBlocks) {
  auto board = open<HuaRongGame>("huarong");
  using Board = std::array<int, HuaRongGame::CELLS>;
  // The player's plan: the shortest way to the goal.
  std::map<Board, std::pair<Board, int>> from{{HuaRongGame::START, {HuaRongGame::START, 0}}};
  std::deque<Board> queue{HuaRongGame::START};
  while (!queue.empty()) {
    Board b = queue.front();
    queue.pop_front();
    for (int l = 0; l < HuaRongGame::CELLS; ++l)
      if (auto to = b[l] ? HuaRongGame::moveTarget(b, l) : std::nullopt) {
        Board n = b;
        n[*to] = b[l];
        n[l] = 0;
        if (from.emplace(n, std::make_pair(b, b[l])).second) queue.push_back(n);
      }
  }
  std::vector<int> taps;
  for (Board b = HuaRongGame::rightArray; b != HuaRongGame::START; b = from[b].first)
    taps.insert(taps.begin(), from[b].second);
  std::string s = closeHelp();
  for (int t : taps) s += "tap MiniGame_7.h_" + std::to_string(t) + "_mc\n";
  s += "tap MiniGame_7.ok_btn\n";
  run(s);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScriptSolveTest, Doll) {
  auto doll = open<DollGame>("wawa");
  std::string s = closeHelp();
  for (const char* part : {"a_1_mc", "a_2_mc", "a_7_mc", "a_3_mc", "a_4_mc", "a_5_mc", "a_6_mc"}) {
    auto p = middle(*doll->part(part));
    s += "press " + at(p) + "\nmove 280 70\nmove 300 60\nrelease 300 60\n";
  }
  s += "tap MiniGame_3.ok_btn\n";
  run(s);
  EXPECT_TRUE(g->switchObj.get("6_2_wawa")) << "the doll is not marked done";
  EXPECT_TRUE(harness->logged("wawaOver")) << "the daughter's room did not take the doll";
}

TEST_F(ScriptSolveTest, WineChoiceThenPotion) {
  open<WineGame>("jiu");
  std::string s = closeHelp();
  for (int n : {16, 1, 14, 6, 11, 8, 10}) s += "tap MiniGame_6.j_" + std::to_string(n) + "_mc\n";
  s += "tap MiniGame_6.cancel_btn\n";
  run(s);
  EXPECT_TRUE(g->itemsLayer->tableManager.getVOById("Item_804"));
  EXPECT_FALSE(g->miniGameLayer->currGame());
  auto potion = open<PotionGame>("yaoshui");
  potion->refreshJiu();
  s = closeHelp();
  // The places show the chosen bottles in number order: 1, 6, 8, 10, 11, 14, 16.
  for (int place : {2, 5, 7, 3, 4, 6, 1}) s += "tap MiniGame_8.j_" + std::to_string(place) + "_mc\ntick 45\n";
  run(s);
  EXPECT_EQ(completions, 1);
}

TEST_F(ScriptSolveTest, BallRun) {
  auto ball = std::dynamic_pointer_cast<BallGame>(g->getMiniGame("qiu"));
  ball->cb_complete = [this] { ++completions; };
  g->showMiniGame(std::string("qiu"));
  ball->isStart = false;  // the corridor's launch: the strip waits for the first press
  tick(5);
  // The player's plan, made from the walls as they stand before the press.
  const BallRunPlan plan = planBallRun(*ball);
  std::string s = closeHelp() + "press " + at(plan.press) + "\n";
  for (auto p : plan.moves) s += "move " + at(p) + "\n";
  BallPathWatch watch(*ball);
  run(s);
  EXPECT_EQ(watch.faults(), std::vector<std::string>{});
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace minigametest
