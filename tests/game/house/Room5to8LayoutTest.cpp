// What the art of rooms 5 to 8 must hold for their logic and the amulets: the hotspot counts of
// each view and close-up, every hotspot id answered by its room's table with its room's number
// and lying over something its view draws,
// every id of a table placed (but the door that listens itself and the potion the table's
// hotspot repeats), and the son's room's two true-sight targets apart on screen.
#include <map>

#include "runtime/core/Geometry.h"
#include "src/house/ClickArea.h"
#include "src/house/House5Base.h"
#include "src/house/House7Base.h"
#include "src/house/House8Base.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

using LayoutLate = RoomFixture;

TEST_F(LayoutLate, HotspotCountsIdsAndRoomNumbers) {
  std::map<std::string, std::shared_ptr<rt::DisplayObjectContainer>> clips;
  for (int n = 5; n <= 8; ++n)
    for (const auto& [id, vo] : g()->houseObj.at("house_" + std::to_string(n))->picObj) clips[id] = vo->pic;
  clips["house5_1_matong"] = dynamic_cast<House5Base&>(room(5)).matong;
  clips["house7_1_daqiang"] = dynamic_cast<House7Base&>(room(7)).daqiang;
  clips["house8_3_riji"] = dynamic_cast<House8Base&>(room(8)).mamaDiary;
  clips["house8_3_yeriji"] = dynamic_cast<House8Base&>(room(8)).yeyeDiary;
  const std::map<std::string, int> counts = {
      {"house5_1", 5}, {"house5_2", 3}, {"house5_1_matong", 2}, {"house6_1", 5}, {"house6_2", 5}, {"house6_3", 5},
      {"house6_4", 6}, {"house7_1", 4}, {"house7_2", 4}, {"house7_3", 4}, {"house7_4", 6}, {"house7_5", 1},
      {"house7_1_daqiang", 0}, {"house8_1", 5}, {"house8_2", 5}, {"house8_3", 5}, {"house8_4", 3},
      {"house8_3_riji", 1}, {"house8_3_yeriji", 1}};
  ASSERT_EQ(clips.size(), counts.size());
  std::map<int, std::set<std::string>> placed;
  for (const auto& [name, clip] : clips) {
    ASSERT_TRUE(clip) << name;
    const int n = name[5] - '0';
    const auto areas = areasOf(*clip);
    for (const auto& id : hotspotsOverNothing(*clip)) ADD_FAILURE() << name << ": " << id << " lies over nothing drawn";
    EXPECT_EQ(static_cast<int>(areas.size()), counts.at(name)) << name;
    const auto ids = room(n).hotspotIds();
    for (auto* a : areas) {
      EXPECT_EQ(a->houseIndex, n) << name << " " << a->guId;
      EXPECT_NE(std::find(ids.begin(), ids.end(), a->guId), ids.end()) << name << ": " << a->guId << " has no rows";
      placed[n].insert(a->guId);
    }
  }
  const std::set<std::string> unplaced = {"house5_men", "house8_yaoshui"};
  for (int n = 5; n <= 8; ++n)
    for (const auto& id : room(n).hotspotIds())
      EXPECT_TRUE(placed[n].count(id) || unplaced.count(id)) << id << " is in no view";
  EXPECT_EQ(room(6).pic2->getChildByName("wawa_area")->name, "wawa_area");
}

TEST_F(LayoutLate, SonsTrueSightTargetsDoNotOverlap) {
  auto key = room(7).pic2->getChildByName("yaoshiArea_mc");
  auto box = room(7).pic5->getChildByName("xiangzi_mc");
  ASSERT_TRUE(key && box);
  const rt::Rect a = key->getBounds(room(7).pic2.get());
  const rt::Rect b = box->getBounds(room(7).pic5.get());
  const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  EXPECT_TRUE(apart);
}

}  // namespace
}  // namespace housetest
