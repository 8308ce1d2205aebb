// The upstairs corridor's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Builds the corridor's cases, marks each as room 4 and plays them as parameterised tests. The
// table covers two sealed doors, a vase, a painting and a mural, and the results feed each other:
// the completed painting turns on the flag that starts the ball game, winning it frees the toad,
// and the toad's Item_404 seals one of the doors. Each row still sets up its own flags and items,
// so no row relies on another having run.
std::vector<Case> corridorRows() {
  std::vector<Case> rows;
  auto add = [&](Case c) {
    c.room = 4;
    rows.push_back(std::move(c));
  };
  add({.name = "SonsDoorLocked", .view = "house4_1", .hotspot = "house4_nanhaimen", .text = "house4_wugongSuo"});
  // Item_404 belongs to the other door: here it draws the same text as an empty hand and isn't
  // spent.
  add({.name = "SonsDoorWrongItem", .view = "house4_1", .held = {"Item_404"}, .select = "Item_404",
       .hotspot = "house4_nanhaimen", .text = "house4_wugongSuo"});
  // The seal waits for the end of h4_wgFY, hence readDialogue; the sealed door then answers with a
  // text until 4_1_menK is on as well.
  add({.name = "SonsDoorSealed", .view = "house4_1", .held = {"Item_703"}, .select = "Item_703",
       .hotspot = "house4_nanhaimen", .turnsOn = {"4_1_menF"}, .loses = {"Item_703"}, .text = "h4_wgFY",
       .readDialogue = true});
  add({.name = "SonsDoorSealOn", .view = "house4_1", .preset = {"4_1_menF"}, .hotspot = "house4_nanhaimen",
       .text = "house4_wugongFu"});
  // This passage brings a text and 4_1_menTalkOver, with no room change listed.
  // DaughtersDoorPassed shows the other door with its matching flag already on, and there the room
  // changes.
  add({.name = "SonsDoorFirstPassage", .view = "house4_1", .preset = {"4_1_menF", "4_1_menK"}, .hotspot = "house4_nanhaimen",
       .turnsOn = {"4_1_menTalkOver"}, .text = "map_goto_7"});
  add({.name = "DaughtersDoorSealed", .view = "house4_2", .held = {"Item_404"}, .select = "Item_404",
       .hotspot = "house4_nvhaimen", .turnsOn = {"4_2_menF"}, .loses = {"Item_404"}, .text = "h4_qwFY", .readDialogue = true});
  add({.name = "DaughtersDoorLocked", .view = "house4_2", .hotspot = "house4_nvhaimen", .text = "house4_qingwaSuo"});
  add({.name = "DaughtersDoorSealOn", .view = "house4_2", .preset = {"4_2_menF"}, .hotspot = "house4_nvhaimen",
       .text = "house4_qingwaFu"});
  add({.name = "DaughtersDoorPassed", .view = "house4_2", .preset = {"4_2_menF", "4_2_menK", "4_2_menTalkOver"},
       .hotspot = "house4_nvhaimen", .room_after = "house_6", .view_after = "house6_1"});
  add({.name = "Washroom", .view = "house4_2", .hotspot = "house4_cesuomen", .sounds = {"kaimen"}, .room_after = "house_5",
       .view_after = "house5_1"});
  // Going down leads to house2_4, although the stairs up are tapped in house2_2.
  add({.name = "Downstairs", .view = "house4_1", .hotspot = "house4_xialou", .sounds = {"kaimen"}, .room_after = "house_2",
       .view_after = "house2_4"});
  add({.name = "FarWindow", .view = "house4_4", .hotspot = "house4_yuan2", .text = "common_far"});
  add({.name = "FarCorridor", .view = "house4_1", .hotspot = "house4_yuan2", .text = "common_far"});
  add({.name = "VaseCloseUp", .view = "house4_3", .hotspot = "house4_huaping", .closeUp = "house4_3_M_pingzi"});
  const std::vector<std::string> openVase = {"house4_huaping"};
  add({.name = "VaseEmpty", .view = "house4_3", .tapsBefore = openVase, .hotspot = "house4_huapingkou",
       .text = "house4_huaping"});
  // Pouring gives only a flag and a text. The piece needs a further tap with 4_3_huaping on, and
  // 4_3_pintu3 then keeps it from being given again.
  add({.name = "WaterPoured", .view = "house4_3", .held = {"Item_502"}, .select = "Item_502", .tapsBefore = openVase,
       .hotspot = "house4_huapingkou", .turnsOn = {"4_3_huaping"}, .loses = {"Item_502"}, .text = "house4_huaping3"});
  add({.name = "PieceCTaken", .view = "house4_3", .preset = {"4_3_huaping"}, .tapsBefore = openVase,
       .hotspot = "house4_huapingkou", .turnsOn = {"4_3_pintu3"}, .gains = {"Item_403"}, .sounds = {"addItemS"}});
  add({.name = "VaseDone", .view = "house4_3", .preset = {"4_3_huaping", "4_3_pintu3"}, .tapsBefore = openVase,
       .hotspot = "house4_huapingkou", .text = "house4_huaping2"});
  // Each piece goes into an empty painting, so no row here completes it; n = 3 gives PiecePlaced3,
  // which spends Item_403 and turns on 4_2_ptP3.
  for (int n = 1; n <= 3; ++n) {
    const std::string item = "Item_40" + std::to_string(n);
    add({.name = "PiecePlaced" + std::to_string(n), .view = "house4_2", .held = {item}, .select = item,
         .hotspot = "house4_pintu", .turnsOn = {"4_2_ptP" + std::to_string(n)}, .loses = {item}, .sounds = {"xiaosheng"}});
  }
  // Piece 2 comes last here, so completion depends on all three being in and not on placing number
  // 3. The tap then also turns on 4_3_qiuStart and adds the sound jiguan.
  add({.name = "ThirdPieceFreesBall", .view = "house4_2", .preset = {"4_2_ptP1", "4_2_ptP3"}, .held = {"Item_402"},
       .select = "Item_402", .hotspot = "house4_pintu", .turnsOn = {"4_2_ptP2", "4_3_qiuStart"}, .loses = {"Item_402"},
       .text = "h4_ptOver", .sounds = {"xiaosheng", "jiguan"}});
  add({.name = "PaintingMissingPieces", .view = "house4_2", .hotspot = "house4_pintu", .text = "house4_hua1"});
  add({.name = "PaintingComplete", .view = "house4_2", .preset = {"4_2_ptP1", "4_2_ptP2", "4_2_ptP3", "4_3_qiuStart"},
       .hotspot = "house4_pintu", .text = "house4_hua2"});
  add({.name = "MuralBeforeBall", .view = "house4_3", .hotspot = "house4_bihua", .text = "house4_bihua"});
  // 4_3_qiuStart opens the game and 4_3_qiuOver closes it again, so the two flags take this
  // hotspot from a caption to the game and then to a plain text.
  add({.name = "MuralOpensBallRun", .view = "house4_3", .preset = {"4_3_qiuStart"}, .hotspot = "house4_bihua",
       .text = "h4_gameStart", .miniGame = "qiu"});
  add({.name = "MuralAfterWin", .view = "house4_3", .preset = {"4_3_qiuStart", "4_3_qiuOver"}, .hotspot = "house4_bihua",
       .text = "common_noNecessary"});
  add({.name = "ToadBeforeWin", .view = "house4_3", .hotspot = "house4_qingwa"});
  add({.name = "ToadTaken", .view = "house4_3", .preset = {"4_3_qiuStart", "4_3_qiuOver"}, .hotspot = "house4_qingwa",
       .turnsOn = {"4_3_qingwa"}, .gains = {"Item_404"}, .sounds = {"addItemS"}});
  add({.name = "ToadGone", .view = "house4_3", .preset = {"4_3_qiuStart", "4_3_qiuOver", "4_3_qingwa"},
       .hotspot = "house4_qingwa", .text = "house4_suiqiu"});
  add({.name = "BlueprintCTaken", .view = "house4_4", .hotspot = "house4_tuzhiC", .turnsOn = {"4_4_tuzhiC"},
       .gains = {"Item_203"}, .sounds = {"addItemS"}});
  // With the other three pieces held, taking this one joins the set at once: Item_203 shows
  // neither as gained nor as lost, and Item_210 replaces the three held. addItemS is expected
  // twice.
  add({.name = "BlueprintJoins", .view = "house4_4", .held = {"Item_201", "Item_202", "Item_204"}, .hotspot = "house4_tuzhiC",
       .turnsOn = {"4_4_tuzhiC"}, .gains = {"Item_210"}, .loses = {"Item_201", "Item_202", "Item_204"},
       .sounds = {"addItemS", "addItemS"}});
  add({.name = "BlueprintCGone", .view = "house4_4", .preset = {"4_4_tuzhiC"}, .hotspot = "house4_tuzhiC"});
  return rows;
}

using Corridor = RoomTable;
TEST_P(Corridor, Row) { play(GetParam()); }
// A failing row is reported by its name, for example Rows/Corridor.Row/ToadTaken, which can also
// be used as a filter to run that row alone.
INSTANTIATE_TEST_SUITE_P(Rows, Corridor, ::testing::ValuesIn(corridorRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
