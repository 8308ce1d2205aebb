// The basement's chains: the compartment and the lights, the potion over the risen table, the two
// diaries' page buttons (page 8 of the grandfather's diary), the ring that lets the grandfather
// speak, and what a continued play shows of the ring and the floor door.
#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "src/house/House8Base.h"
#include "src/layer/BlackLayer.h"
#include "src/layer/EffectsLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/potion/PotionGame.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Puts room 8 part-way through its story by turning switches on and adding items, then taps
// hotspots or buttons and checks the switches, items, clip frames and sounds that follow. Puzzles
// are not solved here: their completion callback is called directly, so what is tested is the
// room's answer to it. Ticks matter between steps, because clips, panels and dialogues move on
// only as frames pass. Where a test continues a saved play, the switches must be set first, since
// the room is then judged by what it shows from them.
class BasementChains : public RoomFixture {
 protected:
  // Looks the room up through the current play at each call, so it still finds the right room
  // after continuePlay. A room 8 of another type makes the cast throw and fails the test.
  House8Base& basement() { return dynamic_cast<House8Base&>(room(8)); }
  std::shared_ptr<rt::MovieClip> clip(const std::shared_ptr<rt::DisplayObjectContainer>& view, const char* name) {
    return view->getChild<rt::MovieClip>(name);
  }
  rt::MovieClip& pages(const std::shared_ptr<rt::DisplayObjectContainer>& diary) { return *clip(diary, "info_mc"); }
  void press(rt::MovieClip& p, const char* button) {
    d().tapObject(*p.getChildByName(button), button);
    h->tick(1);
  }
  // The mark is the number of sounds already played, so two counts from one mark add up: 1 after
  // the first page turn, 2 after the second.
  int zhiSince(size_t mark) {
    auto s = soundsSince(mark);
    return static_cast<int>(std::count(s.begin(), s.end(), "zhi"));
  }
  // Taps the dialogue on show until key is no longer the one on show.
  void readThrough(const char* key) {
    // Stops as soon as another record takes the place of this one, leaving a follow-up dialogue
    // open for the test to check.
    while (dialogueShows(key)) {
      d().tapObject(*g()->talkLayer, key);
      h->tick(1);
    }
  }
  void continuePlay() {
    OstrelSave::instance()->saveGame();
    h->shell().gameContinue();
    h->tick(2);
  }
};

TEST_F(BasementChains, CompartmentOpensTheLightsWhoseSolutionFreesTheFloorDoor) {
  set("8_1_anmen");
  for (const char* i : {"Item_804", "Item_805"}) g()->addItemById(i);
  h->tick(80);
  goTo(8, "house8_1");
  d().tapHotspot("house8_ange");
  h->tick(2);
  auto lights = std::dynamic_pointer_cast<LightGame>(g()->miniGameLayer->currGame());
  ASSERT_TRUE(lights);
  ASSERT_TRUE(lights->cb_complete);
  // Stands in for solving the puzzle. The local pointer keeps the game alive while its own
  // callback takes it off the panel.
  lights->cb_complete();
  h->tick(2);
  EXPECT_TRUE(on("8_4_jiubei"));
  EXPECT_FALSE(holds("Item_804"));
  EXPECT_TRUE(holds("Item_805"));
  EXPECT_FALSE(g()->miniGameLayer->currGame());
  // Frame 2 is the door freed but still shut; it goes to frame 3 and beyond only once 8_4_jiuUp is
  // on as well.
  EXPECT_EQ(clip(basement().pic4, "gaizi_mc")->currentFrame(), 2);
}

