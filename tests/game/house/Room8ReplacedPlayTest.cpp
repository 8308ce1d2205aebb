// A replaced play's clips never write into the next play: a new game started while the son's
// video or the basement's ring animation runs gets no switch from them (the video's frames 452
// and 516, the ring's frame 43), and the old clips are gone.
#include "src/shell/Quenfold.h"
#include "src/house/House7Base.h"
#include "src/house/House8Base.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

using ReplacedPlay = RoomFixture;

std::vector<std::pair<std::string, bool>> table(Game& g) {
  std::vector<std::pair<std::string, bool>> out;
  for (const auto& [id, b] : g.switchObj.entries()) out.emplace_back(id, b);
  return out;
}

TEST_F(ReplacedPlay, OldVideoAndRingWriteNothingIntoTheNewPlay) {
  for (const char* id : {"7_2_lxdSet", "7_2_dianshi", "8_3_shixiang", "8_3_menF", "8_3_menK", "8_3_dan"}) set(id);
  goTo(7, "house7_2");
  d().tapHotspot("house7_luxiangji");
  h->tick(100);  // the video is at about frame 100: its glint and end are still to come
  std::weak_ptr<rt::DisplayObject> video = room(7).pic2->getChildByName("luxiang_mc");
  ASSERT_TRUE(dynamic_cast<House7Base&>(room(7)).isVideoPlaying());
  // the ring is set and turns: its frame 43 is still to come
  g()->addItemById("Item_307");
  h->tick(2);
  d().chooseItem("Item_307");
  room(8).houseClick("house8_shigaoxiang");
  std::weak_ptr<rt::DisplayObject> ring = room(8).pic3->getChildByName("jzdonghua_mc");
  ASSERT_TRUE(on("8_3_jiezhi"));
  ASSERT_FALSE(on("8_3_keduihua"));
  std::weak_ptr<Game> old = g();

  h->shell().gamePlay(true);
  h->tick(2);
  ASSERT_NE(g(), old.lock());
  const auto start = table(*g());
  h->tick(600);
  EXPECT_EQ(table(*g()), start) << "a switch of the new play changed with no input";
  EXPECT_FALSE(on("7_2_yinguangShow"));
  EXPECT_FALSE(on("8_3_keduihua"));
  EXPECT_TRUE(old.expired());
  EXPECT_TRUE(video.expired());
  EXPECT_TRUE(ring.expired());
}

}  // namespace
}  // namespace housetest
