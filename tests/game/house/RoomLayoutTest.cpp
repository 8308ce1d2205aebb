// What the rooms' art must hold for the rooms' logic and the amulets: the hotspot counts of each
// clip, every hotspot id answered by its room's table and carrying its room's number, hotspots on
// screen, over something their view draws and clear of the HUD, the daughter's layers authored hidden, the amulet targets apart,
// and the book's pick-ups above its open/shut hotspots.
#include <functional>
#include <map>

#include "runtime/core/Geometry.h"
#include "src/house/ClickArea.h"
#include "src/house/House1Base.h"
#include "src/house/House2Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

using Layout = RoomFixture;

// Gathers the clips to examine, each under one name: the views of rooms 1 to 4 by their id, then
// four close-ups read from members of the concrete room classes. The names must match the keys of
// the counts table, and their sixth character must be the room's digit.
std::map<std::string, std::shared_ptr<rt::DisplayObjectContainer>> clipsOf(Layout& f, Game& g) {
  std::map<std::string, std::shared_ptr<rt::DisplayObjectContainer>> clips;
  for (int n = 1; n <= 4; ++n)
    for (const auto& [id, vo] : g.houseObj.at("house_" + std::to_string(n))->picObj) clips[id] = vo->pic;
  clips["house1_1_xiangzi"] = dynamic_cast<House1Base&>(*g.houseObj.at("house_1")).xiangzi_b;
  clips["house3_1_M_lsj"] = dynamic_cast<House3Base&>(*g.houseObj.at("house_3")).liushengji;
  clips["house3_2_book"] = dynamic_cast<House3Base&>(*g.houseObj.at("house_3")).book;
  clips["house4_3_M_pingzi"] = dynamic_cast<House4Base&>(*g.houseObj.at("house_4")).pingzi;
  (void)f;
  return clips;
}

TEST_F(Layout, HotspotCountsIdsAndRoomNumbers) {
  const std::map<std::string, int> counts = {
      {"house1_1", 6}, {"house1_1_xiangzi", 2}, {"house1_2", 4}, {"house1_3", 4}, {"house1_4", 3},
      {"house2_1", 6}, {"house2_2", 4}, {"house2_3", 5}, {"house2_4", 5}, {"house2_5", 4},
      {"house3_1", 5}, {"house3_1_M_lsj", 3}, {"house3_2", 2}, {"house3_2_book", 4}, {"house3_3", 1}, {"house3_4", 5},
      {"house4_1", 3}, {"house4_2", 3}, {"house4_3", 3}, {"house4_4", 3}, {"house4_3_M_pingzi", 1}};
  // For each room, the number of distinct ids, then of placed hotspots. Room 2 places 6 + 4 + 5 +
  // 5 + 4 = 24 hotspots with 23 ids, so one id is placed twice; room 4 places 13 with 12.
  const std::map<int, std::pair<int, int>> perRoom = {{1, {19, 19}}, {2, {23, 24}}, {3, {20, 20}}, {4, {12, 13}}};
  auto clips = clipsOf(*this, *g());
  // Equal sizes, together with counts.at throwing on a name it lacks, mean that the clips and the
  // table hold the same names.
  ASSERT_EQ(clips.size(), counts.size());
  std::map<int, std::set<std::string>> idsSeen;
  std::map<int, int> placed;
  for (const auto& [name, clip] : clips) {
    ASSERT_TRUE(clip) << name;
    // "house3_2_book" gives '3' - '0' = 3; this holds for one-digit room numbers.
    const int roomNo = name[5] - '0';
    auto areas = areasOf(*clip);
    for (const auto& id : hotspotsOverNothing(*clip)) ADD_FAILURE() << name << ": " << id << " lies over nothing drawn";
    EXPECT_EQ(static_cast<int>(areas.size()), counts.at(name)) << name;
    const auto ids = room(roomNo).hotspotIds();
    for (auto* a : areas) {
      EXPECT_EQ(a->houseIndex, roomNo) << name << " " << a->guId;
      EXPECT_NE(std::find(ids.begin(), ids.end(), a->guId), ids.end()) << name << ": " << a->guId << " has no rows";
      idsSeen[roomNo].insert(a->guId);
      ++placed[roomNo];
      // on screen, clear of the HUD's corners and side arrows
      const auto b = a->getBounds(clip.get());
      // The middle is what counts, not the edges: a hotspot from x 20 to 80 has its middle at 50
      // and passes.
      const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
      EXPECT_TRUE(cx > 40 && cx < 440 && cy > 40 && cy < 265) << name << ": " << a->guId << " at " << cx << "," << cy;
    }
  }
  for (const auto& [n, c] : perRoom) {
    EXPECT_EQ(static_cast<int>(idsSeen[n].size()), c.first) << "room " << n << " ids placed";
    EXPECT_EQ(placed[n], c.second) << "room " << n << " hotspots placed";
    // Each placed id was looked up in the room's table above, so equal counts also show that the
    // table has no id without a hotspot.
    EXPECT_EQ(static_cast<int>(room(n).hotspotIds().size()), c.first) << "room " << n << " ids in the table";
  }
}

