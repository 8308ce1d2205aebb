// The daughter's room's hotspot rows: state before, tap, what follows.
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Builds the table of taps for room 6, one Case per tap: the switches set beforehand, the item
// held and chosen, the hotspot, then the switches, items, caption, sounds or room expected
// afterwards. Each row starts from its own preset, so a chain such as lift, take, lower is split
// into separate rows that do not depend on each other's order. The table is handed to the
// parameterised test at the end, which plays one Case per test. Fields are named initialisers, so
// they must keep the order in which Case declares them.
std::vector<Case> daughterRows() {
  std::vector<Case> rows;
  // Takes the Case by value so the room number can be filled in here once; rows therefore leave it
  // out.
  auto add = [&](Case c) {
    c.room = 6;
    rows.push_back(std::move(c));
  };
  // The three switches the mechanism needs together: the doll's eyes lit, the lamp cap fitted and
  // the lamp on.
  const std::vector<std::string> armed = {"6_2_yan", "6_3_deng", "6_3_dengOpen"};
  // One hotspot, four outcomes, chosen by two switches: 6_1_zhentou says the pillow is up,
  // 6_1_shenpan that the card is gone. With 0 and 0 a tap lifts, with 1 and 0 it takes the card,
  // with 1 and 1 it lowers, and with 0 and 1 it lifts again without a second card.
  add({.name = "PillowLifts", .view = "house6_1", .hotspot = "house6_zhentou", .turnsOn = {"6_1_zhentou"}});
  add({.name = "JusticeTaken", .view = "house6_1", .preset = {"6_1_zhentou"}, .hotspot = "house6_zhentou",
       .turnsOn = {"6_1_shenpan"}, .gains = {"Item_602"}, .sounds = {"addItemS"}});
  add({.name = "PillowDown", .view = "house6_1", .preset = {"6_1_zhentou", "6_1_shenpan"}, .hotspot = "house6_zhentou",
       .turnsOff = {"6_1_zhentou"}});
  add({.name = "PillowUpAgain", .view = "house6_1", .preset = {"6_1_shenpan"}, .hotspot = "house6_zhentou",
       .turnsOn = {"6_1_zhentou"}});
  add({.name = "Rabbit", .view = "house6_1", .hotspot = "house6_tuzi", .text = "house6_tuzi"});
  add({.name = "Bed", .view = "house6_1", .hotspot = "house6_chuang", .text = "house6_chuang"});
  // 4_1_menK closes this way out: the tap gives a caption and no room change. The same switch
  // makes the son's window refuse and his door open.
  add({.name = "WindowAfterCentipedeDoor", .view = "house6_1", .preset = {"4_1_menK"}, .hotspot = "house6_chuanghu",
       .text = "house6_chuanghu2"});
  // The dialogue has to be read to its end, because the switch and the move to room 7 come only
  // after its last line.
  add({.name = "WindowFirstClimb", .view = "house6_1", .hotspot = "house6_chuanghu", .turnsOn = {"6_1_chuanghuT"},
       .text = "h6_chuanghu", .readDialogue = true, .room_after = "house_7", .view_after = "house7_2"});
  add({.name = "WindowLaterClimb", .view = "house6_1", .preset = {"6_1_chuanghuT"}, .hotspot = "house6_chuanghu",
       .room_after = "house_7", .view_after = "house7_2"});
  add({.name = "DoorToCorridorAtOnce", .view = "house6_1", .hotspot = "house6_men", .sounds = {"kaimen"},
       .room_after = "house_4", .view_after = "house4_3"});
  // The first tap opens both the talk and the game. 6_2_wawaT records only that the talk was
  // given; the finished doll is the separate switch 6_2_wawa.
  add({.name = "DollFirstTap", .view = "house6_2", .hotspot = "house6_wawa", .turnsOn = {"6_2_wawaT"},
       .text = "h6_wawa", .miniGame = "wawa"});
  add({.name = "DollAgain", .view = "house6_2", .preset = {"6_2_wawaT"}, .hotspot = "house6_wawa",
       .miniGame = "wawa"});
  // The finished doll answers through another hotspot, house6_wawaOk, so these rows preset
  // 6_2_wawa.
  add({.name = "EmperorTaken", .view = "house6_2", .preset = {"6_2_wawa"}, .hotspot = "house6_wawaOk",
       .turnsOn = {"6_2_huangdi"}, .gains = {"Item_603"}, .sounds = {"addItemS"}});
  add({.name = "PocketEmpty", .view = "house6_2", .preset = {"6_2_wawa", "6_2_huangdi"}, .hotspot = "house6_wawaOk",
       .text = "common_none"});
  add({.name = "EyesLit", .view = "house6_2", .preset = {"6_2_wawa"}, .hotspot = "house6_yanjing", .turnsOn = {"6_2_yan"},
       .text = "house6_kaiyan", .sounds = {"kaiguan"}});
  add({.name = "EyesOff", .view = "house6_2", .preset = {"6_2_wawa", "6_2_yan"}, .hotspot = "house6_yanjing",
       .turnsOff = {"6_2_yan"}, .text = "house6_guanyan", .sounds = {"kaiguan"}});
  add({.name = "Bear", .view = "house6_2", .hotspot = "house6_xiaoxiong", .text = "house6_xiaoxiong"});
  add({.name = "RabbitDoll", .view = "house6_2", .hotspot = "house6_tuzid", .text = "house6_tuzid"});
  add({.name = "LampStandSilent", .view = "house6_3", .hotspot = "house6_dengjia"});
  add({.name = "LampWithoutCap", .view = "house6_3", .hotspot = "house6_deng"});
  // The cap is Item_701, picked up in the son's room. Fitting it uses it up and leaves the lamp
  // off: 6_3_dengOpen takes a further tap.
  add({.name = "LampCapFitted", .view = "house6_3", .held = {"Item_701"}, .select = "Item_701", .hotspot = "house6_deng",
       .turnsOn = {"6_3_deng"}, .loses = {"Item_701"}, .sounds = {"kaisuo"}});
  add({.name = "LampOn", .view = "house6_3", .preset = {"6_3_deng"}, .hotspot = "house6_deng", .turnsOn = {"6_3_dengOpen"},
       .text = "house6_kaideng", .sounds = {"kaiguan"}});
  add({.name = "LampOff", .view = "house6_3", .preset = {"6_3_deng", "6_3_dengOpen"}, .hotspot = "house6_deng",
       .turnsOff = {"6_3_dengOpen"}, .text = "house6_guandeng", .sounds = {"kaiguan"}});
  add({.name = "Wardrobe", .view = "house6_3", .hotspot = "house6_guizi", .text = "house6_guizi"});
  add({.name = "Sticker", .view = "house6_3", .hotspot = "house6_tiezhi", .text = "house6_tiezhi"});
  // The two silent rows each lack part of the armed set: here the lamp is missing, in the next row
  // the eyes are. Neither half is enough alone.
  add({.name = "BoardSilent", .view = "house6_4", .preset = {"6_2_yan"}, .hotspot = "house6_jing"});
  add({.name = "MechanismSilent", .view = "house6_4", .preset = {"6_3_deng", "6_3_dengOpen"}, .hotspot = "house6_jiguan"});
  add({.name = "BoardArmed", .view = "house6_4", .preset = armed, .hotspot = "house6_jing", .text = "h6_jiguan3"});
  // The explosion follows the last line of the talk, so the row reads it through. It also sets
  // 7_1_qiang, a switch of room 7, which the son's cracked wall depends on.
  add({.name = "MechanismGoesOff", .view = "house6_4", .preset = armed, .hotspot = "house6_jiguan",
       .turnsOn = {"6_4_kaiqi", "7_1_qiang"}, .text = "h6_jiguan", .sounds = {"baozha"}, .readDialogue = true});
  // Only 6_4_kaiqi is preset, with eyes and lamp off, so the answer after the explosion must not
  // depend on the armed switches still being on.
  add({.name = "BoardAfterExplosion", .view = "house6_4", .preset = {"6_4_kaiqi"}, .hotspot = "house6_jing",
       .text = "h6_jiguan2"});
  add({.name = "MechanismAfterExplosion", .view = "house6_4", .preset = {"6_4_kaiqi"}, .hotspot = "house6_jiguan",
       .text = "h6_jiguan2"});
  add({.name = "DeathTaken", .view = "house6_4", .hotspot = "house6_sishen", .turnsOn = {"6_4_sishen"},
       .gains = {"Item_601"}, .sounds = {"addItemS"}});
  add({.name = "DeathGone", .view = "house6_4", .preset = {"6_4_sishen"}, .hotspot = "house6_sishen"});
  return rows;
}

using DaughtersRoom = RoomTable;
TEST_P(DaughtersRoom, Row) { play(GetParam()); }
// The row's name becomes the test's name, so it must be unique in this table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, DaughtersRoom, ::testing::ValuesIn(daughterRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
