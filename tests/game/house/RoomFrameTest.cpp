#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

using Frame = RoomFixture;

TEST_F(Frame, EveryRoomShowsItsFirstView) {
  const std::vector<std::pair<std::string, std::string>> first = {
      {"house_1", "house1_1"}, {"house_2", "house2_1"}, {"house_3", "house3_3"}, {"house_4", "house4_1"}};
  for (const auto& [room, view] : first) {
    auto r = g()->houseObj.at(room);
    ASSERT_TRUE(r->currPic) << room;
    EXPECT_EQ(r->currPic->id, view);
  }
  EXPECT_EQ(d().currentRoom(), "house_1");
  EXPECT_EQ(d().currentView(), "house1_1");
}

}  // namespace
}  // namespace housetest
