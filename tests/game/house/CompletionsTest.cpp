// The rooms' completion callbacks, called as the panels and the magic circle call them.
#include "src/house/House1Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/minigame/ball/BallGame.h"
#include "src/minigame/piano/PianoGame.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

using Completions = RoomFixture;

TEST_F(Completions, PipesSolvedDropTheStoneAndClose) {
  goTo(1, "house1_4");
  d().tapHotspot("house1_guandao");
  d().finishDialogue();
  ASSERT_EQ(g()->miniGameLayer->currGame(), g()->getMiniGame("guanzi"));
  // The mark is taken after the opening tap and its dialogue, so the comparison covers just the
  // sounds that qiuOver() makes.
  const auto mark = soundMark();
  g()->houseObj.at("house_1")->qiuOver();
  EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"diaoluo"});
  EXPECT_TRUE(dialogueShows("house1_1_bihuaOver"));
  EXPECT_FALSE(g()->miniGameLayer->currGame());
  EXPECT_TRUE(on("1_1_shikuaiShow") && on("1_4_guandao"));
  EXPECT_TRUE(g()->houseObj.at("house_1")->pic1->getChildByName("tiekuai_mc")->visible);
}

// The amulet's switch goes on at the tap, but the second player is added when the dialogue ends.
// Checking playerArray on both sides of finishDialogue() pins that order: {1} before it and {1, 2}
// after.
TEST_F(Completions, TheMotherJoinsAtTheEndOfTheAmuletsDialogue) {
  set("1_1_xiangziOpen");
  d().tapHotspot("house1_xiangzi");
  d().tapHotspot("house1_jiefeng");
  EXPECT_TRUE(on("1_1_jiefeng"));
  EXPECT_EQ(g()->playerArray, std::vector<int>{1});
  h->tick(12);
  d().finishDialogue();
  EXPECT_EQ(g()->playerArray, (std::vector<int>{1, 2}));
  EXPECT_EQ(g()->helpLayer->body(), g()->helper_mama);
  EXPECT_FALSE(dynamic_cast<House1Base&>(room(1)).xiangzi_b->getChildByName("hufu_mc")->visible);
  EXPECT_TRUE(g()->houseObj.at("house_1")->pic3->getChildByName("suo_mc")->visible);
}

// One panel gets the same callback twice, and 3_1_dianxian, set between the calls, decides the
// outcome. The first call resets the tune and leaves the panel open for another try; the second
// leads to 3_3_gangqinOver.
TEST_F(Completions, ThePianoTuneWithThePowerOffStartsOverAndWithItOnOpensTheGramophone) {
  set("3_3_y1Set"), set("3_3_y2Set"), set("3_3_y3Set"), set("3_3_y4Set"), set("3_3_yAllSet"), set("3_3_gangqin");
  goTo(3, "house3_3");
  d().tapHotspot("house3_gangqin");
  auto piano = std::dynamic_pointer_cast<PianoGame>(g()->getMiniGame("gangqin"));
  ASSERT_TRUE(piano && piano->cb_complete);
  ASSERT_EQ(g()->miniGameLayer->currGame(), piano);
  // A non-zero position is needed here: at 0, the later check for 0 would pass even if the
  // callback reset nothing.
  piano->currPWIndex(5);
  piano->cb_complete();
  EXPECT_EQ(piano->currPWIndex(), 0);
  EXPECT_TRUE(dialogueShows("h3_gangqin4"));
  EXPECT_EQ(g()->miniGameLayer->currGame(), piano);
  d().finishDialogue();
  // Checked after the dialogue has been read, to show that its end does not complete the puzzle
  // while the power is off.
  EXPECT_FALSE(on("3_3_gangqinOver"));
  set("3_1_dianxian");
  const auto mark = soundMark();
  piano->cb_complete();
  EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"Piano"});
  EXPECT_TRUE(dialogueShows("h3_gangqin3"));
  // The switch is still off while the text is up. The end of the h3_gangqin3 dialogue turns it on
  // and closes the panel.
  EXPECT_FALSE(on("3_3_gangqinOver"));
  d().finishDialogue();
  EXPECT_TRUE(on("3_3_gangqinOver"));
  EXPECT_FALSE(g()->miniGameLayer->currGame());
  auto study = g()->houseObj.at("house_3");
  for (const char* shown : {"gaizi_mc", "pintu2_mc"}) EXPECT_TRUE(study->pic1->getChildByName(shown)->visible) << shown;
}

