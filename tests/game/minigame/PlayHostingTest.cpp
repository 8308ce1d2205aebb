// The panels hosted by the real play controller: built once per play, reset at its start, shown
// alone on the mini-game layer with one per-frame entry, help opened by itself once per panel.
#include "app/harness/GameDriver.h"
#include "runtime/core/Runtime.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/minigame/ball/BallGame.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "src/minigame/doll/DollGame.h"
#include "src/minigame/huarong/HuaRongGame.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/piano/PianoGame.h"
#include "src/minigame/potion/PotionGame.h"
#include "src/minigame/tube/TubeGame.h"
#include "src/minigame/wine/WineGame.h"
#include "src/tools/utils/ExtMath.h"
#include "tests/game/controller/PlayFixture.h"

namespace minigametest {
namespace {

class PlayHostingTest : public controllertest::PlayFixture {
 protected:
  template <class T>
  std::shared_ptr<T> panel(Game& g, const std::string& id) {
    // Null when the panel found is of another class, so a wrong id shows up as a failed check or a
    // null pointer.
    return std::dynamic_pointer_cast<T>(g.getMiniGame(id));
  }
};

// Clearing the help layer's body before a showing makes the body found afterwards proof of what
// that showing did.
TEST_F(PlayHostingTest, HelpOpensByItselfOncePerPanelAndAgainInTheNextPlay) {
  auto g = startPlay();
  auto lamps = panel<LightGame>(*g, "deng");
  ASSERT_TRUE(lamps);
  g->helpLayer->setBody(nullptr);
  g->showMiniGame(std::string("deng"));
  EXPECT_EQ(g->helpLayer->body(), lamps->helpMc);
  g->helpLayer->setBody(nullptr);
  g->showMiniGame(std::nullopt);
  g->showMiniGame(std::string("deng"));
  // The body was cleared before the close, so an empty one here means that the second showing
  // opened no help.
  EXPECT_FALSE(g->helpLayer->body());
  g->showMiniGame(std::nullopt);
  auto next = startPlay();
  // The old panel is still held by lamps, so its address cannot be reused and a differing pointer
  // does mean a new panel.
  ASSERT_NE(panel<LightGame>(*next, "deng"), lamps);
  next->helpLayer->setBody(nullptr);
  next->showMiniGame(std::string("deng"));
  EXPECT_EQ(next->helpLayer->body(), panel<LightGame>(*next, "deng")->helpMc);
}

// Shows the same panel twice with no close between, the case where a second child or a second
// frame entry could slip in.
TEST_F(PlayHostingTest, APanelShownTwiceRunsOncePerFrameAndNotAtAllOnceClosed) {
  auto g = startPlay();
  auto ball = panel<BallGame>(*g, "qiu");
  g->showMiniGame(std::string("qiu"));
  g->showMiniGame(std::string("qiu"));
  EXPECT_EQ(g->miniGameLayer->currGame(), ball);
  EXPECT_EQ(g->miniGameLayer->numChildren(), 1);
  harness->press(ball->ball_mc->x, ball->ball_mc->y);
  // Read after the press, so the difference below comes from the ten ticks alone.
  double x0 = ball->hit_mc->x;
  tick(10);
  // Ten frames at one pixel each give 10; a doubled entry would give 20.
  EXPECT_EQ(ball->hit_mc->x, x0 + 10) << "one entry: one step a frame";
  g->showMiniGame(std::nullopt);
  EXPECT_FALSE(ball->isStart);
  double x1 = ball->hit_mc->x;
  tick(30);
  EXPECT_EQ(ball->hit_mc->x, x1);
}

// Replays the random generator from the same seed to predict the pieces' states. The seed is set
// before the play is built because building already draws numbers.
TEST_F(PlayHostingTest, ThePipesAreScrambledWhenBuiltAndAgainAtTheStartOfThePlay) {
  rt::Runtime::instance().random().seed(99);
  auto g = buildPlay();
  g->initGame(true);
  auto pipes = panel<TubeGame>(*g, "guanzi");
  rt::Runtime::instance().random().seed(99);
  std::vector<int> draws;
  for (int i = 0; i < 24; ++i) draws.push_back(tools::ExtMath::getRandom(0, 3));
  // Draws 0 to 11 belong to the build and 12 to 23 to the start, so piece 1 is compared with
  // draws[12] and piece 12 with draws[23]. One extra draw anywhere in between would shift them
  // all.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(pipes->itemArray[n - 1]->state(), draws[12 + n - 1]) << "piece " << n;
}

// Runs the same checks on a new play and on a continued one, since both must begin with unsolved,
// untouched puzzles.
TEST_F(PlayHostingTest, EveryPuzzleIsAtItsStartStateInANewAndInAContinuedPlay) {
  for (bool isNew : {true, false}) {
    SCOPED_TRACE(isNew ? "new" : "continued");
    if (!isNew) {
      // The record is filled by hand before the play starts, with no switches set and no items, so
      // nothing in it marks a puzzle as done.
      auto rec = OstrelSave::instance();
      rec->switchObj = SwitchTable{};
      rec->currentHouse = "house_2";
      rec->playerArray = std::vector<std::int32_t>{1};
      rec->itemArray = std::vector<std::string>{};
      rec->amuletBag = std::vector<std::int32_t>{};
    }
    auto g = startPlay(isNew);
    auto huarong = panel<HuaRongGame>(*g, "huarong");
    auto piano = panel<PianoGame>(*g, "gangqin");
    auto lamps = panel<LightGame>(*g, "deng");
    auto ball = panel<BallGame>(*g, "qiu");
    auto circle = g->mofazhen;
    EXPECT_EQ(huarong->infoArr, HuaRongGame::START);
    EXPECT_EQ(piano->currPWIndex(), 0);
    EXPECT_DOUBLE_EQ(piano->yanse_mc->width(), 1);
    EXPECT_TRUE(lamps->lamps[0]->isLight);
    EXPECT_FALSE(lamps->lamps[5]->isLight);
    EXPECT_EQ(ball->hit_mc->x, 0);
    EXPECT_EQ(ball->ball_mc->x, BallGame::BALL_X);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle, panel<ConnectionGame>(*g, "mofazhen"));
    // No sequence is set at the start; the other tests assign one before they open the circle.
    EXPECT_FALSE(circle->rightArray);
    EXPECT_EQ(circle->donghua_mc->currentFrame(), 1);
    EXPECT_TRUE(g->houseObj.at("house_8")->windBox.empty());
    auto doll = panel<DollGame>(*g, "wawa");
    EXPECT_FALSE(doll->currMc);
    for (const auto& [slot, box] : doll->targetObj) EXPECT_FALSE(box->info) << "doll slot " << slot;
    // Each part carries its own rest position in zuobiao, so a part left elsewhere is reported by
    // name.
    for (const auto& part : doll->parts)
      EXPECT_TRUE(part->x == part->zuobiao.x && part->y == part->zuobiao.y) << "doll part " << part->name << " is away";
    auto cup = panel<PotionGame>(*g, "yaoshui");
    EXPECT_TRUE(cup->jiuArr.empty());
    EXPECT_FALSE(cup->isPlaying);
    EXPECT_EQ(cup->donghua_mc->currentFrame(), 1);
    auto rack = panel<WineGame>(*g, "jiu");
    g->showMiniGame(std::string("jiu"));  // the rack sets itself up on its first showing
    for (const auto& bottle : rack->rack) EXPECT_TRUE(gamesupport::shown(*bottle)) << "rack bottle " << bottle->pos;
    for (const auto& place : rack->places) EXPECT_FALSE(place->visible) << "a bottle is chosen";
    // Closes the rack so that no panel is left on show when the loop moves on to the continued
    // play.
    g->showMiniGame(std::nullopt);
    auto pipes = panel<TubeGame>(*g, "guanzi");
    EXPECT_EQ(pipes->ball_mc->currentFrame(), 1);
    // Frame 1 alone would not be enough, as a clip that has just been started can still stand on
    // it.
    EXPECT_FALSE(pipes->ball_mc->isPlaying());
    EXPECT_FALSE(pipes->gaizi_mc->visible);
  }
}

}  // namespace
}  // namespace minigametest
