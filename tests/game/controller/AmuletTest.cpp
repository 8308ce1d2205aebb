// The mother's amulets in the stand-in rooms: what each use finds at the aim point, the magic
// circle's launch per door, and the guard while an animation runs.
#include "src/amulet/AmuletBase.h"
#include "src/amulet/AmuletTargets.h"
#include "src/layer/MiniGameLayer.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

class Amulets : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    g = startPlay(true);
    g->talkLayer->setVO(nullptr);
    g->addPlayer(2);
    g->switchPlayer();
  }
  void use(int amulet) {
    if (g->itemsLayer->amuletIndex != amulet) g->addAmulet(amulet);
    g->onUserAmulet();
  }
  void enter(const char* room) { g->setCurrHouse(room); }
  // Aims at the centre of a target, in its own view's coordinates.
  void aimAt(const AmuletTarget& t) {
    auto* clip = findTarget(*g->currHouse, t);
    ASSERT_TRUE(clip);
    const std::shared_ptr<rt::DisplayObjectContainer>* views[] = {&g->currHouse->pic1, &g->currHouse->pic2,
                                                                  &g->currHouse->pic3, &g->currHouse->pic4,
                                                                  &g->currHouse->pic5};
    const auto b = clip->getBounds(views[t.pic - 1]->get());
    g->sightLayer->x = b.x + b.width / 2;
    g->sightLayer->y = b.y + b.height / 2;
  }
  bool launched() const { return g->miniGameLayer->currGame() == g->getMiniGame("mofazhen"); }
  std::shared_ptr<Game> g;
};

TEST_F(Amulets, TheSealBreakerLaunchesTheMagicCircleForEachBreakableDoor) {
  struct Row {
    const char* room;
    std::vector<std::pair<const char*, bool>> switches;
    AmuletTarget aim;
    const std::vector<int>* sequence;
    int emblem;
    const char* opens;
  };
  const Row rows[] = {
      {"house_1", {{"1_3_menF", true}}, {3, {"menfu_mc"}}, &Game::men_xiezi, 1, "1_3_menK"},
      {"house_2", {{"2_3_menF", true}}, {3, {"menfu_mc"}}, &Game::men_zhizhu, 2, "2_3_menK"},
      {"house_4", {{"4_2_menF", true}}, {2, {"menfu_mc"}}, &Game::men_qingwa, 3, "4_2_menK"},
      {"house_4", {{"4_1_menF", true}, {"7_1_guoguan", true}}, {1, {"menfu_mc"}}, &Game::men_wugong, 4, "4_1_menK"},
      {"house_8", {{"8_3_menF", true}}, {3, {"shigao_mc", "menfu_mc"}}, &Game::men_she, 5, "8_3_menK"},
  };
  for (const auto& row : rows) {
    g->switchInit(false);
    g->showMiniGame(std::nullopt);
    for (const auto& [id, v] : row.switches) g->upDateSwitch(id, v);
    enter(row.room);
    aimAt(row.aim);
    use(1);
    ASSERT_TRUE(launched()) << row.room << " " << row.emblem;
    EXPECT_EQ(g->mofazhen->rightArray, *row.sequence);
    EXPECT_FALSE(g->mofazhen->isComp);
    EXPECT_EQ(g->mofazhen->donghua_mc->getChild<rt::MovieClip>("mc_mc")->currentFrame(), row.emblem);
    EXPECT_FALSE(g->amulet_1->visible);
    EXPECT_FALSE(g->isAmuleting());
    ASSERT_TRUE(g->mofazhen->cb_complete);
    g->mofazhen->cb_complete();
    EXPECT_TRUE(g->switchObj.get(row.opens)) << row.room;
  }
}

TEST_F(Amulets, TheCorridorTriesTheFrogDoorFirstAndTheCentipedeNeedsTheSonsPuzzle) {
  enter("house_4");
  // Both seals over the same spot of the screen.
  auto frog = g->currHouse->pic2->getChildByName("menfu_mc");
  auto centipede = g->currHouse->pic1->getChildByName("menfu_mc");
  centipede->x = frog->x;
  centipede->y = frog->y;
  aimAt({2, {"menfu_mc"}});
  g->upDateSwitch("4_2_menF", true);
  g->upDateSwitch("4_1_menF", true);
  g->upDateSwitch("7_1_guoguan", true);
  use(1);
  ASSERT_TRUE(launched());
  EXPECT_EQ(g->mofazhen->rightArray, Game::men_qingwa);

  g->showMiniGame(std::nullopt);
  g->upDateSwitch("4_2_menK", true);
  g->upDateSwitch("7_1_guoguan", false);
  use(1);
  EXPECT_FALSE(launched());
  EXPECT_TRUE(g->amulet_1->visible);
  EXPECT_TRUE(g->isAmuleting());
  EXPECT_TRUE(g->talkLayer->visible);
  EXPECT_EQ(g->talkLayer->currVO, stringTable::StringTable::getString("h7_noMen").dialogue());
  EXPECT_FALSE(g->switchObj.get("4_1_menK"));
}

