// The room frame on the real rooms: first views, the ring data, the hall's close-up view reached
// by a slide, a slide asked for during a slide, the quick path, the arrows of a room that is
// not on screen and a room left while its slide runs.
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/InstancePath.h"
#include "src/layer/UILayer.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

TEST(RingViews, RingsWrapCloseUpsLeadDownToViewOneAndNothingLeadsUp) {
  const auto two = ringViews(5, 2, false);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].leftId, "house5_2");
  EXPECT_EQ(two[0].rightId, "house5_2");
  EXPECT_EQ(two[1].leftId, "house5_1");
  EXPECT_EQ(two[1].rightId, "house5_1");
  const auto hall = ringViews(2, 4, true);
  ASSERT_EQ(hall.size(), 5u);
  EXPECT_EQ(hall[0].leftId, "house2_4");
  EXPECT_EQ(hall[3].rightId, "house2_1");
  EXPECT_EQ(hall[4].id, "house2_5");
  EXPECT_EQ(hall[4].downId, "house2_1");
  EXPECT_FALSE(hall[4].leftId || hall[4].rightId);
  for (const auto& v : hall) EXPECT_FALSE(v.upId) << v.id;
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(hall[k].downId) << hall[k].id;
}

using Frame = RoomFixture;

bool arrows(Game& g, bool left, bool right, bool up, bool down) {
  auto& ui = *g.uiLayer;
  return ui.left_btn->visible == left && ui.right_btn->visible == right && ui.up_btn->visible == up &&
         ui.down_btn->visible == down;
}

std::shared_ptr<rt::DisplayObjectContainer> holder(HouseBase& r, const char* name) {
  return r.switchS->getChild<rt::DisplayObjectContainer>(name);
}

TEST_F(Frame, EveryRoomShowsItsFirstView) {
  const std::vector<std::pair<std::string, std::string>> first = {
      {"house_1", "house1_1"}, {"house_2", "house2_1"}, {"house_3", "house3_3"}, {"house_4", "house4_1"}};
  for (const auto& [id, view] : first) {
    auto r = g()->houseObj.at(id);
    ASSERT_TRUE(r->currPic) << id;
    EXPECT_EQ(r->currPic->id, view);
    EXPECT_EQ(holder(*r, "curr_mc")->numChildren(), 1);
    EXPECT_EQ(holder(*r, "curr_mc")->getChildAt(0), r->currPic->pic);
    EXPECT_EQ(holder(*r, "next_mc")->numChildren(), 0);
  }
  EXPECT_EQ(d().currentRoom(), "house_1");
  EXPECT_EQ(d().currentView(), "house1_1");
  // the new game opens the bedroom on the view it already shows: the arrows are room 8's first view's
  EXPECT_TRUE(arrows(*g(), true, true, false, false));
}

TEST_F(Frame, TheTableSlidesInAsACloseUpViewWithOnlyTheDownArrow) {
  goTo(2, "house2_1");
  auto hall = g()->houseObj.at("house_2");
  d().tapHotspot("house2_zhuozi");
  EXPECT_TRUE(hall->isSwitching);
  EXPECT_TRUE(arrows(*g(), false, false, false, false));
  EXPECT_EQ(holder(*hall, "next_mc")->getChildAt(0), hall->pic5);
  for (int n = 0; n < 8 && hall->switchS->currentFrame() < 7; ++n) h->tick(1);
  ASSERT_EQ(hall->switchS->currentFrame(), 7);
  EXPECT_TRUE(hall->isSwitching);
  h->tick(1);  // the tick that enters frame 8
  EXPECT_FALSE(hall->isSwitching);
  EXPECT_EQ(hall->switchS->currentFrame(), 1);
  EXPECT_EQ(holder(*hall, "curr_mc")->getChildAt(0), hall->pic5);
  EXPECT_EQ(holder(*hall, "next_mc")->numChildren(), 0);
  EXPECT_TRUE(arrows(*g(), false, false, false, true));
  h->tap("down_btn");
  h->tick(8);
  EXPECT_EQ(d().currentView(), "house2_1");
  EXPECT_TRUE(arrows(*g(), true, true, false, false));
}

TEST_F(Frame, TheTableTappedDuringASlideAwayIsIgnored) {
  goTo(2, "house2_1");
  auto hall = g()->houseObj.at("house_2");
  h->tap("right_btn");  // house2_1 slides out, its hotspots stay tappable
  h->tick(1);
  hall->houseClick("house2_zhuozi");
  h->tick(10);
  EXPECT_EQ(hall->currPic->id, "house2_2");
  EXPECT_EQ(holder(*hall, "curr_mc")->numChildren(), 1);
  EXPECT_EQ(holder(*hall, "curr_mc")->getChildAt(0), hall->pic2);
  EXPECT_EQ(holder(*hall, "next_mc")->numChildren(), 0);
  EXPECT_TRUE(arrows(*g(), true, true, false, false));
}

