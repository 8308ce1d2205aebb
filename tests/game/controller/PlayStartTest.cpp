// A new game and a continued one: the state each starts in.
#include <algorithm>

#include "src/play/SwitchIds.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/EffectsLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MainLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/item/ItemVO.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

using PlayStart = PlayFixture;

// Starts plays through startPlay, with true for a new game and false for a continued one, and
// checks the party, room, items, switches, layers and HUD right after. The continued cases write
// their values into the record from OstrelSave::instance() before startPlay(false), because that
// call is where the play takes them over. Bad entries in the record are dropped or repaired on the
// way, and a record with an unusable room gives way to a fresh start. What the player holds is
// read back as ids, in list order, through the item layer's listed items.
std::vector<std::string> listedIds(Game& g) {
  std::vector<std::string> ids;
  for (const auto& vo : g.itemsLayer->listedItems()) ids.push_back(vo->itemId());
  return ids;
}

TEST_F(PlayStart, NewGameStartsWithTheFatherAloneInTheBedroom) {
  auto g = startPlay(true);
  EXPECT_EQ(g->switchObj.size(), 146u);
  // A fresh table already holds an entry for every known id, each of them false. The id is
  // streamed so that a failure names the switch.
  for (const auto& id : switchIds()) EXPECT_FALSE(g->switchObj.get(id)) << id;
  EXPECT_FALSE(g->switchObj.get("3_2_shu"));
  EXPECT_EQ(g->playerArray, std::vector<int>{1});
  EXPECT_EQ(g->currPlayer(), 1);
  ASSERT_TRUE(g->currHouse);
  EXPECT_EQ(g->currHouse->houseID, "house_1");
  EXPECT_EQ(g->currHouse->currPic->id, "house1_1");
  // With nothing selected the position is -1 and the current item id is empty.
  EXPECT_EQ(g->currItemPos, -1);
  EXPECT_FALSE(g->getCurrItemID());
  EXPECT_EQ(g->itemsLayer->amuletIndex, 0);
  EXPECT_TRUE(g->itemsLayer->amuletBag.empty());
  EXPECT_TRUE(g->talkLayer->visible);
  EXPECT_EQ(g->talkLayer->currVO, stringTable::StringTable::getString("gameStart3").dialogue());
  EXPECT_TRUE(g->uiLayer->isFaceLightShow());
  EXPECT_EQ(g->uiLayer->huanrenguang_mc->x, 398);
  EXPECT_EQ(g->uiLayer->huanrenguang_mc->y, 24);
  // The whole list is compared, so one extra sound at the start fails the test as surely as a
  // missing one.
  EXPECT_EQ(played(), std::vector<std::string>{"moti_3"});
  EXPECT_TRUE(logged("游戏初始化..."));
}

