// The washroom's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Builds the washroom's cases and hands them to play() as the parameters of one test. Longer
// chains are cut into single taps: the switches that one row expects to go on return as the preset
// of the next, so the rows need no running order. The bucket, the tile and the cistern are covered
// this way, from first tap to empty place.
std::vector<Case> washroomRows() {
  std::vector<Case> rows;
  // Stamps the room number on the row and moves it in. The designated initializers passed here
  // must keep the order in which Case declares its fields, or the call does not compile.
  auto add = [&](Case c) {
    c.room = 5;
    rows.push_back(std::move(c));
  };
  const std::vector<std::string> open = {"5_1_menYou", "5_1_men"};
  add({.name = "BucketTaken", .view = "house5_1", .hotspot = "house5_tong", .turnsOn = {"5_1_tong"}, .gains = {"Item_501"},
       .sounds = {"addItemS"}});
  add({.name = "BucketGone", .view = "house5_1", .preset = {"5_1_tong"}, .hotspot = "house5_tong"});
  add({.name = "TapOnSilently", .view = "house5_1", .hotspot = "house5_shuilongtou", .turnsOn = {"5_1_shui"}});
  add({.name = "TapOff", .view = "house5_1", .preset = {"5_1_shui"}, .hotspot = "house5_shuilongtou",
       .turnsOff = {"5_1_shui"}});
  // Pairs with BucketFilled: the same selected item on the same hotspot, but 5_1_shui is off, so
  // no swap of Item_501 for Item_502 is listed.
  add({.name = "NoWaterNoAnswer", .view = "house5_1", .held = {"Item_501"}, .select = "Item_501", .hotspot = "house5_shui"});
  add({.name = "BucketFilled", .view = "house5_1", .preset = {"5_1_shui"}, .held = {"Item_501"}, .select = "Item_501",
       .hotspot = "house5_shui", .gains = {"Item_502"}, .loses = {"Item_501"}, .sounds = {"addItemS"}});
  add({.name = "WaterRuns", .view = "house5_1", .preset = {"5_1_shui"}, .hotspot = "house5_shui", .text = "house5_shui"});
  // Presets only 5_1_men, one of the two switches in open; the cistern rows need both before a tap
  // on house5_matong leads further.
  add({.name = "ToiletBehindUnoiledDoor", .view = "house5_1", .preset = {"5_1_men"}, .hotspot = "house5_matong"});
  add({.name = "ToWayOut", .view = "house5_1", .hotspot = "house5_quzoulang", .sounds = {"kaimen"}, .room_after = "house_4",
       .view_after = "house4_1"});
  add({.name = "TileFalls", .view = "house5_2", .hotspot = "house5_cizhuan", .turnsOn = {"5_2_cizhuan"}, .sounds = {"diaoluo"}});
  add({.name = "PieceATaken", .view = "house5_2", .preset = {"5_2_cizhuan"}, .hotspot = "house5_cizhuan",
       .turnsOn = {"5_2_pintu1"}, .gains = {"Item_401"}, .sounds = {"addItemS"}});
  add({.name = "TileEmpty", .view = "house5_2", .preset = {"5_2_cizhuan", "5_2_pintu1"}, .hotspot = "house5_cizhuan",
       .text = "house5_cizhuan"});
  add({.name = "Towel", .view = "house5_2", .hotspot = "house5_shoujin", .text = "house5_shoujin"});
  add({.name = "Wall", .view = "house5_2", .hotspot = "house5_qiang", .text = "house5_qiang"});
  // The tap before is needed because house5_choushui lies in the toilet's close-up, which
  // house5_matong opens.
  add({.name = "CisternLidLifted", .view = "house5_1", .preset = open, .tapsBefore = {"house5_matong"},
       .hotspot = "house5_choushui", .turnsOn = {"5_1_choushui"}});
  // Grows along the cistern's chain: TapeTaken gets three switches, CisternEmpty four, so the
  // pushes must stay between their rows.
  auto lifted = open;
  lifted.push_back("5_1_choushui");
  add({.name = "TapeTaken", .view = "house5_1", .preset = lifted, .tapsBefore = {"house5_matong"},
       .hotspot = "house5_choushui", .turnsOn = {"5_1_luxiangdai"}, .gains = {"Item_503"}, .sounds = {"addItemS"}});
  lifted.push_back("5_1_luxiangdai");
  add({.name = "CisternEmpty", .view = "house5_1", .preset = lifted, .tapsBefore = {"house5_matong"},
       .hotspot = "house5_choushui", .text = "common_noNecessary"});
  add({.name = "ToiletLid", .view = "house5_1", .preset = open, .tapsBefore = {"house5_matong"},
       .hotspot = "house5_matonggai", .text = "house5_matonggai"});
  return rows;
}

using Washroom = RoomTable;
TEST_P(Washroom, Row) { play(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Rows, Washroom, ::testing::ValuesIn(washroomRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
