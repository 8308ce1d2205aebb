// The pipes driven by taps on the pieces.
#include "src/minigame/tube/TubeGame.h"

#include <cmath>

#include "runtime/harness/InstancePath.h"
#include "runtime/render/Renderer.h"
#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

class TubeGameTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    game = create<TubeGame>("MiniGame_1");
    game->cb_complete = [this] { ++completions; };
    game->randomItem(stage());
    game->reset();
    show(game);
  }
  static std::string piece(int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "MiniGame_1.mc_1_%02d", n);
    return buf;
  }
  TubeItem& item(int n) { return *game->itemArray[n - 1]; }
  // Taps a piece and waits until its turn has ended.
  void turn(int n) {
    tap(piece(n));
    while (item(n).isPlay()) tick();
  }
  // Brings every piece to the state given, by turns.
  void setAll(const std::array<int, 12>& states) {
    for (int n = 1; n <= 12; ++n)
      while (item(n).state() != states[n - 1]) turn(n);
  }
  bool ballRunning() const { return game->ball_mc->currentFrame() > 1; }

  std::shared_ptr<TubeGame> game;
  int completions = 0;
};

TEST_F(TubeGameTest, RandomStatesShowTheirRestPictureWithoutATest) {
  const char* rest[] = {"f1", "f2", "f3", "f0"};
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(item(n).currentLabel(), rest[item(n).state()]) << n;
    EXPECT_FALSE(item(n).isPlaying());
    EXPECT_FALSE(item(n).isPlay());
  }
  EXPECT_FALSE(ballRunning());
}

TEST_F(TubeGameTest, ATapTurnsARestingPieceAndATapDuringATurnOnlySounds) {
  for (int n = 1; n <= 12; ++n)
    if (item(n).state() == 0) turn(n);  // nothing solved by chance
  int s = item(3).state();
  tap(piece(3));
  EXPECT_EQ(item(3).state(), (s + 1) % 4);
  EXPECT_TRUE(item(3).isPlay());
  auto before = sounds().size();
  tap(piece(3));
  EXPECT_EQ(sounds().size(), before + 1);
  EXPECT_EQ(sounds().back(), "shitou");
  EXPECT_EQ(item(3).state(), (s + 1) % 4);
}

TEST_F(TubeGameTest, FourTurnsComeBackToTheFirstOrientationEachEndingWithATest) {
  int tests = 0;
  rt::Subscription count = item(5).addEventListener(TubeItem::CHECK_RIGHT, [&](rt::Event&) { ++tests; });
  int s = item(5).state();
  for (int k = 1; k <= 4; ++k) {
    turn(5);
    EXPECT_EQ(item(5).state(), (s + k) % 4);
    EXPECT_EQ(tests, k);
    auto mc = item(5).getChildByName("mc");
    EXPECT_NEAR(std::fmod(mc->rotation, 360), 90 * item(5).state(), 1e-6) << "the picture stands as its state";
  }
}

TEST_F(TubeGameTest, ASolvedPositionWaitsForATurnAndPiecesNineAndTenDoNotCount) {
  setAll({0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 3});
  EXPECT_FALSE(ballRunning());
  turn(12);  // 3 -> 0: the test at the end of the turn starts the ball
  EXPECT_TRUE(ballRunning());
  EXPECT_TRUE(game->gaizi_mc->visible);
  EXPECT_FALSE(rt::tapPointOf(stage(), item(1))) << "the cover keeps the pieces from being turned";
  while (ballRunning() && game->ball_mc->currentFrame() < TubeGame::BALL_END_FRAME) tick();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(game->gaizi_mc->visible);
  EXPECT_EQ(game->ball_mc->currentFrame(), TubeGame::BALL_END_FRAME);
  tick(10);
  EXPECT_EQ(game->ball_mc->currentFrame(), TubeGame::BALL_END_FRAME);
  game->reset();
  EXPECT_EQ(game->ball_mc->currentFrame(), 1);
}

TEST_F(TubeGameTest, SolvedThenATurnOfPieceNineStartsTheBallAndATurnOfAnotherSpoilsIt) {
  setAll({0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 0});
  turn(11);
  ASSERT_TRUE(ballRunning());
  game->reset();
  turn(9);
  EXPECT_TRUE(ballRunning());
  game->reset();
  turn(5);
  EXPECT_FALSE(ballRunning());
}

// Only state 0 of a tested piece counts, so half a turn must change how the pipe itself looks:
// a plain straight pipe looks joined both ways round and shows a path that is never accepted.
// The small dot in a corner does not count as a look: nothing tells the player what it means.
TEST_F(TubeGameTest, HalfATurnChangesHowEveryTestedPipeLooks) {
  rt::Renderer renderer;
  // The piece's picture as it stands, without the four corners where its dot can be.
  auto look = [&](int n) {
    rt::Canvas canvas = renderer.renderStage(stage(), 1, 0xFFFFFF);
    rt::Rect r = item(n).getBounds(nullptr);
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    std::vector<std::uint32_t> pixels;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
      for (int x = int(r.x); x < int(r.x + r.width); ++x) {
        const double dx = std::abs(x + 0.5 - cx) - 21, dy = std::abs(y + 0.5 - cy) - 21;
        pixels.push_back(dx * dx + dy * dy < 36 ? 0 : canvas.pixel(x, y));
      }
    return pixels;
  };
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
    for (int s = 0; s < 2; ++s) {
      item(n).setStateNoPlay(s);
      auto before = look(n);
      item(n).setStateNoPlay(s + 2);
      EXPECT_NE(look(n), before) << "piece " << n << " looks the same in states " << s << " and " << s + 2;
    }
}

}  // namespace
}  // namespace minigametest