TEST_F(PlayStart, InitStacksTheTwelveLayersAndBuildsRoomsAndPanels) {
  auto g = startPlay(true);
  // The array follows child order: index 0 is the main layer and index 11 the alert layer. A layer
  // added to the play or moved within it has to be changed here too.
  const std::vector<rt::DisplayObject*> stack = {
      g->mainLayer.get(),     g->amuletLayer.get(), g->sightLayer.get(), g->uiLayer.get(),
      g->itemsLayer.get(),    g->miniGameLayer.get(), g->blackLayer.get(), g->helpLayer.get(),
      g->talkLayer.get(),     g->effectsLayer.get(), g->textLayer.get(), g->alertLayer.get()};
  // This is an assertion because the loop below reads children 0 to 11 and would go past the end
  // of a shorter list.
  ASSERT_EQ(g->numChildren(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(g->getChildAt(i).get(), stack[static_cast<std::size_t>(i)]) << i;
  EXPECT_FALSE(g->amuletLayer->mouseEnabled);
  EXPECT_FALSE(g->amuletLayer->mouseChildren);
  EXPECT_EQ(g->amuletLayer->numChildren(), 3);
  // The talk layer refers to the UI layer through a weak pointer, so it is locked before the two
  // are compared.
  EXPECT_EQ(g->talkLayer->uiLayer.lock(), g->uiLayer);
  EXPECT_EQ(g->helpLayer->body(), nullptr);
  for (int n = 1; n <= 8; ++n) {
    const auto id = "house_" + std::to_string(n);
    // The key is checked first because operator[] would insert an empty pointer for a missing
    // room, and the next line would then dereference it.
    ASSERT_TRUE(g->houseObj.count(id));
    EXPECT_EQ(g->houseObj[id]->houseID, id);
    EXPECT_EQ(g->houseObj[id]->houseName, text("house_name_" + std::to_string(n)));
  }
  for (const char* id : {"guanzi", "mofazhen", "wawa", "qiu", "gangqin", "jiu", "huarong", "yaoshui", "deng"})
    EXPECT_TRUE(g->getMiniGame(id)) << id;
  // This game is also held in a member of its own. Both ways must lead to one object, and the cast
  // only gives the two pointers the same type.
  EXPECT_EQ(std::static_pointer_cast<MiniGame>(g->mofazhen), g->getMiniGame("mofazhen"));
  EXPECT_TRUE(g->runManager()->isRunning());
}

TEST_F(PlayStart, ContinueRestoresTheRecordOnTheRoomsStartView) {
  auto record = OstrelSave::instance();
  SwitchTable saved;
  saved.set("1_1_ditan", true);
  // No room has the digit 9, so this entry must not survive the load.
  saved.set("9_9_x", true);
  record->switchObj = saved;
  record->currentHouse = "house_3";
  record->playerArray = std::vector<std::int32_t>{1, 2, 3};
  record->itemArray = std::vector<std::string>{"Item_101", "Item_301"};
  record->amuletBag = std::vector<std::int32_t>{2, 3, 1};

  auto g = startPlay(false);
  EXPECT_EQ(g->currHouse->houseID, "house_3");
  // The values set above name a room but no view, so the room opens on its start view, house3_3.
  EXPECT_EQ(g->currHouse->currPic->id, "house3_3");
  EXPECT_EQ(g->currPlayer(), 1);
  EXPECT_EQ(g->playerArray, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(listedIds(*g), (std::vector<std::string>{"Item_101", "Item_301"}));
  // Of the two restored items the last one, Item_301, becomes the current item.
  EXPECT_EQ(g->getCurrItemID(), "Item_301");
  EXPECT_EQ(g->itemsLayer->amuletIndex, 1);
  EXPECT_TRUE(g->switchObj.get("1_1_ditan"));
  EXPECT_FALSE(g->switchObj.has("9_9_x"));
  // One known id was saved as true and the others were not saved at all. The load fills those in
  // and drops 9_9_x, which gives the same 146 entries as a new game.
  EXPECT_EQ(g->switchObj.size(), 146u);
  EXPECT_FALSE(g->talkLayer->visible);
  EXPECT_FALSE(g->uiLayer->isFaceLightShow());
  const auto calls = harness->sound().log();
  // Restored items go into the list without the sound addItemS, so no logged call may contain that
  // name.
  EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                           [](const std::string& c) { return c.find("addItemS") != std::string::npos; }));
  // The party is the play's own copy.
  g->addPlayer(2);
  EXPECT_EQ(*record->playerArray, (std::vector<std::int32_t>{1, 2, 3}));
}

// A record that reached memory unchecked is continued as the one check of a saved record
// leaves it, the same as a read or a download would.
TEST_F(PlayStart, ContinueTakesTheRecordAsTheSavedRecordCheckLeavesIt) {
  auto record = OstrelSave::instance();
  // An empty table still counts as a saved one, so the rest of the record is used. Without any
  // table the play would start anew, as the last test shows.
  record->switchObj = SwitchTable();
  record->currentHouse = "house_2";
  record->playerArray = std::vector<std::int32_t>{3, 3, 2};
  record->itemArray = std::vector<std::string>{"Item_101", "Item_999", "Item_101"};
  record->amuletBag = std::vector<std::int32_t>{4, 2, 2};
  auto g = startPlay(false);
  EXPECT_EQ(g->currHouse->houseID, "house_2");
  // From 3, 3, 2 the repeated 3 is dropped, the order of the rest is kept, and the missing 1 is
  // put in front.
  EXPECT_EQ(g->playerArray, (std::vector<int>{1, 3, 2}));
  // Item_999 is dropped, and so is the second Item_101, which leaves one item.
  EXPECT_EQ(listedIds(*g), std::vector<std::string>{"Item_101"});
  // From 4, 2, 2 the 4 is dropped and the 2 is kept once.
  EXPECT_EQ(g->itemsLayer->amuletBag, std::vector<int>{2});

  // A room outside the house leaves the record without a game: the play starts anew.
  record->currentHouse = "house_9";
  g = startPlay(false);
  EXPECT_FALSE(record->hasGame());
  EXPECT_EQ(g->currHouse->currPic->id, "house1_1");
  EXPECT_EQ(g->playerArray, std::vector<int>{1});
}

TEST_F(PlayStart, ContinueWithoutASavedTableIsANewGameWithoutTheOpening) {
  // Nothing is written to the record here. The state equals that of a new game, but neither the
  // opening talk nor the face light is shown.
  auto g = startPlay(false);
  EXPECT_EQ(g->switchObj.size(), 146u);
  EXPECT_EQ(g->currHouse->currPic->id, "house1_1");
  EXPECT_EQ(g->playerArray, std::vector<int>{1});
  EXPECT_FALSE(g->talkLayer->visible);
  EXPECT_FALSE(g->uiLayer->isFaceLightShow());
}

}  // namespace
}  // namespace controllertest
