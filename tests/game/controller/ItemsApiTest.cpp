// The items API in front of the inventory panel: the HUD box's cycling and the drawing rule.
#include <algorithm>

#include "runtime/harness/InstancePath.h"
#include "src/layer/HelpLayer.h"
#include "src/minigame/wine/WineGame.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

using ItemsApi = PlayFixture;

TEST_F(ItemsApi, TheCurrentItemBoxSelectsTheFirstThenCycles) {
  struct Row {
    int items;
    int before;
    int after;
  };
  // A position of -1 means no item is selected. With three items, 0 goes on to 1 and 2 wraps to 0;
  // a single item stays selected, and an empty bag stays at -1.
  const Row rows[] = {{0, -1, -1}, {1, -1, 0}, {1, 0, 0}, {3, 0, 1}, {3, 2, 0}};
  const char* ids[] = {"Item_101", "Item_102", "Item_103"};
  for (const auto& row : rows) {
    // A new play for each row, so that its items start from none.
    auto g = startPlay(true);
    for (int i = 0; i < row.items; ++i) g->addItemById(ids[i]);
    // Sets the row's start position whatever adding the items has selected.
    g->itemsLayer->setCurrentItem(row.before);
    ASSERT_EQ(g->currItemPos, row.before);
    g->onCurrItemClick();
    EXPECT_EQ(g->currItemPos, row.after) << row.items << " items, from " << row.before;
  }
}

TEST_F(ItemsApi, TheFourthDrawingPieceMakesTheWholeDrawing) {
  auto g = startPlay(true);
  for (const char* id : {"Item_201", "Item_202", "Item_203"}) g->addItemById(id);
  // With three pieces the call changes nothing: all three stay in the table.
  g->tuzhiS();
  EXPECT_EQ(g->itemsLayer->tableManager.length(), 3);
  g->addItemById("Item_204");
  // Forgets the sounds of adding the pieces, so the addItemS found below comes from making the
  // whole drawing.
  harness->sound().clear();
  g->tuzhiS();
  EXPECT_EQ(g->itemsLayer->tableManager.length(), 1);
  EXPECT_EQ(g->getCurrItemID(), "Item_210");
  EXPECT_EQ(g->uiLayer->centerTips_mc->getChild<rt::DisplayObjectContainer>("mc_mc")
                ->getChild<rt::TextField>("txt_txt")
                ->htmlText(),
            text("common_tuzhi"));
  const auto names = played();
  EXPECT_NE(std::find(names.begin(), names.end(), "addItemS"), names.end());
}

TEST_F(ItemsApi, TheBasementsBottleListIsEmptiedForEveryPlay) {
  auto g = startPlay(true);
  auto& cellar = *g->houseObj.at("house_8");
  cellar.windBox = {3, 5, 3};
  // Removes one bottle for each call, the first that matches: 3, 5, 3 becomes 5, 3. A number that
  // is not in the list, like 9 below, is logged and changes nothing.
  cellar.delWind(3);
  EXPECT_EQ(cellar.windBox, (std::vector<int>{5, 3}));
  cellar.delWind(9);
  EXPECT_EQ(cellar.windBox, (std::vector<int>{5, 3}));
  EXPECT_TRUE(logged("delWind"));
  // Two more chosen on the rack by taps.
  auto rack = std::dynamic_pointer_cast<WineGame>(g->getMiniGame("jiu"));
  g->talkLayer->setVO(nullptr);  // the opening dialogue
  g->showMiniGame(std::string("jiu"));
  g->helpLayer->setBody(nullptr);
  for (int n : {2, 7}) {
    // Bottles are numbered from 1, the rack's list from 0. The tap point is looked up on the
    // stage, so the bottle must be reachable there.
    auto p = rt::tapPointOf(stage(), *rack->rack[n - 1]);
    ASSERT_TRUE(p) << "rack bottle " << n;
    harness->press(p->x, p->y);
    harness->release(p->x, p->y);
  }
  // Tapped bottles join at the end, in the order of the taps.
  ASSERT_EQ(cellar.windBox, (std::vector<int>{5, 3, 2, 7}));
  g->showMiniGame(std::nullopt);

  auto next = startPlay(true);
  // The old play is still held by g, so the new one cannot have been given the same address.
  ASSERT_NE(next, g);
  EXPECT_TRUE(next->houseObj.at("house_8")->windBox.empty());
  auto nextRack = std::dynamic_pointer_cast<WineGame>(next->getMiniGame("jiu"));
  next->showMiniGame(std::string("jiu"));
  // With the list empty, no chosen place is shown and each bottle is back on the rack, though the
  // first play ended with four chosen.
  for (const auto& place : nextRack->places) EXPECT_FALSE(place->visible) << "the new play's rack shows a choice";
  for (const auto& bottle : nextRack->rack) EXPECT_TRUE(bottle->visible) << "rack bottle " << bottle->pos;
}

}  // namespace
}  // namespace controllertest
