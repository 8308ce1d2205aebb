// The ball run driven by press, move and release, on a strip laid out for the checks: a round
// obstacle that ends its run at (300, 100) with radius 40 and the goal at (100, 250) to
// (160, 300) once the strip stands at 966.
#include "src/minigame/ball/BallGame.h"

#include <cmath>

#include "src/minigame/ball/BallHitBoxBase.h"

#include "runtime/library/Library.h"
#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

const char* testStrip = R"({"symbols": {
  "ballTest_round_hit": {"kind": "shape", "look": [{"circle": [-666, 100, 40], "fill": "#8E3B3B"}]},
  "ballTest_round": {"kind": "sprite", "class": "BallHitBoxBase", "children": [{"name": "hit_mc", "symbol": "ballTest_round_hit"}]},
  "ballTest_over": {"kind": "sprite", "look": [{"rect": [-866, 250, 60, 50], "fill": "#3C8E4C"}]},
  "ballTest_strip": {"frames": 1, "children": [
    {"name": "picture", "look": [{"rect": [-900, 0, 40, 40], "fill": "#444444"}]},
    {"name": "round", "symbol": "ballTest_round"},
    {"name": "over_mc", "symbol": "ballTest_over"}]},
  "ballTest_panel": {"kind": "sprite", "class": "MiniGame_4", "children": [
    {"name": "hit_mc", "symbol": "ballTest_strip", "mouseEnabled": false, "mouseChildren": false},
    {"name": "ball_mc", "symbol": "miniGame_4_ball", "x": 432, "y": 160},
    {"name": "help_btn", "symbol": "miniGame_help_btn", "x": 404, "y": 8},
    {"name": "cancel_btn", "symbol": "miniGame_cancel_btn", "x": 442, "y": 8}]}}})";

class BallGameTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    rt::Library::instance().loadJson(testStrip, "ballTest.json");
    game = create<BallGame>("ballTest_panel");
    game->reset();
    game->cb_complete = [this] { ++completions; };
    show(game);
    game->isStart = false;  // the corridor's launch: wait for the first press
  }
  void grab() { h->press(game->ball_mc->x, game->ball_mc->y); }
  double strip() const { return game->hit_mc->x; }
  rt::Point ball() const { return {game->ball_mc->x, game->ball_mc->y}; }
  // Holds the ball low and right, out of the round obstacle's way, until the strip has stopped.
  void rideToTheEnd() {
    grab();
    h->move(450, 300);
    while (strip() < BallGame::STRIP_END_X) tick();
  }
  std::shared_ptr<BallGame> game;
  int completions = 0;
};

TEST_F(BallGameTest, TheStripWaitsForThePressAndTheBallJumpsToThePointer) {
  tick(10);
  EXPECT_EQ(strip(), 0);
  grab();
  EXPECT_TRUE(game->isStart);
  EXPECT_EQ(strip(), 1);
  h->move(400, 200);
  EXPECT_EQ(ball().x, 400);
  EXPECT_EQ(ball().y, 200);
  h->release(400, 200);
  tick(3);
  EXPECT_FALSE(game->isDown);
  EXPECT_EQ(ball().x, 400) << "released, the ball stays";
  EXPECT_EQ(strip(), 6) << "and the strip goes on";
}

TEST_F(BallGameTest, AReleaseOutsideTheStageLetsGoOfTheBall) {
  grab();
  h->move(400, 250);
  h->move(560, 400);  // out of the stage, the button still held
  h->release(560, 400);
  EXPECT_FALSE(game->isDown);
  rt::Point held = ball();
  h->move(200, 200);
  tick(3);
  EXPECT_EQ(std::pair(ball().x, ball().y), std::pair(held.x, held.y)) << "the ball no longer follows";
}

TEST_F(BallGameTest, WithoutAHitTheStripStopsAtExactly966) {
  grab();
  h->move(450, 300);
  tick(1000);
  EXPECT_EQ(strip(), BallGame::STRIP_END_X);
  EXPECT_TRUE(game->isStart);
}

