// The study's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Builds the study's cases, marks each as room 3 and hands them to play through a parameterised
// suite. Much of the table hangs on one flag, 3_3_gangqinOver: the gramophone opens and Item_402
// can be taken once it is on. Spots inside a close-up are reached by first tapping the thing that
// opens it, so those rows carry both the flags and the earlier tap that the close-up needs. Shared
// presets are kept in constants and extended row by row with a small helper.
std::vector<Case> studyRows() {
  std::vector<Case> rows;
  auto add = [&](Case c) {
    c.room = 3;
    rows.push_back(std::move(c));
  };
  const std::vector<std::string> done = {"3_3_gangqinOver"};
  // The first list is taken by value, so the shared constants stay as they are: adding 3_1_tong to
  // done yields 3_3_gangqinOver followed by 3_1_tong, and done keeps its one entry.
  auto with = [](std::vector<std::string> a, std::vector<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  add({.name = "PowerOn", .view = "house3_1", .hotspot = "house3_dianxian", .turnsOn = {"3_1_dianxian"},
       .text = "house3_dianyuan1", .sounds = {"xiaosheng"}});
  // The switch works both ways, with the same sound but a different text for each direction.
  add({.name = "PowerOff", .view = "house3_1", .preset = {"3_1_dianxian"}, .hotspot = "house3_dianxian",
       .turnsOff = {"3_1_dianxian"}, .text = "house3_dianyuan2", .sounds = {"xiaosheng"}});
  add({.name = "GramophoneShut", .view = "house3_1", .hotspot = "house3_liushengji", .text = "house3_lsj"});
  add({.name = "GramophoneOpen", .view = "house3_1", .preset = done, .hotspot = "house3_liushengji",
       .closeUp = "house3_1_M_lsj"});
  add({.name = "PieceBBeforeTune", .view = "house3_1", .hotspot = "house3_pintu2"});
  add({.name = "PieceBTaken", .view = "house3_1", .preset = done, .hotspot = "house3_pintu2", .turnsOn = {"3_3_pintu2"},
       .gains = {"Item_402"}, .sounds = {"addItemS"}});
  // the gramophone's doors, in its close-up
  const std::vector<std::string> openLsj = {"house3_liushengji"};
  add({.name = "CopperNoKey", .view = "house3_1", .preset = done, .tapsBefore = openLsj, .hotspot = "house3_tong",
       .text = "house2_xiaomen"});
  // Unlocking and taking are separate taps. Item_309 is spent to turn on 3_1_tong, the next tap
  // gives Item_306 and turns on 3_1_you, and with both on only a text is left.
  add({.name = "CopperOpened", .view = "house3_1", .preset = done, .held = {"Item_309"}, .select = "Item_309",
       .tapsBefore = openLsj, .hotspot = "house3_tong", .turnsOn = {"3_1_tong"}, .loses = {"Item_309"}});
  add({.name = "OilTaken", .view = "house3_1", .preset = with(done, {"3_1_tong"}), .tapsBefore = openLsj,
       .hotspot = "house3_tong", .turnsOn = {"3_1_you"}, .gains = {"Item_306"}, .sounds = {"addItemS"}});
  add({.name = "CopperEmpty", .view = "house3_1", .preset = with(done, {"3_1_tong", "3_1_you"}), .tapsBefore = openLsj,
       .hotspot = "house3_tong", .text = "common_noNecessary"});
  add({.name = "SilverOpened", .view = "house3_1", .preset = done, .held = {"Item_702"}, .select = "Item_702",
       .tapsBefore = openLsj, .hotspot = "house3_yin", .turnsOn = {"3_1_yin"}, .loses = {"Item_702"}});
  // Unlike the oil and the ring, the amulet isn't gained as an item: the row expects a flag, a
  // text and a sound.
  add({.name = "PassageAmuletTaken", .view = "house3_1", .preset = with(done, {"3_1_yin"}), .tapsBefore = openLsj,
       .hotspot = "house3_yin", .turnsOn = {"3_1_poqiang"}, .text = "h3_poqiang", .sounds = {"jiguang"}});
  add({.name = "SilverEmpty", .view = "house3_1", .preset = with(done, {"3_1_yin", "3_1_poqiang"}), .tapsBefore = openLsj,
       .hotspot = "house3_yin", .text = "common_noNecessary"});
  add({.name = "GoldOpened", .view = "house3_1", .preset = done, .held = {"Item_810"}, .select = "Item_810",
       .tapsBefore = openLsj, .hotspot = "house3_jin", .turnsOn = {"3_1_jin"}, .loses = {"Item_810"}});
  add({.name = "RingTaken", .view = "house3_1", .preset = with(done, {"3_1_jin"}), .tapsBefore = openLsj,
       .hotspot = "house3_jin", .turnsOn = {"3_1_zhihuan"}, .gains = {"Item_307"}, .sounds = {"addItemS"}});
  add({.name = "GoldNoKey", .view = "house3_1", .preset = done, .tapsBefore = openLsj, .hotspot = "house3_jin",
       .text = "house2_xiaomen"});
  add({.name = "MatchesTaken", .view = "house3_2", .hotspot = "house3_huochai", .turnsOn = {"3_2_huochai"},
       .gains = {"Item_308"}, .sounds = {"addItemS"}});
  add({.name = "MatchesGone", .view = "house3_2", .preset = {"3_2_huochai"}, .hotspot = "house3_huochai"});
  add({.name = "BookcaseBeforeWriting", .view = "house3_2", .hotspot = "house3_shugui", .text = "house3_shugui"});
  // 2_4_wenzi is turned on by reading the writing in the hall. The first tap shows h3_book along
  // with the close-up; once 3_2_shuTalk is on, the text is left out.
  add({.name = "BookcaseFirstTime", .view = "house3_2", .preset = {"2_4_wenzi"}, .hotspot = "house3_shugui",
       .turnsOn = {"3_2_shuTalk"}, .text = "h3_book", .closeUp = "house3_2_book"});
  add({.name = "BookcaseAgain", .view = "house3_2", .preset = {"2_4_wenzi", "3_2_shuTalk"}, .hotspot = "house3_shugui",
       .closeUp = "house3_2_book"});
  const std::vector<std::string> openBook = {"house3_shugui"};
  // 3_2_shuTalk is included so that the preparing tap on the bookcase opens the close-up without
  // h3_book coming up as well.
  const std::vector<std::string> wenzi = {"2_4_wenzi", "3_2_shuTalk"};
  add({.name = "BookOpens", .view = "house3_2", .preset = wenzi, .tapsBefore = openBook, .hotspot = "house3_kaishu",
       .turnsOn = {"3_2_shuOpen"}});
  add({.name = "BookShuts", .view = "house3_2", .preset = with(wenzi, {"3_2_shuOpen"}), .tapsBefore = openBook,
       .hotspot = "house3_heshu", .turnsOff = {"3_2_shuOpen"}});
  add({.name = "TrueSightTaken", .view = "house3_2", .preset = with(wenzi, {"3_2_shuOpen"}), .tapsBefore = openBook,
       .hotspot = "house3_hufu", .turnsOn = {"3_2_kejian"}, .text = "h4_kejian", .sounds = {"jiguang"}});
  // This key opens the copper door of the gramophone, where CopperOpened spends it.
  add({.name = "CopperKeyTaken", .view = "house3_2", .preset = with(wenzi, {"3_2_shuOpen"}), .tapsBefore = openBook,
       .hotspot = "house3_tongyaoshi", .turnsOn = {"3_2_tongyaoshi"}, .gains = {"Item_309"}, .sounds = {"addItemS"}});
  add({.name = "PianoDone", .view = "house3_3", .preset = done, .hotspot = "house3_gangqin", .text = "common_noNecessary"});
  // h3_gangqin2 has a follow-up at its end, but readDialogue is unset, so the row stops at what
  // the tap brings.
  add({.name = "PianoUnlocked", .view = "house3_3", .preset = {"3_3_yAllSet"}, .hotspot = "house3_gangqin",
       .turnsOn = {"3_3_gangqin"}, .text = "h3_gangqin2"});
  // Each score is placed with no other score set, so 3_3_yAllSet is not expected; n = 2 gives
  // ScorePlaced2, which spends Item_302 and turns on 3_3_y2Set.
  for (int n = 1; n <= 4; ++n) {
    const std::string item = "Item_30" + std::to_string(n);
    add({.name = "ScorePlaced" + std::to_string(n), .view = "house3_3", .held = {item}, .select = item,
         .hotspot = "house3_gangqin", .turnsOn = {"3_3_y" + std::to_string(n) + "Set"}, .loses = {item}, .sounds = {"zhi"}});
  }
  // Three scores are already set, so placing Item_304 completes the four and turns on 3_3_yAllSet
  // as well, the flag PianoUnlocked starts from.
  add({.name = "FourthScore", .view = "house3_3", .preset = {"3_3_y1Set", "3_3_y2Set", "3_3_y3Set"}, .held = {"Item_304"},
       .select = "Item_304", .hotspot = "house3_gangqin", .turnsOn = {"3_3_y4Set", "3_3_yAllSet"}, .loses = {"Item_304"},
       .sounds = {"zhi"}});
  add({.name = "PianoFirstLook", .view = "house3_3", .hotspot = "house3_gangqin", .turnsOn = {"3_3_gqT"},
       .text = "h3_gangqin1"});
  add({.name = "PianoLookAgain", .view = "house3_3", .preset = {"3_3_gqT"}, .hotspot = "house3_gangqin", .text = "house3_gq"});
  // The dialogue is read to its end because h3_start has a follow-up there; without readDialogue
  // the row could miss part of these results.
  add({.name = "ScoreCBringsDaughter", .view = "house3_4", .hotspot = "house3_yuepu3", .turnsOn = {"3_4_yuepuC", "3_4_addNver"},
       .gains = {"Item_303"}, .text = "h3_start", .sounds = {"addItemS"}, .readDialogue = true});
  add({.name = "ScoreCGone", .view = "house3_4", .preset = {"3_4_yuepuC", "3_4_addNver"}, .hotspot = "house3_yuepu3"});
  add({.name = "BackToHall", .view = "house3_1", .hotspot = "house3_quketing", .sounds = {"kaimen"}, .room_after = "house_2",
       .view_after = "house2_1"});
  for (const char* key : {"house3_hua", "house3_zhuoshu", "house3_zhuodeng", "house3_zhuogui", "house3_moshui"}) {
    const std::string k = key;
    // house3_hua is the only key tapped in house3_1; the other four are in house3_4. Cutting seven
    // characters turns it into Caption_hua.
    add({.name = "Caption_" + k.substr(7), .view = k == "house3_hua" ? "house3_1" : "house3_4", .hotspot = k, .text = k});
  }
  return rows;
}

using Study = RoomTable;
TEST_P(Study, Row) { play(GetParam()); }
// Names made in the loops have to differ from the handwritten ones too, as googletest allows no
// duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(Rows, Study, ::testing::ValuesIn(studyRows()), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
