// The hall's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Builds the hall's cases, marks each as room 2 and plays them one by one as parameterised tests.
// Each row stands alone with its own flags and items, while rows on one hotspot trace its stages
// from untouched to used up. Several rows tie the hall to other rooms: the study door acts on
// 4_4_tuzhiC, a flag of the corridor, and the writing turns on 2_4_wenzi, which the study's
// bookcase rows start from. A change to such a flag therefore reaches the other tables.
std::vector<Case> hallRows() {
  std::vector<Case> rows;
  // The room is set after the row is built, so rows leave it out, and a value given in a row would
  // be overwritten.
  auto add = [&](Case c) {
    c.room = 2;
    rows.push_back(std::move(c));
  };
  add({.name = "CabinetOpens", .view = "house2_1", .hotspot = "house2_men", .turnsOn = {"2_1_guimen"}, .sounds = {"kacha"}});
  add({.name = "CabinetShuts", .view = "house2_1", .preset = {"2_1_guimen"}, .hotspot = "house2_men",
       .turnsOff = {"2_1_guimen"}, .sounds = {"kacha"}});
  // With the cabinet shut, a tap on the piece only opens the door, as a tap on house2_men would;
  // the item takes a second tap.
  add({.name = "PieceAOpensCabinet", .view = "house2_1", .hotspot = "house2_tuzhiA", .turnsOn = {"2_1_guimen"},
       .sounds = {"kacha"}});
  add({.name = "PieceATaken", .view = "house2_1", .preset = {"2_1_guimen"}, .hotspot = "house2_tuzhiA",
       .turnsOn = {"2_1_tuzhiA"}, .gains = {"Item_201"}, .sounds = {"addItemS"}});
  // Once the piece is taken, its spot works the door again. 2_1_tuzhiA stays on, so the next
  // opening doesn't offer Item_201 a second time.
  add({.name = "PieceAGoneCabinetShuts", .view = "house2_1", .preset = {"2_1_guimen", "2_1_tuzhiA"},
       .hotspot = "house2_tuzhiA", .turnsOff = {"2_1_guimen"}, .sounds = {"kacha"}});
  add({.name = "ScoreATaken", .view = "house2_1", .preset = {"2_1_yuepuAShow"}, .hotspot = "house2_yuepu1",
       .turnsOn = {"2_1_yuepuA"}, .gains = {"Item_301"}, .sounds = {"addItemS"}});
  add({.name = "ScoreAGone", .view = "house2_1", .preset = {"2_1_yuepuAShow", "2_1_yuepuA"}, .hotspot = "house2_yuepu1"});
  add({.name = "ScoreAHidden", .view = "house2_1", .hotspot = "house2_yuepu1", .text = "house2_guimen"});
  add({.name = "PieceBTaken", .view = "house2_5", .hotspot = "house2_tuzhiB", .turnsOn = {"2_1_tuzhiB"},
       .gains = {"Item_202"}, .sounds = {"addItemS"}});
  add({.name = "PieceBGone", .view = "house2_5", .preset = {"2_1_tuzhiB"}, .hotspot = "house2_tuzhiB"});
  add({.name = "KnifeTaken", .view = "house2_5", .hotspot = "house2_dao", .turnsOn = {"2_1_dao"}, .gains = {"Item_208"},
       .sounds = {"addItemS"}});
  add({.name = "KnifeGone", .view = "house2_5", .preset = {"2_1_dao"}, .hotspot = "house2_dao"});
  // The knife alone isn't enough: while 2_1_dangaoView is off, the tap does nothing and Item_208
  // is kept.
  add({.name = "CakeUnseen", .view = "house2_5", .held = {"Item_208"}, .select = "Item_208", .hotspot = "house2_dangao"});
  add({.name = "CakeCut", .view = "house2_5", .preset = {"2_1_dangaoView"}, .held = {"Item_208"}, .select = "Item_208",
       .hotspot = "house2_dangao", .turnsOn = {"2_1_dangaoQie"}, .loses = {"Item_208"}, .sounds = {"qiedangao"}});
  add({.name = "CakeNoKnife", .view = "house2_5", .preset = {"2_1_dangaoView"}, .hotspot = "house2_dangao"});
  // After the cut no item needs to be selected: 2_1_dangaoQie turns the same tap into taking
  // Item_304.
  add({.name = "ScoreDTaken", .view = "house2_5", .preset = {"2_1_dangaoView", "2_1_dangaoQie"}, .hotspot = "house2_dangao",
       .turnsOn = {"2_1_yuepuD"}, .gains = {"Item_304"}, .sounds = {"addItemS"}});
  add({.name = "ScoreDGone", .view = "house2_5", .preset = {"2_1_dangaoView", "2_1_dangaoQie", "2_1_yuepuD"},
       .hotspot = "house2_dangao"});
  add({.name = "HammerTaken", .view = "house2_2", .hotspot = "house2_chuizi", .turnsOn = {"2_2_chuizi"},
       .gains = {"Item_206"}, .sounds = {"addItemS"}});
  add({.name = "HammerGone", .view = "house2_2", .preset = {"2_2_chuizi"}, .hotspot = "house2_chuizi"});
  // The room change waits for the end of house2_shanglou, hence readDialogue. The flag left behind
  // lets StairsAgain go up with the door sound and no text.
  add({.name = "StairsFirstTime", .view = "house2_2", .hotspot = "house2_shanglou", .turnsOn = {"2_2_shanglou"},
       .text = "house2_shanglou", .sounds = {"kaimen"}, .readDialogue = true, .room_after = "house_4", .view_after = "house4_1"});
  add({.name = "StairsAgain", .view = "house2_2", .preset = {"2_2_shanglou"}, .hotspot = "house2_shanglou",
       .sounds = {"kaimen"}, .room_after = "house_4", .view_after = "house4_1"});
  add({.name = "ChimesTaken", .view = "house2_3", .hotspot = "house2_fengling", .turnsOn = {"2_3_fengling"},
       .gains = {"Item_207"}, .sounds = {"addItemS"}});
  add({.name = "ChimesGone", .view = "house2_3", .preset = {"2_3_fengling"}, .hotspot = "house2_fengling"});
  add({.name = "PaintingGivesPieceD", .view = "house2_3", .hotspot = "house2_hua", .turnsOn = {"2_3_tuzhiD"},
       .gains = {"Item_204"}, .text = "house2_hua", .sounds = {"addItemS"}, .readDialogue = true});
  add({.name = "PaintingAgain", .view = "house2_3", .preset = {"2_3_tuzhiD"}, .hotspot = "house2_hua", .text = "house2_hua2"});
  add({.name = "StudyDoorLocked", .view = "house2_3", .hotspot = "house2_zhizhu", .text = "house2_zhizhu"});
  add({.name = "StudyDoorSealed", .view = "house2_3", .held = {"Item_209"}, .select = "Item_209", .hotspot = "house2_zhizhu",
       .turnsOn = {"2_3_menF"}, .loses = {"Item_209"}, .text = "h2_fengyin", .readDialogue = true});
  // 2_3_menF decides before the selected item does, so a tap with Item_209 on a sealed door must
  // not spend it.
  add({.name = "StudyDoorSealOn", .view = "house2_3", .preset = {"2_3_menF"}, .held = {"Item_209"}, .select = "Item_209",
       .hotspot = "house2_zhizhu", .text = "house2_zhizhuFu"});
  // The flags of all four pieces go on at once, so a spot whose piece was never collected no
  // longer gives it; the loose Item_202 and the joined Item_210 are both taken away. No room
  // change is listed: StudyDoorPassed has it, with 2_3_duihuaOver on.
  add({.name = "StudyDoorFirstPassage", .view = "house2_3", .preset = {"2_3_menF", "2_3_menK"},
       .held = {"Item_202", "Item_210"}, .hotspot = "house2_nver",
       .turnsOn = {"2_3_duihuaOver", "2_1_tuzhiA", "2_1_tuzhiB", "2_3_tuzhiD", "4_4_tuzhiC"},
       .loses = {"Item_202", "Item_210"}, .text = "map2_over"});
  // The four piece flags are missing from the preset and expected again, so this passage turns
  // them on itself and doesn't rely on the first one.
  add({.name = "StudyDoorPassed", .view = "house2_3", .preset = {"2_3_menF", "2_3_menK", "2_3_duihuaOver"},
       .hotspot = "house2_zhizhu", .turnsOn = {"2_1_tuzhiA", "2_1_tuzhiB", "2_3_tuzhiD", "4_4_tuzhiC"},
       .sounds = {"kaimen"}, .room_after = "house_3", .view_after = "house3_3"});
  add({.name = "DaughterBehindDoor", .view = "house2_3", .hotspot = "house2_nver", .text = "house2_nver"});
  add({.name = "CandlesLit", .view = "house2_4", .held = {"Item_308"}, .select = "Item_308", .hotspot = "house2_lazhu",
       .turnsOn = {"2_4_zhutai"}, .loses = {"Item_308"}, .text = "house2_lazhu2", .readDialogue = true});
  add({.name = "CandlesNoMatches", .view = "house2_4", .hotspot = "house2_lazhu", .text = "house2_lazhu"});
  add({.name = "WritingDark", .view = "house2_4", .hotspot = "house2_wenzi"});
  add({.name = "WritingRead", .view = "house2_4", .preset = {"2_4_zhutai"}, .hotspot = "house2_wenzi",
       .turnsOn = {"2_4_wenzi"}, .text = "house2_wenzi"});
  add({.name = "FrontDoorSnake", .view = "house2_4", .held = {"Item_605"}, .select = "Item_605", .hotspot = "house2_damen",
       .text = "h2_damen", .readDialogue = true});
  add({.name = "FrontDoorNothing", .view = "house2_4", .hotspot = "house2_damen", .text = "h2_damen2"});
  // h2_damen4 is one of the texts whose follow-up waits for the dialogue's end. readDialogue is
  // left unset, so the row covers only what the tap itself brings, and Item_809 isn't listed as
  // lost.
  add({.name = "FrontDoorSkull", .view = "house2_4", .held = {"Item_809"}, .select = "Item_809", .hotspot = "house2_damen",
       .text = "h2_damen4", .sounds = {"kaimen"}});
  add({.name = "BackToBedroom", .view = "house2_1", .hotspot = "house2_house1", .sounds = {"kaimen"},
       .room_after = "house_1", .view_after = "house1_1"});
  add({.name = "Drawer", .view = "house2_1", .hotspot = "house2_chouti", .text = "common_none"});
  add({.name = "Fireplace", .view = "house2_3", .hotspot = "house2_bichu", .text = "house2_bichu"});
  add({.name = "Plant", .view = "house2_2", .hotspot = "house2_zhiwu", .text = "house2_zhiwu"});
  add({.name = "Bag", .view = "house2_2", .hotspot = "house2_pibao", .text = "house2_pibao"});
  add({.name = "RoundTable", .view = "house2_4", .hotspot = "house2_yuanzhuo", .text = "house2_yuanzhuo"});
  add({.name = "Coffee", .view = "house2_4", .hotspot = "house2_kafei", .text = "house2_kafei"});
  // Only view_after is given, since the tap stays in the hall; house2_5 is where the cake, the
  // knife and piece B are tapped.
  add({.name = "TableOpensCloseUpView", .view = "house2_1", .hotspot = "house2_zhuozi", .view_after = "house2_5"});
  return rows;
}

using Hall = RoomTable;
TEST_P(Hall, Row) { play(GetParam()); }
// ValuesIn copies the rows, so the temporary vector from hallRows may go away before the tests
// run.
INSTANTIATE_TEST_SUITE_P(Rows, Hall, ::testing::ValuesIn(hallRows()), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
