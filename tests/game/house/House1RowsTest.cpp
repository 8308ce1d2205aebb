// The bedroom's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Builds the bedroom's cases and plays each as its own parameterised test. A row gives the view,
// the flags already on, the items held and selected and the hotspot tapped, then the expected
// flags, items, text, sounds, close-up, mini-game or room. Every row spells out its own starting
// state, so none depends on another having run. Rows on one hotspot often form a chain, the flag
// turned on by one being a preset of the next, so a renamed flag must be followed through all of
// them.
std::vector<Case> bedroomRows() {
  std::vector<Case> rows;
  auto add = [&](Case c) { rows.push_back(std::move(c)); };
  add({.name = "CarpetLifts", .view = "house1_1", .hotspot = "house1_ditan", .turnsOn = {"1_1_ditan"}});
  add({.name = "KeyUnderCarpet", .view = "house1_1", .preset = {"1_1_ditan"}, .hotspot = "house1_ditan",
       .turnsOn = {"1_1_yaoshi"}, .gains = {"Item_101"}, .sounds = {"addItemS"}});
  // Only 1_1_ditan goes off. 1_1_yaoshi stays on as the record that the key was taken, so lifting
  // the carpet again leads back to this row and not to a second Item_101.
  add({.name = "CarpetDown", .view = "house1_1", .preset = {"1_1_ditan", "1_1_yaoshi"}, .hotspot = "house1_ditan",
       .turnsOff = {"1_1_ditan"}});
  // No outcome is listed: until 1_1_shikuaiShow is on, the tap gives no item, text or sound.
  add({.name = "StoneHidden", .view = "house1_1", .hotspot = "house1_tiekuai"});
  add({.name = "StoneTaken", .view = "house1_1", .preset = {"1_1_shikuaiShow"}, .hotspot = "house1_tiekuai",
       .turnsOn = {"1_1_shikuai"}, .gains = {"Item_105"}, .sounds = {"addItemS"}});
  add({.name = "BoxOpenShowsCloseUp", .view = "house1_1", .preset = {"1_1_xiangziOpen"}, .hotspot = "house1_xiangzi",
       .closeUp = "house1_1_xiangzi"});
  // The wrong key has its own text and isn't spent; Item_101 is still needed for the drawer in
  // DrawerUnlocked.
  add({.name = "BoxIronKey", .view = "house1_1", .held = {"Item_101"}, .select = "Item_101", .hotspot = "house1_xiangzi",
       .text = "house1_xiangzi3"});
  // Item_103 comes from the drawer, which Item_101 from under the carpet unlocks, so the box ends
  // that chain. One tap spends the key and also opens the close-up.
  add({.name = "BoxAntiqueKey", .view = "house1_1", .held = {"Item_103"}, .select = "Item_103", .hotspot = "house1_xiangzi",
       .turnsOn = {"1_1_xiangziOpen"}, .loses = {"Item_103"}, .text = "house1_xzOpen", .closeUp = "house1_1_xiangzi",
       .sounds = {"kaisuo"}});
  add({.name = "BoxLocked", .view = "house1_1", .hotspot = "house1_xiangzi", .text = "house1_xiangzi"});
  // Shutting clears 1_2_choutiOpen alone: 1_2_choutiK lets the drawer open again without a key,
  // and 1_2_chouti keeps Item_103 from being given twice.
  add({.name = "DrawerShuts", .view = "house1_2", .preset = {"1_2_choutiK", "1_2_choutiOpen", "1_2_chouti"},
       .hotspot = "house1_chouti", .turnsOff = {"1_2_choutiOpen"}, .sounds = {"xiaosheng"}});
  add({.name = "DrawerKeyTaken", .view = "house1_2", .preset = {"1_2_choutiK", "1_2_choutiOpen"}, .hotspot = "house1_chouti",
       .turnsOn = {"1_2_chouti"}, .gains = {"Item_103"}, .sounds = {"addItemS"}});
  add({.name = "DrawerOpens", .view = "house1_2", .preset = {"1_2_choutiK"}, .hotspot = "house1_chouti",
       .turnsOn = {"1_2_choutiOpen"}, .sounds = {"xiaosheng"}});
  add({.name = "DrawerUnlocked", .view = "house1_2", .held = {"Item_101"}, .select = "Item_101", .hotspot = "house1_chouti",
       .turnsOn = {"1_2_choutiOpen", "1_2_choutiK"}, .loses = {"Item_101"}, .text = "house1_kaichouti", .sounds = {"kaisuo"}});
  add({.name = "DrawerLocked", .view = "house1_2", .hotspot = "house1_chouti", .text = "house1_chouti"});
  add({.name = "ScoreBTaken", .view = "house1_2", .preset = {"1_2_yuepuBShow"}, .hotspot = "house1_yuepuB",
       .turnsOn = {"1_2_yuepuB"}, .gains = {"Item_302"}, .sounds = {"addItemS"}});
  add({.name = "ScoreBGone", .view = "house1_2", .preset = {"1_2_yuepuBShow", "1_2_yuepuB"}, .hotspot = "house1_yuepuB"});
  add({.name = "ScoreBHidden", .view = "house1_2", .hotspot = "house1_yuepuB", .text = "house1_shafa"});
  add({.name = "SheetTaken", .view = "house1_2", .hotspot = "house1_tiepian", .turnsOn = {"1_2_tiepian"},
       .gains = {"Item_102"}, .sounds = {"addItemS"}});
  add({.name = "SheetGone", .view = "house1_2", .preset = {"1_2_tiepian"}, .hotspot = "house1_tiepian"});
  // 1_3_pingzi waits for the end of the dialogue, so the row sets readDialogue; without it the
  // flag would not be on yet.
  add({.name = "BottleMovedAtDialogueEnd", .view = "house1_3", .hotspot = "house1_shugui", .turnsOn = {"1_3_pingzi"},
       .text = "house1_pingzi", .sounds = {"xiaosheng"}, .readDialogue = true});
  add({.name = "StoneSet", .view = "house1_3", .preset = {"1_3_pingzi"}, .held = {"Item_105"}, .select = "Item_105",
       .hotspot = "house1_shugui", .turnsOn = {"1_3_hezishi"}, .loses = {"Item_105"}, .text = "house1_shi",
       .sounds = {"xiaosheng"}});
  add({.name = "HiddenDoorNoStone", .view = "house1_3", .preset = {"1_3_pingzi"}, .hotspot = "house1_shugui",
       .text = "house1_ange"});
  // From here flags alone drive the hotspot: the first tap turns on 1_3_gaizi, the second gives
  // Item_104 and turns on 1_3_hezi, the third turns 1_3_gaizi off again.
  add({.name = "HiddenDoorOpens", .view = "house1_3", .preset = {"1_3_pingzi", "1_3_hezishi"}, .hotspot = "house1_shugui",
       .turnsOn = {"1_3_gaizi"}, .sounds = {"kacha"}});
  add({.name = "SmallBoxTaken", .view = "house1_3", .preset = {"1_3_pingzi", "1_3_hezishi", "1_3_gaizi"},
       .hotspot = "house1_shugui", .turnsOn = {"1_3_hezi"}, .gains = {"Item_104"}, .sounds = {"addItemS"}});
  add({.name = "HiddenDoorShuts", .view = "house1_3", .preset = {"1_3_pingzi", "1_3_hezishi", "1_3_gaizi", "1_3_hezi"},
       .hotspot = "house1_shugui", .turnsOff = {"1_3_gaizi"}, .sounds = {"kacha"}});
  add({.name = "DoorPassed", .view = "house1_3", .preset = {"1_1_jiefeng", "1_3_menK", "1_3_duihuaOver"},
       .hotspot = "house1_men", .sounds = {"kaimen"}, .room_after = "house_2", .view_after = "house2_1"});
  add({.name = "DoorShut", .view = "house1_3", .hotspot = "house1_men", .text = "house1_men", .sounds = {"noMen"}});
  add({.name = "SealBeforeAmulet", .view = "house1_3", .hotspot = "house1_menzhen", .text = "house1_men"});
  // Item_106 is selected but not spent: the first tap only turns on 1_3_YD_fengyin, and the same
  // tap repeated in the next row seals the door.
  add({.name = "DoorFirstLook", .view = "house1_3", .preset = {"1_1_jiefeng"}, .held = {"Item_106"}, .select = "Item_106",
       .hotspot = "house1_menzhen", .turnsOn = {"1_3_YD_fengyin"}, .text = "h1_fengyin"});
  add({.name = "DoorSealedAtDialogueEnd", .view = "house1_3", .preset = {"1_1_jiefeng", "1_3_YD_fengyin"},
       .held = {"Item_106"}, .select = "Item_106", .hotspot = "house1_menzhen", .turnsOn = {"1_3_menF"},
       .loses = {"Item_106"}, .text = "h1_fengyin3", .readDialogue = true});
  add({.name = "DoorWrongItem", .view = "house1_3", .preset = {"1_1_jiefeng", "1_3_YD_fengyin"}, .held = {"Item_102"},
       .select = "Item_102", .hotspot = "house1_menzhen", .text = "house1_D_men"});
  add({.name = "DoorSealOn", .view = "house1_3", .preset = {"1_1_jiefeng", "1_3_YD_fengyin", "1_3_menF"},
       .hotspot = "house1_menzhen", .text = "h1_fengyin2"});
  add({.name = "PipesSolved", .view = "house1_4", .preset = {"1_4_guandao"}, .hotspot = "house1_guandao",
       .text = "common_noNecessary"});
  add({.name = "HoleShut", .view = "house1_4", .hotspot = "house1_dixiashi"});
  add({.name = "HoleToBasement", .view = "house1_4", .preset = {"1_4_dixiashi"}, .hotspot = "house1_dixiashi",
       .room_after = "house_8", .view_after = "house8_3"});
  add({.name = "Window", .view = "house1_1", .hotspot = "house1_chuangzi", .text = "house1_1_chuanghu"});
  add({.name = "Bed", .view = "house1_1", .hotspot = "house1_chuangdan", .text = "house1_1_chuangdan"});
  for (const char* key : {"house1_bihua", "house1_huaping", "house1_zhen", "house1_jiubei"}) {
    const std::string k = key;
    // The last branch takes whatever is left, here house1_jiubei, so a key added to the loop
    // without its own branch would be tapped in house1_4.
    const std::string view = k == "house1_bihua" ? "house1_1" : k == "house1_huaping" ? "house1_2"
                           : k == "house1_zhen"  ? "house1_3" : "house1_4";
    // substr(7) drops the seven characters of house1_, so house1_bihua gives Caption_bihua; the
    // full key is both the hotspot and the expected text.
    add({.name = "Caption_" + k.substr(7), .view = view, .hotspot = k, .text = k});
  }
  // The amulet is tapped in the box's close-up, so house1_xiangzi is tapped first; with
  // 1_1_xiangziOpen on, that tap opens it.
  add({.name = "AmuletTaken", .view = "house1_1", .preset = {"1_1_xiangziOpen"}, .tapsBefore = {"house1_xiangzi"},
       .hotspot = "house1_jiefeng", .turnsOn = {"1_1_jiefeng"}, .text = "house1_jiefeng", .sounds = {"jiguang"},
       .readDialogue = true});
  add({.name = "AmuletAgain", .view = "house1_1", .preset = {"1_1_xiangziOpen", "1_1_jiefeng"},
       .tapsBefore = {"house1_xiangzi"}, .hotspot = "house1_jiefeng", .text = "common_noNecessary"});
  add({.name = "Caption_xiangzi2", .view = "house1_1", .preset = {"1_1_xiangziOpen"}, .tapsBefore = {"house1_xiangzi"},
       .hotspot = "house1_xiangzi2", .text = "house1_xiangzi2"});
  add({.name = "PipesOpen", .view = "house1_4", .hotspot = "house1_guandao", .text = "house1_1_bihua",
       .miniGame = "guanzi"});
  // The same tap as CarpetLifts, but with player 2: nothing is expected to follow.
  add({.name = "MotherNotCurrent", .view = "house1_1", .preset = {"1_1_jiefeng"}, .player = 2, .hotspot = "house1_ditan"});
  return rows;
}

using Bedroom = RoomTable;
TEST_P(Bedroom, Row) { play(GetParam()); }
// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores, or googletest refuses it at start-up.
INSTANTIATE_TEST_SUITE_P(Rows, Bedroom, ::testing::ValuesIn(bedroomRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
