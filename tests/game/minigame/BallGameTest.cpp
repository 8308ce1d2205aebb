// The ball run driven by press, move and release, on a strip laid out for the checks: a round
// obstacle that ends its run at (300, 100) with radius 40 and the goal at (100, 250) to
// (160, 300) once the strip stands at 966.
#include "src/minigame/ball/BallGame.h"

#include "runtime/library/Library.h"
#include "tests/game/minigame/BallRunPlan.h"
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
  h->move(450, 24);  // round the obstacle along the top, clear of it
  h->move(245, 24);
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

TEST_F(BallGameTest, AJumpAcrossAnObstacleInOneFrameHitsIt) {
  rideToTheEnd();
  h->move(380, 100);  // right of the obstacle, clear of it
  ASSERT_TRUE(game->isStart);
  h->move(220, 100);  // left of it, clear of it too: only the way between crosses it
  ASSERT_FALSE(game->isStart);
  EXPECT_EQ(sounds().back(), "qiedangao");
  EXPECT_EQ(std::pair(ball().x, ball().y), std::pair(BallGame::BALL_X, BallGame::BALL_Y));
}

TEST_F(BallGameTest, TheBallStaysInsideTheField) {
  struct Case {
    double x, y;          // the pointer
    double ballX, ballY;  // the ball's centre: its probe ring on the stage
  };
  const Case cases[] = {{-100, 500, 24, 296}, {700, -50, 456, 24}, {300, 330, 300, 296}, {10, 150, 24, 150}};
  grab();
  for (const auto& c : cases) {
    h->move(c.x, c.y);
    EXPECT_EQ(std::pair(ball().x, ball().y), std::pair(c.ballX, c.ballY)) << "pointer at " << c.x << ", " << c.y;
  }
  EXPECT_TRUE(game->isStart);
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

// The panel as authored: a player who keeps the ball where no wall will reach it, moving the
// pointer no more than a hand does in a frame, gets it into the goal; one who keeps it off the
// stage does not.
class BallRunPlayTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    game = create<BallGame>("MiniGame_4");
    game->reset();
    game->cb_complete = [this] { ++completions; };
    show(game);
    game->isStart = false;
  }
  std::shared_ptr<BallGame> game;
  int completions = 0;
};

TEST_F(BallRunPlayTest, TheAuthoredStripIsPassableAndItsGoalReachable) {
  const BallRunPlan plan = planBallRun(*game);
  BallPathWatch watch(*game);
  h->press(plan.press.x, plan.press.y);
  for (auto p : plan.moves) h->move(p.x, p.y);
  EXPECT_EQ(watch.faults(), std::vector<std::string>{});
  EXPECT_EQ(completions, 1);
}

TEST_F(BallRunPlayTest, ABallHeldBelowTheStageIsNotCarriedPastTheWallsIntoTheGoal) {
  h->press(BallGame::BALL_X, BallGame::BALL_Y);
  h->move(BallGame::BALL_X, 420);
  while (game->hit_mc->x < BallGame::STRIP_END_X && game->isStart) tick();
  // Along below the stage under the goal, then up into it.
  for (double x = BallGame::BALL_X; x > 46; x -= 10) h->move(x, 420);
  for (double y = 420; y > 160; y -= 10) h->move(46, y);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(sounds().front(), "qiedangao") << "a wall met the ball at the field's lower edge";
}

}  // namespace
}  // namespace minigametest
