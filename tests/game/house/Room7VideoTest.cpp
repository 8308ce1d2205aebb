// The son's room's video: the recorder starts it, the glint over the silver key holds from its
// frame 452 to 516, the TV cannot be switched off meanwhile, and it is back at rest at 528. A
// continued play draws the glint only over a key not yet taken.
#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "src/house/House7Base.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

class SonVideo : public RoomFixture {
 protected:
  House7Base& son() { return dynamic_cast<House7Base&>(room(7)); }
  rt::MovieClip& video() { return *son().pic2->getChild<rt::MovieClip>("luxiang_mc"); }
  rt::DisplayObject& glint() {
    return *son().pic2->getChild<rt::DisplayObjectContainer>("mask_mc")->getChildByName("yinguang_mc");
  }
  rt::DisplayObject& lamp(const char* name) { return *son().pic2->getChildByName(name); }
};

TEST_F(SonVideo, PlaysTheGlintWindowAndReturnsToRest) {
  set("7_2_lxdSet");
  set("7_2_dianshi");
  goTo(7, "house7_2");
  d().tapHotspot("house7_luxiangji");
  EXPECT_TRUE(captionShows("house7_luxiangji3"));
  EXPECT_TRUE(son().isVideoPlaying());
  EXPECT_TRUE(lamp("play_mc").visible);
  EXPECT_FALSE(lamp("stop_mc").visible);
  h->tick(440);
  EXPECT_FALSE(on("7_2_yinguangShow"));
  // the TV stays on and the recorder ignores taps while the video plays
  d().tapHotspot("house7_dianshiKG");
  d().tapHotspot("house7_luxiangji");
  EXPECT_TRUE(on("7_2_dianshi"));
  h->tick(20);
  EXPECT_TRUE(on("7_2_yinguangShow"));
  EXPECT_TRUE(glint().visible);
  h->tick(64);
  EXPECT_FALSE(on("7_2_yinguangShow"));
  EXPECT_FALSE(glint().visible);
  EXPECT_FALSE(son().isVideoPlaying());
  EXPECT_TRUE(lamp("stop_mc").visible);
  EXPECT_FALSE(lamp("play_mc").visible);
  h->tick(20);
  EXPECT_EQ(video().currentFrame(), 1);
  EXPECT_FALSE(video().isPlaying());
}

// The recorder's sign (play or stop, each a dot and a word) must not be drawn over the label of
// the tape in its slot, or neither reads.
TEST_F(SonVideo, TheRecordersSignLeavesTheTapeLabelClear) {
  set("7_2_lxdSet");
  set("7_2_dianshi");
  goTo(7, "house7_2");
  auto apart = [](const rt::DisplayObject& a, const rt::DisplayObject& b) {
    rt::Rect p = a.getBounds(nullptr), q = b.getBounds(nullptr);
    return p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
  };
  rt::DisplayObject& tape = lamp("luxiandgai_mc");
  ASSERT_TRUE(tape.visible);
  for (const char* sign : {"stop_mc", "play_mc"}) EXPECT_TRUE(apart(tape, lamp(sign))) << sign;
}

TEST_F(SonVideo, AContinuedPlayDrawsTheGlintOnlyOverAKeyNotTaken) {
  set("7_2_yinguangShow");
  OstrelSave::instance()->saveGame();
  h->shell().gameContinue();
  h->tick(24);
  EXPECT_TRUE(on("7_2_yinguangShow"));
  EXPECT_TRUE(glint().visible);
  set("7_2_yinView");
  set("7_2_yin");
  OstrelSave::instance()->saveGame();
  h->shell().gameContinue();
  h->tick(24);
  EXPECT_TRUE(on("7_2_yinguangShow"));
  EXPECT_FALSE(glint().visible) << "a glint over the empty place of a taken key";
  EXPECT_FALSE(son().pic2->getChildByName("yin_mc")->visible);
}

}  // namespace
}  // namespace housetest
