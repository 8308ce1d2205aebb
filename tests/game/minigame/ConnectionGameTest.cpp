// The magic circle driven by press, enter-while-held and release at the points' positions.
#include "src/minigame/connection/ConnectionGame.h"

#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

// The seven points are all different, so a stroke can select each of them once and reach the full
// sequence on the last one, 7.
const std::vector<int> frogDoor{9, 6, 2, 1, 4, 8, 7};

// Drives one game through simulated pointer input. A test calls launch, then stroke, which leaves
// the button held so that the state in mid-stroke can be checked, and calls release when the
// stroke should end. Completions counts the handler's runs.
class ConnectionGameTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    game = create<ConnectionGame>("MiniGame_2");
    game->initGame(stage());
    game->reset();
  }
  // The launch: sequence, handler, isComp, emblem, then the panel shown.
  void launch(std::optional<std::vector<int>> seq, bool withHandler = true) {
    game->rightArray = std::move(seq);
    if (withHandler) game->cb_complete = [this] { ++completions; };
    // Needed on every launch because reset leaves isComp as it was, so a finished round would
    // carry over into the next.
    game->isComp = false;
    show(game);
  }
  static std::string point(int n) { return "MiniGame_2.handArea_" + std::to_string(n) + "_mc"; }
  // Presses the first point and enters the others while held.
  void stroke(const std::vector<int>& pts) {
    // The list must hold at least one point, as its first entry is read unchecked.
    press(point(pts[0]));
    for (std::size_t i = 1; i < pts.size(); ++i) moveTo(point(pts[i]));
  }
  void release() { h->release(20, 300); }

  std::shared_ptr<ConnectionGame> game;
  int completions = 0;
};

TEST_F(ConnectionGameTest, FullStrokeMatchesOnItsLastPointAndTheHandlerRunsAtFrame57) {
  launch(frogDoor);
  stroke(frogDoor);
  EXPECT_TRUE(game->isComp);
  EXPECT_EQ(sounds().back(), "jian");
  EXPECT_EQ(completions, 0) << "the handler waits for the animation";
  EXPECT_GE(game->donghua_mc->currentFrame(), 2);
  while (game->donghua_mc->currentFrame() < ConnectionGame::DONGHUA_END_FRAME - 1) tick();
  // The loop stops one frame short of the end, so the single tick below is the one that must run
  // the handler.
  EXPECT_EQ(completions, 0);
  tick();  // enters frame 57
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(game->cb_complete);
  EXPECT_FALSE(game->rightArray);
  EXPECT_TRUE(game->lightArray.empty());
  EXPECT_EQ(game->lineBox_mc->numChildren(), 0);
  EXPECT_EQ(game->donghua_mc->currentFrame(), 1);
  EXPECT_FALSE(game->donghua_mc->isPlaying());
  // Longer than the whole animation, so a second run of the handler would show up in the count.
  tick(80);
  EXPECT_EQ(completions, 1);
}