TEST_F(Layout, DaughterLayersAreAuthoredHiddenAndCloseUpsHaveNoExit) {
  auto& lib = rt::Library::instance();
  for (const char* view : {"house1_2", "house1_4", "house2_1", "house2_5", "house3_4", "house4_2"}) {
    // A fresh clip from the library shows the authored state; in the running game the visibility
    // of mask_mc may already have been changed by play.
    auto clip = lib.create<rt::DisplayObjectContainer>(view);
    auto mask = clip->getChildByName("mask_mc");
    ASSERT_TRUE(mask) << view;
    EXPECT_FALSE(mask->visible) << view;
  }
  for (const char* view : {"house1_1", "house1_3", "house2_2", "house2_3", "house2_4", "house3_1", "house3_2", "house3_3",
                           "house4_1", "house4_3", "house4_4"})
    EXPECT_FALSE(lib.create<rt::DisplayObjectContainer>(view)->getChildByName("mask_mc")) << view;
  // the close-up view of the hall holds no hotspot that leaves the room
  for (auto* a : areasOf(*g()->houseObj.at("house_2")->pic5))
    EXPECT_TRUE(a->guId != "house2_house1" && a->guId != "house2_shanglou") << a->guId;
  // house1_4's daughter layer is the passage amulet's target: small, so it is not hit from anywhere in the room
  const auto m = g()->houseObj.at("house_1")->pic4->getChildByName("mask_mc")->getBounds(g()->houseObj.at("house_1")->pic4.get());
  // The limit is on the area, 4000, not on each side: 100 by 40 passes as well.
  EXPECT_LE(m.width * m.height, 80.0 * 50.0);
}

TEST_F(Layout, AmuletTargetsOfOneRoomDoNotOverlap) {
  auto rectOf = [&](int roomNo, int pic, const std::string& name) {
    auto r = g()->houseObj.at("house_" + std::to_string(roomNo));
    std::shared_ptr<rt::DisplayObjectContainer> views[] = {r->pic1, r->pic2, r->pic3, r->pic4, r->pic5};
    // pic counts from 1, like pic1 to pic5, and the array from 0. The bounds are in the view's own
    // space, so targets of different views are compared as if the views lay on top of each other.
    auto v = views[pic - 1];
    return v->getChildByName(name)->getBounds(v.get());
  };
  // The strict comparisons let rectangles touch: one from x 0 to 10 and one starting at 10 do not
  // overlap, since 10 < 10 is false.
  auto overlap = [](const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  EXPECT_FALSE(overlap(rectOf(2, 1, "yuepu1_mc"), rectOf(2, 5, "dangao_mc")));
  EXPECT_FALSE(overlap(rectOf(4, 1, "menfu_mc"), rectOf(4, 2, "menfu_mc")));
}

TEST_F(Layout, BookPickUpsLieAboveTheOpenAndShutHotspots) {
  auto book = dynamic_cast<House3Base&>(*g()->houseObj.at("house_3")).book;
  // A later child is drawn above an earlier one, so the index stands for the stacking order. A
  // missing pick-up gives -1, which is greater than no index, so the comparison below fails.
  auto index = [&](const std::string& guId) {
    for (int i = 0; i < book->numChildren(); ++i)
      if (auto* a = dynamic_cast<ClickArea*>(book->getChildAt(i).get()); a && a->guId == guId) return i;
    return -1;
  };
  for (const char* top : {"house3_hufu", "house3_tongyaoshi"})
    for (const char* below : {"house3_kaishu", "house3_heshu"}) EXPECT_GT(index(top), index(below)) << top << " " << below;
  // Ties the child names to their ids: if the two ids were swapped between these children, the
  // order check above would still pass.
  EXPECT_EQ(book->getChildByName("kaishu_ca")->params.string("guId"), "house3_kaishu");
  EXPECT_EQ(book->getChildByName("heshu_ca")->params.string("guId"), "house3_heshu");
}

}  // namespace
}  // namespace housetest
