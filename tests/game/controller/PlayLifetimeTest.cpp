// A replaced play is released whole, and nothing of it reaches the next play.
#include "src/amulet/AmuletBase.h"
#include "src/house/ClickArea.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/item/ItemBox.h"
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

void click(rt::DisplayObject& target) {
  rt::MouseEvent tap(rt::MouseEvent::CLICK, 0, 0, false);
  target.dispatchEvent(tap);
}

// The first object below node (itself included) of type T that matches.
template <class T>
T* findBelow(rt::DisplayObject& node, const std::function<bool(T&)>& matches) {
  if (auto* t = dynamic_cast<T*>(&node); t && matches(*t)) return t;
  if (auto* c = node.asContainer())
    for (int i = 0; i < c->numChildren(); ++i)
      if (auto* found = findBelow<T>(*c->getChildAt(i), matches)) return found;
  return nullptr;
}

TEST_F(PlayLifetime, ThePiecesOfAReplacedPlayActOnItAloneNeverOnTheNextPlay) {
  auto first = startPlay(true);
  first->addItemById("Item_102");
  first->addItemById("Item_104");
  first->onItemListClick();                  // the inventory is open,
  first->itemsLayer->setIsSynthesis(true);   // combining, with Item_104 in the first slot,
  first->showMiniGame(std::string("wawa"));  // and a panel is on show
  auto inventory = first->itemsLayer;
  auto doll = first->getMiniGame("wawa");
  auto* cell = findBelow<ItemBox>(*inventory->itemBox_mc, [](ItemBox& b) {
    auto vo = std::dynamic_pointer_cast<ItemVO>(b.vo());
    return vo && vo->itemId() == "Item_102";
  });
  auto* rug =
      findBelow<ClickArea>(*first->currHouse->currPic->pic, [](ClickArea& a) { return a.guId == "house1_ditan"; });
  ASSERT_TRUE(cell && rug);

  auto second = startPlay(true);
  second->addItemById("Item_101");
  const SwitchTable switches = second->switchObj;
  const std::string shownCaption = caption(*second);
  const auto items = second->itemsLayer->listedItems();
  const auto position = second->currItemPos;
  second->helpLayer->setBody(nullptr);

  click(*cell);                                // Item_102 into the second slot
  click(*inventory->hecheng_btn);              // combines them into Item_106
  click(*inventory->see_btn);                  // a caption
  click(*rug);                                 // a hotspot of the first play's bedroom
  click(*doll->getChildByName("help_btn"));    // the panel's help
  click(*doll->getChildByName("ok_btn"));      // an unfinished doll: a caption
  click(*doll->getChildByName("cancel_btn"));  // closes the panel

  EXPECT_EQ(second->switchObj, switches);
  EXPECT_EQ(caption(*second), shownCaption);
  EXPECT_EQ(second->itemsLayer->listedItems(), items);
  EXPECT_EQ(second->currItemPos, position);
  EXPECT_FALSE(second->helpLayer->body());
  EXPECT_FALSE(second->miniGameLayer->currGame());

  // Each of them did act, on the first play.
  ASSERT_EQ(first->itemsLayer->listedItems().size(), 1u);
  EXPECT_EQ(first->itemsLayer->listedItems()[0]->itemId(), "Item_106");
  EXPECT_TRUE(first->switchObj.get("1_1_ditan"));
  EXPECT_EQ(first->helpLayer->body(), doll->helpMc);
  EXPECT_EQ(caption(*first), text("common_noComp"));
  EXPECT_FALSE(first->miniGameLayer->currGame());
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