TEST_F(Completions, TheBallRunBreaksTheBallWhenItsDialogueEnds) {
  set("4_2_ptP1"), set("4_2_ptP2"), set("4_2_ptP3"), set("4_3_qiuStart");
  goTo(4, "house4_3");
  d().tapHotspot("house4_bihua");
  auto ball = std::dynamic_pointer_cast<BallGame>(g()->getMiniGame("qiu"));
  ASSERT_TRUE(ball && ball->cb_complete);
  // The tap has brought up the panel and a dialogue, and the ball is not running yet. That
  // dialogue is read before the callback is called, so the h4_gameOver check sees a new text.
  EXPECT_FALSE(ball->isStart);
  d().finishDialogue();
  ball->cb_complete();
  EXPECT_TRUE(dialogueShows("h4_gameOver"));
  // The panel stays up and 4_3_qiuOver stays off until h4_gameOver is read; both change at its
  // end, together with the pictures in pic3.
  EXPECT_EQ(g()->miniGameLayer->currGame(), ball);
  EXPECT_FALSE(on("4_3_qiuOver"));
  d().finishDialogue();
  EXPECT_TRUE(on("4_3_qiuOver"));
  EXPECT_FALSE(g()->miniGameLayer->currGame());
  auto corridor = g()->houseObj.at("house_4");
  EXPECT_FALSE(corridor->pic3->getChildByName("qiu_mc")->visible);
  EXPECT_TRUE(corridor->pic3->getChildByName("suiqiu_mc")->visible);
  EXPECT_TRUE(corridor->pic3->getChildByName("qingwa_mc")->visible);
}

// The four doors run in turn in one game. Room 4 appears twice because it has a callback for each
// of two doors: completeGirl() belongs to 4_2_menK and pic2, completeBoy() to 4_1_menK and pic1.
TEST_F(Completions, MagicCirclesOpenTheirDoors) {
  struct Door {
    int room;
    // A pointer to a HouseBase member lets one loop body call a different callback for each door.
    void (HouseBase::*done)();
    const char* menK;
    int pic;
  };
  for (const auto& door : {Door{1, &HouseBase::complete, "1_3_menK", 3}, Door{2, &HouseBase::complete, "2_3_menK", 3},
                           Door{4, &HouseBase::completeGirl, "4_2_menK", 2},
                           Door{4, &HouseBase::completeBoy, "4_1_menK", 1}}) {
    auto r = g()->houseObj.at("house_" + std::to_string(door.room));
    set(std::string(door.menK).replace(4, 1, "F"));
    g()->showMiniGame(std::string("mofazhen"));
    ((*r).*door.done)();
    EXPECT_TRUE(on(door.menK)) << door.menK;
    EXPECT_FALSE(g()->miniGameLayer->currGame()) << door.menK;
    // pic counts from 1 and the array from 0, so a door with pic 3 is looked up in views[2], which
    // is r->pic3.
    std::shared_ptr<rt::DisplayObjectContainer> views[] = {r->pic1, r->pic2, r->pic3, r->pic4};
    EXPECT_FALSE(views[door.pic - 1]->getChildByName("menfu_mc")->visible) << door.menK;
    EXPECT_FALSE(views[door.pic - 1]->getChildByName("suo_mc")->visible) << door.menK;
  }
}

}  // namespace
}  // namespace housetest
