// The daughter's room: the window drops the mother and the daughter (first at the end of its
// dialogue), the son's window brings them back, the mechanism's explosion shakes its view, and
// the doll game's OK finishes the doll.
#include "src/layer/MiniGameLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/UILayer.h"
#include "src/minigame/MiniGame.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

class DaughterRoom : public RoomFixture {
 protected:
  void fullParty() {
    for (int p : {Game::PLAYER_MAMA, Game::PLAYER_NVER})
      if (std::find(g()->playerArray.begin(), g()->playerArray.end(), p) == g()->playerArray.end()) g()->addPlayer(p);
  }
  std::vector<int> party() { return g()->playerArray; }
};

TEST_F(DaughterRoom, FirstClimbWaitsForTheDialogueThenSplitsTheParty) {
  fullParty();
  goTo(6, "house6_1");
  d().tapHotspot("house6_chuanghu");
  h->tick(2);
  ASSERT_TRUE(dialogueShows("h6_chuanghu"));
  EXPECT_EQ(party(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(on("6_1_chuanghuT"));
  d().finishDialogue();
  EXPECT_TRUE(on("6_1_chuanghuT"));
  EXPECT_EQ(party(), std::vector<int>{1});
  h->tick(40);
  EXPECT_EQ(d().currentRoom(), "house_7");
  EXPECT_EQ(d().currentView(), "house7_2");
  // back through the son's window: the others join again, once
  goTo(7, "house7_4");
  d().tapHotspot("house7_chuanghu");
  EXPECT_EQ(party(), (std::vector<int>{1, 2, 3}));
  h->tick(40);
  EXPECT_EQ(d().currentRoom(), "house_6");
  // a later climb with the whole party splits it again at once; alone it stays alone
  goTo(6, "house6_1");
  d().tapHotspot("house6_chuanghu");
  EXPECT_EQ(party(), std::vector<int>{1});
  h->tick(40);
  goTo(6, "house6_1");
  d().tapHotspot("house6_chuanghu");
  EXPECT_EQ(party(), std::vector<int>{1});
}

TEST_F(DaughterRoom, TheExplosionShakesTheBoardAndCracksTheSonsWall) {
  for (const char* id : {"6_2_yan", "6_3_deng", "6_3_dengOpen"}) set(id);
  goTo(6, "house6_4");
  auto board = g()->houseObj.at("house_6")->pic4;
  d().tapHotspot("house6_jiguan");
  h->tick(2);
  ASSERT_TRUE(dialogueShows("h6_jiguan"));
  const double x0 = board->x, y0 = board->y;
  const auto mark = soundMark();
  // tap to the last line: the explosion follows at once
  while (dialogueShows("h6_jiguan")) {
    d().tapObject(*g()->talkLayer, "the dialogue");
    h->tick(1);
  }
  EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"baozha"});
  EXPECT_TRUE(dialogueShows("h6_jiguan2"));
  EXPECT_TRUE(on("6_4_kaiqi"));
  EXPECT_TRUE(on("7_1_qiang"));
  EXPECT_TRUE(board->getChildByName("wu_3_mc")->visible);
  EXPECT_TRUE(g()->houseObj.at("house_7")->pic1->getChildByName("bg_mc")->visible);
  EXPECT_TRUE(board->x != x0 || board->y != y0) << "the view does not shake";
  h->tick(24);
  EXPECT_DOUBLE_EQ(board->x, x0);
  EXPECT_DOUBLE_EQ(board->y, y0);
}

TEST_F(DaughterRoom, DollFinishedByItsGame) {
  goTo(6, "house6_2");
  d().tapHotspot("house6_wawa");
  h->tick(2);
  ASSERT_TRUE(dialogueShows("h6_wawa"));
  EXPECT_TRUE(g()->miniGameLayer->currGame());
  d().finishDialogue();
  g()->houseObj.at("house_6")->wawaOver();
  h->tick(2);
  EXPECT_TRUE(on("6_2_wawa"));
  EXPECT_TRUE(dialogueShows("h6_wawaOver"));
  EXPECT_FALSE(g()->miniGameLayer->currGame());
  auto doll = g()->houseObj.at("house_6")->pic2;
  EXPECT_TRUE(doll->getChildByName("wawaok_mc")->visible);
  EXPECT_FALSE(doll->getChildByName("wawa_area")->visible);
  EXPECT_TRUE(doll->getChildByName("huangdi_mc")->visible);
}

}  // namespace
}  // namespace housetest