TEST_F(ConnectionGameTest, StrokesThatNeverMatch) {
  struct Case {
    const char* what;
    std::vector<int> seq;
    std::vector<int> drawn;
    std::vector<int> lightArray;
  };
  // The first case draws 1, 4, 2, 3: the wanted 1, 2, 3 is there in order, but the 4 between them
  // still prevents a match.
  const Case cases[] = {
      {"a point off the sequence spoils the stroke", {1, 2, 3}, {1, 4, 2, 3}, {1, 4, 2, 3}},
      {"a wrong order", {1, 2, 3}, {1, 3, 2}, {1, 3, 2}},
      {"re-entering a point adds nothing", {1, 2, 3}, {1, 2, 1, 2}, {1, 2}},
      {"a press alone never matches a one-point sequence", {5}, {5}, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    launch(c.seq);
    stroke(c.drawn);
    EXPECT_EQ(game->lightArray, c.lightArray);
    EXPECT_FALSE(game->isComp);
    release();
    EXPECT_TRUE(game->lightArray.empty());
    EXPECT_EQ(game->lineBox_mc->numChildren(), 0);
  }
  // Enough ticks to play the animation out, so a match wrongly started by the last case would
  // reach its handler here.
  tick(60);
  EXPECT_EQ(completions, 0);
}

TEST_F(ConnectionGameTest, AReleaseOutsideTheStageEndsTheStroke) {
  launch(frogDoor);
  stroke({9, 6});
  h->move(530, 360);
  h->release(530, 360);
  EXPECT_FALSE(game->isDown);
  EXPECT_TRUE(game->lightArray.empty());
  EXPECT_EQ(game->lineBox_mc->numChildren(), 0);
  // This is the matching order, so a stroke that had survived the release would light points
  // again.
  for (int n : frogDoor) moveTo(point(n));  // hovering the whole seal, no button held
  EXPECT_TRUE(game->lightArray.empty());
  EXPECT_FALSE(game->isComp);
  tick(60);
  EXPECT_EQ(completions, 0);
}

TEST_F(ConnectionGameTest, ReEnteringASelectedPointEndsNoSegmentAndPlaysNothing) {
  launch(frogDoor);
  stroke({9, 6});
  auto line = game->currLine;
  int segments = game->lineBox_mc->numChildren();
  auto played = sounds().size();
  moveTo(point(9));
  EXPECT_EQ(game->currLine, line);
  EXPECT_EQ(game->lineBox_mc->numChildren(), segments);
  EXPECT_EQ(sounds().size(), played);
}

TEST_F(ConnectionGameTest, FixedSegmentPointsFromOnePointToTheNext) {
  launch(frogDoor);
  stroke({1, 4});  // (150, 80) to (150, 160)
  auto fixed = game->lineBox_mc->getChildAt(0);
  // The way from (150, 80) to (150, 160) runs straight down, which is 90 degrees with y growing
  // downwards. Its 80 pixels give the scale 0.8, so scale 1 stands for 100 pixels.
  EXPECT_NEAR(fixed->rotation, 90, 1e-5);
  EXPECT_DOUBLE_EQ(fixed->scaleX, 0.8);
  // The array counts from zero: point 1 is f[0] and point 4 is f[3].
  EXPECT_TRUE(game->f[0]->visible);
  EXPECT_TRUE(game->f[3]->visible);
  EXPECT_FALSE(game->f[1]->visible);
}

TEST_F(ConnectionGameTest, WithoutAHandlerAMatchingStrokePlaysNoAnimationAndGoesOn) {
  launch(frogDoor, false);
  stroke(frogDoor);
  EXPECT_FALSE(game->isComp);
  EXPECT_EQ(game->donghua_mc->currentFrame(), 1);
  // Seven points have six fixed segments between them, and the rubber band from the last point
  // makes the seventh child.
  EXPECT_EQ(game->lineBox_mc->numChildren(), static_cast<int>(frogDoor.size()));
}

TEST_F(ConnectionGameTest, ReleaseDuringTheAnimationClearsTheStrokeAndTheHandlerStillRuns) {
  launch(frogDoor);
  stroke(frogDoor);
  auto line = game->currLine;
  // Read before the pointer moves, to compare with afterwards.
  double rotation = line->rotation;
  h->move(400, 300);
  EXPECT_EQ(line->rotation, rotation) << "the rubber band stands still while completing";
  release();
  EXPECT_TRUE(game->lightArray.empty());
  for (auto& f : game->f) EXPECT_FALSE(f->visible);
  tick(60);
  EXPECT_EQ(completions, 1);
}

TEST_F(ConnectionGameTest, RubberBandFollowsThePointerWhileHeld) {
  launch(frogDoor);
  press(point(5));  // (240, 160)
  h->move(240, 200);
  tick();
  EXPECT_NEAR(game->currLine->rotation, 90, 1e-5);
  // The pointer is 40 pixels below the point, and 40 / 100 gives 0.4.
  EXPECT_NEAR(game->currLine->scaleX, 0.4, 1e-9);
}

TEST_F(ConnectionGameTest, ResetClearsTheLaunchButKeepsIsComp) {
  launch(frogDoor);
  stroke(frogDoor);
  // Called while the animation is still running, so it also has to bring donghua_mc back to frame
  // 1.
  game->reset();
  EXPECT_FALSE(game->rightArray);
  EXPECT_FALSE(game->cb_complete);
  EXPECT_TRUE(game->lightArray.empty());
  EXPECT_EQ(game->donghua_mc->currentFrame(), 1);
  EXPECT_TRUE(game->isComp);
}

}  // namespace
}  // namespace minigametest
