// The washroom's folding door listens to taps itself: it answers the mother and the daughter as
// it answers the father, and its frame shows shut, stuck open, or open after oiling.
#include "src/house/House5Base.h"
#include "src/layer/BlackLayer.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

class WashroomDoor : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    goTo(5, "house5_1");
  }
  House5Base& washroom() { return dynamic_cast<House5Base&>(room(5)); }
  rt::MovieClip& door() { return *washroom().pic1->getChild<rt::MovieClip>("men_mc"); }
  void tapDoor() {
    d().tapObject(door(), "the folding door");
    h->tick(2);
  }
  bool toiletOpen() { return g()->blackLayer->visible && washroom().matong->stage() != nullptr; }
};

TEST_F(WashroomDoor, AnswersEveryPlayerAndShowsItsOil) {
  g()->addPlayer(Game::PLAYER_MAMA);
  h->tick(2);
  d().switchPlayer(Game::PLAYER_MAMA);
  auto mark = soundMark();
  tapDoor();
  EXPECT_TRUE(on("5_1_men"));
  EXPECT_EQ(door().currentFrame(), 2);
  EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"lamen"});
  d().switchPlayer(Game::PLAYER_BABA);
  g()->addItemById("Item_306");
  h->tick(60);
  d().chooseItem("Item_306");
  mark = soundMark();
  tapDoor();
  EXPECT_TRUE(on("5_1_menYou"));
  EXPECT_TRUE(on("5_1_men"));
  EXPECT_FALSE(holds("Item_306"));
  EXPECT_TRUE(captionShows("house5_you"));
  EXPECT_EQ(soundsSince(mark), std::vector<std::string>{"xiaosheng"});
  EXPECT_EQ(door().currentFrame(), 3);
}

TEST_F(WashroomDoor, OilOnAShutDoorKeepsItShutAndTheToiletFollowsTheDoor) {
  g()->addItemById("Item_306");
  h->tick(60);
  d().chooseItem("Item_306");
  tapDoor();
  EXPECT_EQ(door().currentFrame(), 1);
  tapDoor();
  EXPECT_EQ(door().currentFrame(), 3);
  d().tapHotspot("house5_matong");
  h->tick(2);
  EXPECT_TRUE(toiletOpen());
  d().tapObject(*g()->blackLayer->close_btn, "the close-up's close button");
  h->tick(2);
  tapDoor();  // shut again: the door covers the toilet, and the row refuses it too
  EXPECT_EQ(door().currentFrame(), 1);
  washroom().houseClick("house5_matong");
  h->tick(2);
  EXPECT_FALSE(toiletOpen());
}

TEST_F(WashroomDoor, ALoadedOpenOiledDoorStandsAtFrameThree) {
  set("5_1_men");
  set("5_1_menYou");
  EXPECT_EQ(door().currentFrame(), 3);
  set("5_1_menYou", false);
  EXPECT_EQ(door().currentFrame(), 2);
}

}  // namespace
}  // namespace housetest