TEST_F(BasementChains, PotionMadeOverTheRisenTable) {
  set("8_4_jiubei");
  set("8_4_jiuUp");
  g()->addItemById("Item_803");
  h->tick(80);
  basement().windBox = {1, 6, 8};
  goTo(8, "house8_4");
  h->tick(70);
  d().tapHotspot("house8_taizi");
  h->tick(2);
  auto potion = std::dynamic_pointer_cast<PotionGame>(g()->miniGameLayer->currGame());
  ASSERT_TRUE(potion);
  ASSERT_TRUE(potion->cb_complete);
  // The panel opens the first time under its help, which takes every tap until it is closed.
  ASSERT_TRUE(g()->helpLayer->visible);
  d().tapObject(*g()->helpLayer->close_btn, "the help's close button");
  h->tick(6);
  ASSERT_FALSE(g()->helpLayer->visible);
  potion->cb_complete();
  h->tick(2);
  EXPECT_TRUE(on("8_4_yaoshuiOver"));
  EXPECT_FALSE(holds("Item_803"));
  EXPECT_TRUE(dialogueShows("h8_yaoshui"));
  EXPECT_TRUE(g()->miniGameLayer->currGame()) << "the panel closes only at the dialogue's end";
  d().finishDialogue();
  h->tick(2);
  EXPECT_FALSE(g()->miniGameLayer->currGame());
  EXPECT_TRUE(basement().pic4->getChildByName("guang_mc")->visible);
  // The puzzle has left the panel, but the pointer held here still lets its own glow be checked
  // beside the room's.
  EXPECT_TRUE(potion->guang_mc->visible);
  h->tick(24);
  // The same hotspot that opened the puzzle now hands over the potion, because 8_4_yaoshuiOver is
  // on.
  d().tapHotspot("house8_taizi");
  h->tick(2);
  EXPECT_TRUE(holds("Item_811"));
  EXPECT_FALSE(basement().pic4->getChildByName("guang_mc")->visible);
  EXPECT_FALSE(potion->guang_mc->visible);
}

TEST_F(BasementChains, GrandfathersPageEightIsReadOnceThenPassedOver) {
  set("8_3_riji");
  goTo(8, "house8_3");
  d().tapHotspot("house8_riji");
  h->tick(2);
  d().tapHotspot("house8_yeyeneirong");
  h->tick(2);
  auto& p = pages(basement().yeyeDiary);
  ASSERT_TRUE(p.visible);
  // Six presses, k from 1 to 6, take the diary from page 1 to page 7, one short of the page that
  // speaks.
  for (int k = 1; k < 7; ++k) press(p, "next_btn");
  ASSERT_EQ(p.currentFrame(), 7);
  auto mark = soundMark();
  press(p, "next_btn");
  EXPECT_EQ(p.currentFrame(), 8);
  EXPECT_TRUE(dialogueShows("h8_yeriji"));
  EXPECT_EQ(zhiSince(mark), 1);
  readThrough("h8_yeriji");
  EXPECT_TRUE(dialogueShows("h8_yeriji2"));
  EXPECT_TRUE(on("8_3_rijiDuihua"));
  EXPECT_TRUE(on("8_1_shiti"));
  EXPECT_EQ(clip(basement().pic1, "shou_mc")->currentFrame(), 2);
  EXPECT_TRUE(basement().pic1->getChildByName("chuizi_mc")->visible);
  // Nothing was pressed since page 8: the end of its first dialogue turns the page, which also
  // accounts for the second sound.
  EXPECT_EQ(p.currentFrame(), 9);
  EXPECT_EQ(zhiSince(mark), 2);
  // The light takes no taps while it draws, so the second dialogue can be finished only after it.
  h->tick(48);  // the burst of light
  d().finishDialogue();
  mark = soundMark();
  press(p, "prev_btn");
  EXPECT_EQ(p.currentFrame(), 7) << "page 8 is passed over backwards";
  // A single press goes from 9 to 7 and sounds twice, once for each page it moves.
  EXPECT_EQ(zhiSince(mark), 2);
  press(p, "next_btn");
  EXPECT_EQ(p.currentFrame(), 9);
  EXPECT_FALSE(g()->talkLayer->visible);
}

TEST_F(BasementChains, BoxDiaryButtonsKeepTheirPageAtTheEnds) {
  set("8_2_suotou");
  set("8_2_xiangzi");
  goTo(8, "house8_2");
  d().tapHotspot("house8_xiangzi");
  h->tick(2);
  d().tapHotspot("house8_rijineirong");
  h->tick(2);
  auto& p = pages(basement().mamaDiary);
  auto turn = clip(basement().mamaDiary, "fanye_mc");
  auto mark = soundMark();
  press(p, "prev_btn");
  EXPECT_EQ(p.currentFrame(), 1);
  // At page 1 the press still sounds, but the page and the turning clip stay put, and the button
  // hides itself.
  EXPECT_EQ(zhiSince(mark), 1);
  EXPECT_FALSE(p.getChildByName("prev_btn")->visible);
  EXPECT_TRUE(p.getChildByName("next_btn")->visible);
  EXPECT_EQ(turn->currentFrame(), 1);
  press(p, "next_btn");
  EXPECT_EQ(p.currentFrame(), 2);
  EXPECT_EQ(turn->currentLabel(), "next");
  EXPECT_TRUE(p.getChildByName("prev_btn")->visible);
  EXPECT_TRUE(p.getChildByName("next_btn")->visible);
  while (p.currentFrame() < p.totalFrames()) press(p, "next_btn");
  EXPECT_FALSE(p.getChildByName("next_btn")->visible);
  press(p, "back_btn");
  EXPECT_FALSE(p.visible);
  d().tapHotspot("house8_rijineirong");
  EXPECT_EQ(p.currentFrame(), p.totalFrames()) << "the pages open where they were left";
}

