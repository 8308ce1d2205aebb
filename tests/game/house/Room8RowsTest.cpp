// The basement's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Each row is plain data, built before a test runs; play() turns it into a set-up, one tap and the
// checks. What a row leaves out is checked too: with no sounds listed none may start, unlisted
// switches must keep their value, and the inventory may differ only by gains and loses. An empty
// text demands just that no dialogue opens; captions are not compared then.
std::vector<Case> basementRows() {
  std::vector<Case> rows;
  // Case defaults to room 1, so a row pushed without add would play in the wrong room.
  auto add = [&](Case c) {
    c.room = 8;
    rows.push_back(std::move(c));
  };
  // One hotspot, the statue's, moves through a chain of switches. These two lists are shared
  // starting points in it: statue smashed, then 8_3_menF and 8_3_menK on as well.
  const std::vector<std::string> smashed = {"8_3_shixiang"};
  const std::vector<std::string> unsealed = {"8_3_shixiang", "8_3_menF", "8_3_menK"};
  // Takes the list by value, so extending it leaves smashed and unsealed as they are for later
  // rows.
  auto with = [](std::vector<std::string> v, std::initializer_list<const char*> more) {
    for (const char* m : more) v.push_back(m);
    return v;
  };
  // With room_after set, play() ticks 40 more times after the text check and before the other
  // checks; view_after is compared only when room_after is set.
  add({.name = "StairsUp", .view = "house8_2", .hotspot = "house8_louti", .sounds = {"kaimen"}, .room_after = "house_1",
       .view_after = "house1_2"});
  add({.name = "SkullBeforeTalk", .view = "house8_1", .hotspot = "house8_tou"});
  add({.name = "SkullTaken", .view = "house8_1", .preset = {"8_3_duihuaOver"}, .hotspot = "house8_tou",
       .turnsOn = {"8_1_tou"}, .gains = {"Item_809"}, .sounds = {"addItemS"}});
  add({.name = "CompartmentShut", .view = "house8_1", .hotspot = "house8_ange", .text = "house8_ange"});
  // play() puts Item_802 into the inventory itself, so this row does not depend on ShovelTaken.
  // That happens before the sound mark, which leaves kacha as the one sound expected.
  add({.name = "CompartmentShovelled", .view = "house8_1", .held = {"Item_802"}, .select = "Item_802",
       .hotspot = "house8_ange", .turnsOn = {"8_1_anmen"}, .loses = {"Item_802"}, .sounds = {"kacha"}});
  add({.name = "CompartmentLightsSolved", .view = "house8_1", .preset = {"8_1_anmen", "8_4_jiubei"},
       .hotspot = "house8_ange", .text = "common_noNecessary"});
  add({.name = "ClothOff", .view = "house8_1", .hotspot = "house8_luosidao", .turnsOn = {"8_1_bu"}});
  // The middle one of three states of this hotspot: without 8_1_bu the tap turns that on, with it
  // the item is gained, and with 8_1_luosidao on too nothing follows.
  add({.name = "ScrewdriverTaken", .view = "house8_1", .preset = {"8_1_bu"}, .hotspot = "house8_luosidao",
       .turnsOn = {"8_1_luosidao"}, .gains = {"Item_805"}, .sounds = {"addItemS"}});
  add({.name = "ClothPlaceEmpty", .view = "house8_1", .preset = {"8_1_bu", "8_1_luosidao"}, .hotspot = "house8_luosidao"});
  add({.name = "HammerHidden", .view = "house8_1", .hotspot = "house8_chuizi"});
  add({.name = "HammerTaken", .view = "house8_1", .preset = {"8_1_shiti"}, .hotspot = "house8_chuizi",
       .turnsOn = {"8_1_chuizi"}, .gains = {"Item_808"}, .sounds = {"addItemS"}});
  add({.name = "Cupboard", .view = "house8_1", .hotspot = "house8_zawu", .text = "house8_zawu"});
  add({.name = "ShovelTaken", .view = "house8_2", .hotspot = "house8_chanzi", .turnsOn = {"8_2_chanzi"},
       .gains = {"Item_802"}, .sounds = {"addItemS"}});
  add({.name = "PhotoTaken", .view = "house8_2", .hotspot = "house8_xiangkuang", .turnsOn = {"8_2_zhaopian"},
       .gains = {"Item_806"}, .sounds = {"addItemS"}});
  add({.name = "SawTaken", .view = "house8_2", .hotspot = "house8_juzi", .turnsOn = {"8_2_juzi"}, .gains = {"Item_801"},
       .sounds = {"addItemS"}});
  add({.name = "BoxLocked", .view = "house8_2", .hotspot = "house8_xiangzi", .text = "house8_suotou"});
  // Only 8_2_suotou may change here. If the same tap also turned on 8_2_xiangzi, the check of
  // unlisted switches would fail, so opening the box takes a second tap.
  add({.name = "BoxLockSawn", .view = "house8_2", .held = {"Item_801"}, .select = "Item_801", .hotspot = "house8_xiangzi",
       .turnsOn = {"8_2_suotou"}, .loses = {"Item_801"}});
  add({.name = "BoxOpens", .view = "house8_2", .preset = {"8_2_suotou"}, .hotspot = "house8_xiangzi",
       .turnsOn = {"8_2_xiangzi"}});
  add({.name = "StatueWhole", .view = "house8_3", .hotspot = "house8_shigaoxiang", .text = "house8_shigao"});
  add({.name = "StatueSmashed", .view = "house8_3", .held = {"Item_808"}, .select = "Item_808",
       .hotspot = "house8_shigaoxiang", .turnsOn = {"8_3_shixiang"}, .loses = {"Item_808"}, .text = "house8_qiaosui",
       .sounds = {"qiedangao"}});
  add({.name = "LockWantsTheSnake", .view = "house8_3", .preset = smashed, .hotspot = "house8_shigaoxiang",
       .text = "house8_sheSuo"});
  // The text is checked right after the tap, but the switch and the lost item only once
  // readDialogue has had the dialogue tapped to its end.
  add({.name = "SnakeSealsAtDialogueEnd", .view = "house8_3", .preset = smashed, .held = {"Item_605"},
       .select = "Item_605", .hotspot = "house8_shigaoxiang", .turnsOn = {"8_3_menF"}, .loses = {"Item_605"},
       .text = "h8_fengyin", .readDialogue = true});
  add({.name = "SealOn", .view = "house8_3", .preset = with(smashed, {"8_3_menF"}), .hotspot = "house8_shigaoxiang",
       .text = "house8_sheFu"});
  add({.name = "DoorOpensOnRing", .view = "house8_3", .preset = unsealed, .hotspot = "house8_shigaoxiang",
       .turnsOn = {"8_3_dan"}});
  add({.name = "RingWantsTheSmallRing", .view = "house8_3", .preset = with(unsealed, {"8_3_dan"}),
       .hotspot = "house8_shigaoxiang", .text = "h8_jiezhi"});
  // The checks follow the tap with no ticks between, so 8_3_keduihua, which GrandfatherSpeaks
  // needs, must still be off and is not listed.
  add({.name = "SmallRingSet", .view = "house8_3", .preset = with(unsealed, {"8_3_dan"}), .held = {"Item_307"},
       .select = "Item_307", .hotspot = "house8_shigaoxiang", .turnsOn = {"8_3_jiezhi"}, .loses = {"Item_307"}});
  // There is no readDialogue here, so 8_3_duihuaOver has to be on as soon as the tap is done.
  // SkullTaken presets the same switch for its tap in house8_1.
  add({.name = "GrandfatherSpeaks", .view = "house8_3", .preset = with(unsealed, {"8_3_dan", "8_3_keduihua", "8_3_jiezhi"}),
       .hotspot = "house8_shigaoxiang", .turnsOn = {"8_3_duihuaOver"}, .text = "h8_jiezhi2"});
  add({.name = "GrandfatherSpoke", .view = "house8_3",
       .preset = with(unsealed, {"8_3_dan", "8_3_keduihua", "8_3_jiezhi", "8_3_duihuaOver"}),
       .hotspot = "house8_shigaoxiang", .text = "h8_jiezhi3"});
  add({.name = "RubbleHidden", .view = "house8_3", .hotspot = "house8_suishigao"});
  add({.name = "Rubble", .view = "house8_3", .preset = smashed, .hotspot = "house8_suishigao", .text = "house8_suishigao"});
  add({.name = "DeskLamp", .view = "house8_3", .hotspot = "house8_taideng"});
  add({.name = "DiaryUnreadable", .view = "house8_3", .hotspot = "house8_riji", .text = "house8_riji"});
  add({.name = "PotionOnDiary", .view = "house8_3", .held = {"Item_811"}, .select = "Item_811", .hotspot = "house8_riji",
       .turnsOn = {"8_3_riji"}, .loses = {"Item_811"}});
  add({.name = "GoldenKeyTaken", .view = "house8_3", .hotspot = "house8_jinyaoshi", .turnsOn = {"8_3_jinyaoshi"},
       .gains = {"Item_810"}, .sounds = {"addItemS"}});
  add({.name = "ShelfAfterPotion", .view = "house8_4", .preset = {"8_4_yaoshui"}, .hotspot = "house8_jiu",
       .text = "common_noNecessary"});
  add({.name = "FloorBeforeLights", .view = "house8_4", .hotspot = "house8_diban", .text = "house8_diban"});
  // 8_4_jiubei decides whether the floor opens or only gives a text; once 8_4_jiuUp is on too, a
  // further tap gives a different text and changes nothing.
  add({.name = "FloorOpens", .view = "house8_4", .preset = {"8_4_jiubei"}, .hotspot = "house8_diban",
       .turnsOn = {"8_4_jiuUp"}});
  add({.name = "FloorOpen", .view = "house8_4", .preset = {"8_4_jiubei", "8_4_jiuUp"}, .hotspot = "house8_diban",
       .text = "house8_diban2"});
  add({.name = "PotionTaken", .view = "house8_4", .preset = {"8_4_jiubei", "8_4_jiuUp", "8_4_yaoshuiOver"},
       .hotspot = "house8_taizi", .turnsOn = {"8_4_yaoshui"}, .gains = {"Item_811"}, .sounds = {"addItemS"}});
  add({.name = "PotionGone", .view = "house8_4", .preset = {"8_4_jiubei", "8_4_jiuUp", "8_4_yaoshuiOver", "8_4_yaoshui"},
       .hotspot = "house8_taizi", .text = "house8_yaoshui4"});
  return rows;
}

using Basement = RoomTable;
TEST_P(Basement, Row) { play(GetParam()); }
// Google Test builds the test's name from the row's name, so row names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, Basement, ::testing::ValuesIn(basementRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
