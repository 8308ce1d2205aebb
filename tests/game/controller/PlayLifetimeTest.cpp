// A replaced play is released whole, and nothing of it reaches the next play.
#include "src/amulet/AmuletBase.h"
#include "src/minigame/MiniGame.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

using PlayLifetime = PlayFixture;

TEST_F(PlayLifetime, TwoPlaysBackToBackLeaveNothingOfTheFirst) {
  std::weak_ptr<Game> firstGame;
  std::weak_ptr<rt::DisplayObject> firstLayer, firstRoom, firstView, firstClip, firstPanel;
  std::shared_ptr<HouseBase> keptRoom;
  {
    auto first = startPlay(true);
    first->addPlayer(2);
    first->showAmulet(first->amulet_2);  // still playing when the play is replaced
    first->showMiniGame(std::string("qiu"));
    tick(3);
    firstGame = first;
    firstLayer = first->uiLayer;
    firstRoom = first->houseObj.at("house_2");
    firstView = first->houseObj.at("house_2")->pic1;
    firstClip = first->amulet_2;
    firstPanel = first->getMiniGame("qiu");
    keptRoom = first->houseObj.at("house_1");  // outlives its play
    stage().removeChild(first.get());
  }
  auto second = startPlay(true);
  tick();
  EXPECT_TRUE(firstGame.expired());
  EXPECT_TRUE(firstLayer.expired());
  EXPECT_TRUE(firstRoom.expired());
  EXPECT_TRUE(firstView.expired());
  EXPECT_TRUE(firstClip.expired());
  EXPECT_TRUE(firstPanel.expired());
  EXPECT_EQ(Game::game(), second);

  // A room of the first play writes into no play's table.
  keptRoom->upDateSwitch("1_1_ditan", true);
  EXPECT_FALSE(second->switchObj.get("1_1_ditan"));
  tick(40);
  EXPECT_FALSE(second->switchObj.get("1_1_ditan"));
}

TEST_F(PlayLifetime, AReplacedPlayIsNoLongerDriven) {
  auto first = startPlay(true);
  first->addPlayer(2);
  first->switchPlayer();
  first->isHandDown = true;
  Game::resetGame();
  EXPECT_FALSE(first->runManager()->isRunning());
  harness->move(120, 90);
  tick(2);
  EXPECT_EQ(first->sightLayer->x, 270);  // its run no longer follows the pointer
}

TEST_F(PlayLifetime, AnUnknownItemIdIsLoggedAndAddsNothing) {
  auto g = startPlay(true);
  g->addItemById("Item_999");
  EXPECT_EQ(g->itemsLayer->tableManager.length(), 0);
  EXPECT_TRUE(logged("Item_999"));
  g->addItemById("Item_101");
  EXPECT_EQ(g->getCurrItemID(), "Item_101");
}

}  // namespace
}  // namespace controllertest