TEST_F(Frame, TheQuickPathLeavesTheDaughtersLayerAndASlideOffScreenLeavesTheArrows) {
  auto corridor = g()->houseObj.at("house_4");
  auto mask = corridor->pic2->getChildByName("mask_mc");
  mask->visible = true;  // as the daughter left it
  goTo(4, "house4_2");
  EXPECT_TRUE(mask->visible);
  EXPECT_EQ(holder(*corridor, "curr_mc")->getChildAt(0), corridor->pic2);
  // a slide of the corridor left for the hall ends then; the hall's view sets the arrows
  corridor->showPic("house4_3");
  goTo(2, "house2_1");
  g()->houseObj.at("house_2")->showPic("house2_5", true);
  h->tick(10);
  EXPECT_FALSE(corridor->isSwitching);
  EXPECT_EQ(corridor->currPic->id, "house4_3");
  EXPECT_TRUE(arrows(*g(), false, false, false, true));
}

// A room left while its slide runs: the incoming view in place, the clip at rest.
void expectAtRestOn(HouseBase& r, const std::string& view) {
  EXPECT_FALSE(r.isSwitching);
  EXPECT_EQ(r.currPic->id, view);
  EXPECT_EQ(r.switchS->currentFrame(), 1);
  EXPECT_FALSE(r.switchS->isPlaying());
  ASSERT_EQ(holder(r, "curr_mc")->numChildren(), 1);
  EXPECT_EQ(holder(r, "curr_mc")->getChildAt(0), r.currPic->pic);
  EXPECT_EQ(holder(r, "next_mc")->numChildren(), 0);
}

class SlideLeft : public RoomFixture {
 protected:
  // A quick tap on the view's hotspot where it shows now: the press and the release reach the
  // game in one frame.
  void quickTap(rt::DisplayObjectContainer& view, const std::string& hotspot) {
    auto p = rt::tapPointOf(rt::Runtime::instance().stage(), *view.getChildByName(hotspot + "_ca"));
    ASSERT_TRUE(p) << hotspot;
    h->platform().pointerDown(p->x, p->y);
    h->platform().pointerUp(p->x, p->y);
    h->tick(1);
  }
};

TEST_F(SlideLeft, TheCorridorLeftThroughTheFrogDoorDuringASlideIsAtRestOnTheNextView) {
  set("4_2_menF");  // the frog door sealed, then opened, its first passage told
  set("4_2_menK");
  set("4_2_menTalkOver");
  auto corridor = g()->houseObj.at("house_4");
  // A room change during the slide, as the end of the door's passage makes one, leaves the room at
  // rest at once.
  goTo(4, "house4_2");
  h->tap("right_btn");
  ASSERT_TRUE(corridor->isSwitching);
  g()->openHouse6(std::string("house6_1"));
  expectAtRestOn(*corridor, "house4_3");
  // The door tapped on the view sliding out: its passage outlasts the slide.
  goTo(4, "house4_2");
  h->tap("right_btn");
  ASSERT_TRUE(corridor->isSwitching);
  quickTap(*corridor->pic2, "house4_nvhaimen");
  for (int n = 0; n < 60 && d().currentRoom() != "house_6"; ++n) h->tick(1);
  ASSERT_EQ(d().currentRoom(), "house_6");
  expectAtRestOn(*corridor, "house4_3");
}

TEST_F(SlideLeft, TheCorridorsDoorTappedInOneFrameDuringASlideInRoom6BringsBackTheArrows) {
  goTo(4, "house4_3");  // the corridor holds the view that room 6's door opens on
  goTo(6, "house6_1");
  auto room6 = g()->houseObj.at("house_6");
  h->tap("right_btn");
  ASSERT_TRUE(room6->isSwitching);
  quickTap(*room6->pic1, "house6_men");
  ASSERT_EQ(d().currentRoom(), "house_4");
  EXPECT_EQ(d().currentView(), "house4_3");
  expectAtRestOn(*room6, "house6_2");
  h->tick(20);
  EXPECT_TRUE(arrows(*g(), true, true, false, false));
}

TEST_F(Frame, AnUnknownViewAndAMissingNeighbourChangeNothing) {
  auto bedroom = g()->houseObj.at("house_1");
  bedroom->showPic("house2_1");  // not a view of the bedroom
  EXPECT_EQ(bedroom->currPic->id, "house1_1");
  EXPECT_FALSE(bedroom->isSwitching);
  EXPECT_TRUE(h->logged("house2_1"));
  goTo(2, "house2_5");  // the close-up view: no left, right or up neighbour
  g()->onUILeftClick();
  g()->onUIRightClick();
  g()->onUIUpClick();
  h->tick(10);
  EXPECT_EQ(d().currentView(), "house2_5");
  EXPECT_TRUE(arrows(*g(), false, false, false, true));
}

}  // namespace
}  // namespace housetest