TEST_F(BallGameTest, ObstaclesHitByTheirShapeNotTheirBox) {
  rideToTheEnd();
  h->move(245, 45);  // probe (+17, +17) = (262, 62): inside the obstacle's box, outside its circle
  tick(3);
  EXPECT_TRUE(game->isStart);
  EXPECT_EQ(ball().x, 245);
  auto played = sounds().size();
  h->move(255, 55);  // probe (272, 72) lies in the circle
  EXPECT_EQ(sounds().size(), played + 1);
  EXPECT_EQ(sounds().back(), "qiedangao");
  EXPECT_FALSE(game->isStart);
  EXPECT_EQ(strip(), 0);
  EXPECT_EQ(ball().x, BallGame::BALL_X);
  EXPECT_EQ(ball().y, BallGame::BALL_Y);
  EXPECT_TRUE(game->isDown) << "a restart leaves the held pointer alone";
  tick(5);
  EXPECT_EQ(strip(), 0) << "waiting for the next press";
}

TEST_F(BallGameTest, AnObstacleSlidingIntoABallAtRestRestarts) {
  grab();
  h->move(300, 100);
  h->release(300, 100);
  int ticks = 0;
  while (game->isStart && ticks++ < 1000) tick();
  EXPECT_FALSE(game->isStart);
  EXPECT_EQ(ball().x, BallGame::BALL_X);
  EXPECT_EQ(sounds().back(), "qiedangao");
}

TEST_F(BallGameTest, TheGoalHidesTheBallAndCallsBackOnce) {
  rideToTheEnd();
  h->move(130, 275);
  EXPECT_FALSE(game->ball_mc->visible);
  EXPECT_TRUE(game->isOver);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sounds().back(), "diaoluo");
  h->move(300, 200);
  tick(20);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ball().x, 130) << "nothing runs once over";
}

TEST_F(BallGameTest, CancelRestartsThenCloses) {
  grab();
  h->move(300, 250);
  h->release(300, 250);
  tap("ballTest_panel.cancel_btn");
  EXPECT_EQ(host->closes, 1);
  EXPECT_FALSE(game->isStart);
  EXPECT_EQ(strip(), 0);
  EXPECT_EQ(ball().x, BallGame::BALL_X);
  show(game);
  EXPECT_EQ(ball().y, BallGame::BALL_Y);
}

// The panel as authored can be played through: a player who keeps the ball where no wall will
// reach it soon, then drags it into the goal.
class BallRunPlayTest : public MiniGameTest {};

TEST_F(BallRunPlayTest, TheAuthoredStripIsPassableAndItsGoalReachable) {
  auto game = create<BallGame>("MiniGame_4");
  game->reset();
  int completions = 0;
  game->cb_complete = [&] { ++completions; };
  show(game);
  game->isStart = false;
  std::vector<rt::DisplayObject*> walls;
  for (auto& c : game->hit_mc->children())
    if (auto* box = dynamic_cast<BallHitBoxBase*>(c.get())) walls.push_back(box->getChildByName("hit_mc").get());
  ASSERT_FALSE(walls.empty());
  const double probes[8][2] = {{24, 0}, {-24, 0}, {0, 24}, {0, -24}, {17, 17}, {17, -17}, {-17, 17}, {-17, -17}};
  // Free now and for the next frames, as the strip moves right one pixel a frame.
  auto safe = [&](double x, double y) {
    for (int k = 0; k <= 40; ++k)
      for (auto* w : walls)
        for (auto& p : probes)
          if (w->hitTestPoint(x + p[0] - k, y + p[1], true)) return false;
    return true;
  };
  h->press(game->ball_mc->x, game->ball_mc->y);
  double x = game->ball_mc->x, y = game->ball_mc->y;
  while (game->hit_mc->x < BallGame::STRIP_END_X) {
    if (!safe(x, y)) {
      double best = 1e9;
      for (double cx = 200; cx <= 460; cx += 20)
        for (double cy = 30; cy <= 290; cy += 10)
          if (double d = std::abs(cx - x) + std::abs(cy - y); d < best && safe(cx, cy)) best = d, x = cx, y = cy;
      ASSERT_LT(best, 1e9) << "no safe place at strip x " << game->hit_mc->x;
    }
    h->move(x, y);
    ASSERT_TRUE(game->isStart) << "hit a wall at strip x " << game->hit_mc->x;
  }
  auto goal = game->hit_mc->getChildByName("over_mc")->getBounds(nullptr);
  h->move(goal.x + goal.width / 2, goal.y + goal.height / 2);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace minigametest