TEST_F(Amulets, AMissInARoomWithASealIsGuardedUntilTheAnimationEnds) {
  for (const char* room : {"house_1", "house_8"}) {  // the basement answers like the bedroom
    tick(40);
    enter(room);
    g->upDateSwitch(room == std::string("house_1") ? "1_3_menK" : "8_3_menK", true);
    aimAt(room == std::string("house_1") ? AmuletTarget{3, {"menfu_mc"}} : AmuletTarget{3, {"shigao_mc", "menfu_mc"}});
    clearCaption(*g);
    use(1);
    EXPECT_FALSE(launched());
    EXPECT_TRUE(g->amulet_1->visible) << room;
    EXPECT_EQ(g->amulet_1->currentFrame(), 2);
    EXPECT_TRUE(g->isAmuleting()) << room;
    EXPECT_EQ(caption(*g), text("mama_noJiefeng"));
    tick(5);
    clearCaption(*g);
    use(1);
    EXPECT_EQ(g->amulet_1->currentFrame(), 7);  // not restarted
    EXPECT_EQ(caption(*g), "");
    tick(19);  // frame 26: the clip ends
    EXPECT_FALSE(g->amulet_1->visible);
    EXPECT_FALSE(g->isAmuleting());
    use(1);
    EXPECT_TRUE(g->amulet_1->visible);
  }
}

TEST_F(Amulets, InRoomsWithoutASealASecondPressReplaysTheMiss) {
  enter("house_3");
  use(1);
  EXPECT_FALSE(g->isAmuleting());
  tick(5);
  clearCaption(*g);
  use(1);
  EXPECT_EQ(g->amulet_1->currentFrame(), 2);
  EXPECT_EQ(caption(*g), text("mama_noJiefeng"));
}

TEST_F(Amulets, TrueSightRevealsByRoomWhateverViewIsShown) {
  enter("house_7");
  g->upDateSwitch("7_5_taluoShow", true);
  g->upDateSwitch("7_2_yinguangShow", true);
  // The box of the close-up and the silver glint over one spot; the close-up is not on screen.
  auto box = g->currHouse->pic5->getChildByName("xiangzi_mc");
  auto glint = g->currHouse->pic2->getChildByName("yaoshiArea_mc");
  glint->x = box->x;
  glint->y = box->y;
  aimAt({5, {"xiangzi_mc"}});
  clearCaption(*g);
  use(2);
  EXPECT_TRUE(g->switchObj.get("7_2_yinView"));
  EXPECT_EQ(caption(*g), "");
  EXPECT_TRUE(g->amulet_2->visible);
  tick(40);
  use(2);  // the glint is revealed: nothing left
  EXPECT_EQ(caption(*g), text("mama_noYan"));

  tick(40);
  enter("house_3");
  clearCaption(*g);
  use(2);
  EXPECT_EQ(caption(*g), text("mama_noYan"));
}

TEST_F(Amulets, TrueSightSetsARevealedTargetAgainWithoutACaption) {
  enter("house_2");
  g->upDateSwitch("2_1_yuepuAShow", true);
  g->currHouse->showPic("house2_3", true);
  aimAt({1, {"yuepu1_mc"}});
  clearCaption(*g);
  use(2);
  EXPECT_TRUE(g->switchObj.get("2_1_yuepuAShow"));
  EXPECT_EQ(caption(*g), "");
}

TEST_F(Amulets, ThePassageOpensOnceInTheBedroomEvenOnAnUnseenHiddenLayer) {
  enter("house_1");
  auto layer = findTarget(*g->currHouse, passageTarget());
  ASSERT_TRUE(layer);
  layer->visible = false;
  aimAt(passageTarget());
  use(3);
  EXPECT_TRUE(g->switchObj.get("1_4_dixiashi"));
  EXPECT_TRUE(g->amulet_3->visible);
  tick(30);
  EXPECT_FALSE(g->isAmuleting());
  use(3);
  EXPECT_EQ(caption(*g), text("mama_noDong"));
  tick(30);
  enter("house_2");
  clearCaption(*g);
  use(3);
  EXPECT_EQ(caption(*g), text("mama_noDong"));
}

TEST_F(Amulets, AnyClipThatEndsClearsTheGuard) {
  enter("house_3");
  use(2);
  ASSERT_TRUE(g->isAmuleting());
  g->showAmulet(g->amulet_3);  // hides the running true sight
  tick(28);
  EXPECT_FALSE(g->isAmuleting());
}

TEST_F(Amulets, TheBagCyclesInOrderAndRefusesUnknownAmulets) {
  g->addAmulet(0);
  g->addAmulet(4);
  EXPECT_TRUE(g->itemsLayer->amuletBag.empty());
  EXPECT_TRUE(logged("addAmulet"));
  g->onUserAmulet();  // no current amulet: nothing plays
  EXPECT_FALSE(g->amulet_1->visible || g->amulet_2->visible || g->amulet_3->visible);
  g->addAmulet(2);
  g->onCurrAmuletClick();
  EXPECT_EQ(g->itemsLayer->amuletIndex, 2);
  g->itemsLayer->clearAll();
  for (int a : {1, 2, 3}) g->addAmulet(a);
  EXPECT_EQ(g->itemsLayer->amuletIndex, 3);
  for (int expected : {1, 2, 3}) {
    g->onCurrAmuletClick();
    EXPECT_EQ(g->itemsLayer->amuletIndex, expected);
  }
}

}  // namespace
}  // namespace controllertest
