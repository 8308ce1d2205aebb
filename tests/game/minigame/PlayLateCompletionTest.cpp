// A completion animation that ends after its panel was closed, in a real play: its room effects
// apply, and the close its room asks for leaves the panel now on show open.
#include "src/minigame/connection/ConnectionGame.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/tube/TubeGame.h"
#include "tests/game/minigame/PlayPanelsFixture.h"

namespace minigametest {
namespace {

class PlayLateCompletionTest : public PlayPanelsFixture {};

TEST_F(PlayLateCompletionTest, TheMagicCircleEndingAfterItWasClosedLeavesTheLampsOpen) {
  auto circle = g->mofazhen;
  int effects = 0;
  circle->rightArray = std::vector<int>{1, 2};
  circle->cb_complete = [&] {
    ++effects;  // a door handler: its switch, then the close
    Game::game()->showMiniGame(std::nullopt);
  };
  circle->isComp = false;
  g->showMiniGame(std::string("mofazhen"));
  g->helpLayer->setBody(nullptr);
  auto p1 = middle(*circle->handArea[0]), p2 = middle(*circle->handArea[1]);
  harness->press(p1.x, p1.y);
  harness->move(p2.x, p2.y);
  harness->release(p2.x, p2.y);
  ASSERT_TRUE(circle->isComp);
  g->showMiniGame(std::nullopt);  // the cancel button's close, mid-animation
  g->showMiniGame(std::string("deng"));
  auto lamps = g->getMiniGame("deng");
  tick(60);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(g->miniGameLayer->currGame(), lamps);
  EXPECT_TRUE(lamps->isStart);
}

TEST_F(PlayLateCompletionTest, AnAnimationEndingWhileItsPanelIsShownClosesIt) {
  auto circle = g->mofazhen;
  circle->rightArray = std::vector<int>{4, 5};
  circle->cb_complete = [] { Game::game()->showMiniGame(std::nullopt); };
  circle->isComp = false;
  g->showMiniGame(std::string("mofazhen"));
  g->helpLayer->setBody(nullptr);
  auto p4 = middle(*circle->handArea[3]), p5 = middle(*circle->handArea[4]);
  harness->press(p4.x, p4.y);
  harness->move(p5.x, p5.y);
  tick(60);
  EXPECT_FALSE(g->miniGameLayer->currGame());
  EXPECT_FALSE(circle->isStart);
}

}  // namespace
}  // namespace minigametest
