// The items API in front of the inventory panel: the HUD box's cycling and the drawing rule.
#include <algorithm>

#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

using ItemsApi = PlayFixture;

// Drives the inventory through Game and reads back the selected position, the listed items and the
// basement's bottle list. Each test, and each row here, starts a fresh play, so items from one
// case do not count in the next.
TEST_F(ItemsApi, TheCurrentItemBoxSelectsTheFirstThenCycles) {
  struct Row {
    int items;
    int before;
    int after;
  };
  // Positions count from 0 and -1 means no selection. An empty list stays at -1, a single item
  // wraps from 0 to 0, and three items wrap from 2 to 0.
  const Row rows[] = {{0, -1, -1}, {1, -1, 0}, {1, 0, 0}, {3, 0, 1}, {3, 2, 0}};
  const char* ids[] = {"Item_101", "Item_102", "Item_103"};
  for (const auto& row : rows) {
    auto g = startPlay(true);
    for (int i = 0; i < row.items; ++i) g->addItemById(ids[i]);
    // Set after the items are added, because adding one changes the selection.
    g->itemsLayer->setCurrentItem(row.before);
    ASSERT_EQ(g->currItemPos, row.before);
    g->onCurrItemClick();
    EXPECT_EQ(g->currItemPos, row.after) << row.items << " items, from " << row.before;
  }
}

TEST_F(ItemsApi, TheFourthDrawingPieceMakesTheWholeDrawing) {
  auto g = startPlay(true);
  for (const char* id : {"Item_201", "Item_202", "Item_203"}) g->addItemById(id);
  g->tuzhiS();
  EXPECT_EQ(g->itemsLayer->tableManager.length(), 3);
  g->addItemById("Item_204");
  // Cleared so that the addItemS found below comes from joining the drawing, not from adding
  // Item_204.
  harness->sound().clear();
  g->tuzhiS();
  // Four pieces go and Item_210 comes in: 4 - 4 + 1 = 1.
  EXPECT_EQ(g->itemsLayer->tableManager.length(), 1);
  EXPECT_EQ(g->getCurrItemID(), "Item_210");
  EXPECT_EQ(g->uiLayer->centerTips_mc->getChild<rt::DisplayObjectContainer>("mc_mc")
                ->getChild<rt::TextField>("txt_txt")->htmlText(),
            text("common_tuzhi"));
  const auto names = played();
  EXPECT_NE(std::find(names.begin(), names.end(), "addItemS"), names.end());
}

TEST_F(ItemsApi, TheBasementsBottleListIsEmptiedForEveryPlay) {
  auto g = startPlay(true);
  auto& cellar = *g->houseObj.at("house_8");
  cellar.windBox = {3, 5, 3};
  cellar.delWind(3);
  // Only the first match is removed; taking out both would leave {5}, and taking the last would
  // leave {3, 5}.
  EXPECT_EQ(cellar.windBox, (std::vector<int>{5, 3}));
  cellar.delWind(9);
  EXPECT_EQ(cellar.windBox, (std::vector<int>{5, 3}));
  EXPECT_TRUE(logged("delWind"));
  g->initGame(false);
  EXPECT_TRUE(cellar.windBox.empty());
}

}  // namespace
}  // namespace controllertest
