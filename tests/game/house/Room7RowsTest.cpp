// The son's room's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Builds the table of taps for room 7 in the same shape: a preset state, a tap on one hotspot, and
// the expected result. Several hotspots change their answer as switches come on, so they appear in
// a run of rows, one per stage. Some presets, such as 7_1_qiang and 4_1_menK, stand for progress
// made in other rooms, which lets this room be tested without playing those first. The
// parameterised test at the end plays each Case as a test of its own.
std::vector<Case> sonRows() {
  std::vector<Case> rows;
  auto add = [&](Case c) {
    c.room = 7;
    rows.push_back(std::move(c));
  };
  // Without 7_1_qiang, which the explosion in the daughter's room sets, the tap names no result.
  // Once it is on, the first tap gives the talk and the puzzle, and 7_1_qiangTalk then leaves just
  // the puzzle.
  add({.name = "WallWhole", .view = "house7_1", .hotspot = "house7_youxi"});
  add({.name = "WallCrackedFirstTap", .view = "house7_1", .preset = {"7_1_qiang"}, .hotspot = "house7_youxi",
       .turnsOn = {"7_1_qiangTalk"}, .text = "h7_huarong", .miniGame = "huarong"});
  add({.name = "WallCrackedLater", .view = "house7_1", .preset = {"7_1_qiang", "7_1_qiangTalk"},
       .hotspot = "house7_youxi", .miniGame = "huarong"});
  add({.name = "Bed", .view = "house7_1", .hotspot = "house7_chuang", .text = "house7_chuang"});
  add({.name = "DoorSealed", .view = "house7_1", .hotspot = "house7_men", .text = "house7_men"});
  add({.name = "DoorOpen", .view = "house7_1", .preset = {"4_1_menK"}, .hotspot = "house7_men", .sounds = {"kaimen"},
       .room_after = "house_4", .view_after = "house4_3"});
  add({.name = "Tv", .view = "house7_2", .hotspot = "house7_dianshi", .text = "house7_dianshi"});
  // The switch is a hotspot apart from the TV itself, which merely gives a caption. It toggles
  // 7_2_dianshi, one of the two conditions for the video.
  add({.name = "TvOn", .view = "house7_2", .hotspot = "house7_dianshiKG", .turnsOn = {"7_2_dianshi"}, .sounds = {"kaiguan"}});
  add({.name = "TvOff", .view = "house7_2", .preset = {"7_2_dianshi"}, .hotspot = "house7_dianshiKG",
       .turnsOff = {"7_2_dianshi"}, .sounds = {"kaiguan"}});
  add({.name = "RecorderEmpty", .view = "house7_2", .hotspot = "house7_luxiangji", .text = "house7_luxiangji"});
  // The recorder is tested in four stages: empty, tape going in, tape in with the TV off, and tape
  // in with the TV on. Only the last starts the video, and this row covers the caption alone; the
  // playing itself takes hundreds of ticks and has its own test.
  add({.name = "TapeGoesIn", .view = "house7_2", .held = {"Item_503"}, .select = "Item_503", .hotspot = "house7_luxiangji",
       .turnsOn = {"7_2_lxdSet"}, .loses = {"Item_503"}, .text = "h7_luxiagdai"});
  add({.name = "TapeInTvOff", .view = "house7_2", .preset = {"7_2_lxdSet"}, .hotspot = "house7_luxiangji",
       .text = "house7_luxiangji2"});
  add({.name = "VideoStarts", .view = "house7_2", .preset = {"7_2_lxdSet", "7_2_dianshi"}, .hotspot = "house7_luxiangji",
       .text = "house7_luxiangji3"});
  // The key can be taken only when 7_2_yinView is on, so a tap on its place before that gives
  // nothing.
  add({.name = "KeyNotSeen", .view = "house7_2", .hotspot = "house7_yin"});
  add({.name = "SilverKeyTaken", .view = "house7_2", .preset = {"7_2_yinView"}, .hotspot = "house7_yin",
       .turnsOn = {"7_2_yin"}, .gains = {"Item_702"}, .sounds = {"addItemS"}});
  add({.name = "DevilTaken", .view = "house7_3", .hotspot = "house7_emo", .turnsOn = {"7_3_emo"}, .gains = {"Item_604"},
       .sounds = {"addItemS"}});
  add({.name = "DevilGone", .view = "house7_3", .preset = {"7_3_emo"}, .hotspot = "house7_emo"});
  add({.name = "CentipedeTaken", .view = "house7_3", .hotspot = "house7_wugong", .turnsOn = {"7_3_wugong"},
       .gains = {"Item_703"}, .sounds = {"addItemS"}});
  add({.name = "Drawer", .view = "house7_3", .hotspot = "house7_chouti", .text = "house7_chouti"});
  add({.name = "Books", .view = "house7_3", .hotspot = "house7_shu", .text = "house7_shu"});
  add({.name = "LampCapTaken", .view = "house7_4", .hotspot = "house7_deng", .turnsOn = {"7_4_deng"}, .gains = {"Item_701"},
       .sounds = {"addItemS"}});
  // Once the cap is taken, the same hotspot falls back to the toy caption that house7_wanju also
  // gives.
  add({.name = "ToyBoxEmpty", .view = "house7_4", .preset = {"7_4_deng"}, .hotspot = "house7_deng", .text = "house7_wanju"});
  add({.name = "WindowBack", .view = "house7_4", .hotspot = "house7_chuanghu", .room_after = "house_6",
       .view_after = "house6_1"});
  // The caption id begins with house6 because both sides of the window share one refusal text.
  add({.name = "WindowRefuses", .view = "house7_4", .preset = {"4_1_menK"}, .hotspot = "house7_chuanghu",
       .text = "house6_chuanghu2"});
  add({.name = "Clock", .view = "house7_4", .hotspot = "house7_naozhong", .text = "house7_naozhong"});
  add({.name = "Toys", .view = "house7_4", .hotspot = "house7_wanju", .text = "house7_wanju"});
  add({.name = "Plane", .view = "house7_4", .hotspot = "house7_feiji", .text = "house7_feiji"});
  // The chosen card is not listed as lost: until 7_5_taluoShow is on, the box answers with a talk
  // instead of accepting it.
  add({.name = "BoxBeforeTrueSight", .view = "house7_5", .held = {"Item_601"}, .select = "Item_601",
       .hotspot = "house7_taluo", .text = "h7_taluoxiang"});
  add({.name = "BoxRevealedNoCard", .view = "house7_5", .preset = {"7_5_taluoShow"}, .hotspot = "house7_taluo"});
  // Each entry holds the card's item id, the switch that records its place, and the caption shown
  // when it is laid.
  const char* cards[][3] = {{"Item_601", "7_5_ssSet", "house7_taluo1"}, {"Item_602", "7_5_spSet", "house7_taluo2"},
                            {"Item_603", "7_5_hdSet", "house7_taluo3"}, {"Item_604", "7_5_emSet", "house7_taluo4"}};
  // Each card is laid with no other in place, so any of the four may come first. The item id keeps
  // the names distinct, as in CardPlaced_Item_601.
  for (const auto& c : cards)
    add({.name = std::string("CardPlaced_") + c[0], .view = "house7_5", .preset = {"7_5_taluoShow"}, .held = {c[0]},
         .select = c[0], .hotspot = "house7_taluo", .turnsOn = {c[1]}, .loses = {c[0]}, .text = c[2]});
  // Three cards are already in, so laying Item_604 sets its own 7_5_emSet and, with all four on,
  // 7_5_taluoOver in the same tap. The single-card row for Item_604 expects just the first of
  // these.
  add({.name = "FourthCardOpensBox", .view = "house7_5", .preset = {"7_5_taluoShow", "7_5_ssSet", "7_5_spSet", "7_5_hdSet"},
       .held = {"Item_604"}, .select = "Item_604", .hotspot = "house7_taluo", .turnsOn = {"7_5_emSet", "7_5_taluoOver"},
       .loses = {"Item_604"}, .text = "house7_taluo4"});
  // Presets 7_5_taluoOver without the four card switches: the opened box goes by that switch
  // alone. 7_5_she then keeps Item_605 from being given twice.
  add({.name = "SnakeTaken", .view = "house7_5", .preset = {"7_5_taluoOver"}, .hotspot = "house7_taluo",
       .turnsOn = {"7_5_she"}, .gains = {"Item_605"}, .sounds = {"addItemS"}});
  add({.name = "BoxEmpty", .view = "house7_5", .preset = {"7_5_taluoOver", "7_5_she"}, .hotspot = "house7_taluo",
       .text = "house7_taluoOver"});
  return rows;
}

using SonsRoom = RoomTable;
TEST_P(SonsRoom, Row) { play(GetParam()); }
// Names follow the rows here too, so a new row needs a name not yet used in this table.
INSTANTIATE_TEST_SUITE_P(Rows, SonsRoom, ::testing::ValuesIn(sonRows()), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