TEST_F(BasementChains, RingLetsTheGrandfatherSpeakAtItsFrame43) {
  // 8_3_jiezhi is left out on purpose: the ring is not yet set, and using Item_307 on the statue
  // sets it.
  for (const char* id : {"8_3_shixiang", "8_3_menF", "8_3_menK", "8_3_dan"}) set(id);
  g()->addItemById("Item_307");
  h->tick(80);
  goTo(8, "house8_3");
  d().chooseItem("Item_307");
  d().tapHotspot("house8_shigaoxiang");
  auto ring = clip(basement().pic3, "jzdonghua_mc");
  auto glow = clip(basement().pic3, "guang_mc");
  EXPECT_TRUE(ring->visible);
  EXPECT_TRUE(glow->visible);
  EXPECT_LE(ring->currentFrame(), 3);
  // From frame 3 at most, 30 ticks bring the ring to about frame 33, still short of 43; the 15
  // further on carry it past.
  h->tick(30);
  d().tapHotspot("house8_shigaoxiang");
  EXPECT_FALSE(g()->talkLayer->visible) << "the ring has not reached its frame 43";
  EXPECT_FALSE(on("8_3_keduihua"));
  EXPECT_FALSE(glow->visible) << "the glow flashes once";
  h->tick(15);
  EXPECT_TRUE(on("8_3_keduihua"));
  h->tick(30);
  // Looping from a label past frame 43 means that the frame which turns the switch on is not
  // played again.
  EXPECT_GE(ring->currentFrame(), 44) << "the ring loops from its label";
  d().tapHotspot("house8_shigaoxiang");
  EXPECT_TRUE(dialogueShows("h8_jiezhi2"));
}

TEST_F(BasementChains, ASaveTakenWhileTheRingTurnsTurnsItAgain) {
  // The state of a save made in mid-turn: the ring is set, but the switch its frame 43 turns on is
  // still off.
  for (const char* id : {"8_3_shixiang", "8_3_menF", "8_3_menK", "8_3_dan", "8_3_jiezhi"}) set(id);
  set("8_3_keduihua", false);
  continuePlay();
  h->tick(45);
  EXPECT_TRUE(on("8_3_keduihua")) << "the good ending would be lost";
  // With the switch now saved as on, the ring has nothing left to do, so neither it nor its glow
  // shows.
  continuePlay();
  EXPECT_FALSE(basement().pic3->getChildByName("jzdonghua_mc")->visible);
  EXPECT_FALSE(basement().pic3->getChildByName("guang_mc")->visible);
}

TEST_F(BasementChains, FloorDoorOpensOnlyWhenTheTableHoldsItOpen) {
  set("8_4_jiubei");
  continuePlay();
  EXPECT_EQ(clip(basement().pic4, "gaizi_mc")->currentFrame(), 2);
  EXPECT_EQ(clip(basement().pic4, "taizi_mc")->currentFrame(), 2);
  set("8_4_jiuUp");
  continuePlay();
  // At least 3, not exactly 3, as the clip may already have run on during the ticks of
  // continuePlay.
  EXPECT_GE(clip(basement().pic4, "gaizi_mc")->currentFrame(), 3);
  EXPECT_GE(clip(basement().pic4, "taizi_mc")->currentFrame(), 3);
}

TEST_F(BasementChains, DelWindRemovesOnlyAHeldBottleAndEveryPlayStartsEmpty) {
  basement().windBox = {3, 9};
  // 5 is not in the box, so nothing may go; removing 3 next leaves only 9.
  basement().delWind(5);
  EXPECT_EQ(basement().windBox, (std::vector<int>{3, 9}));
  basement().delWind(3);
  EXPECT_EQ(basement().windBox, std::vector<int>{9});
  // The box still holds 9 when the play is saved, so an empty box afterwards shows that its
  // content is not carried over.
  continuePlay();
  EXPECT_TRUE(basement().windBox.empty());
}

}  // namespace
}  // namespace housetest
