// Save, continue, same look: with every combination of each redraw group's switches set (the
// groups cycled together over eight saves), the rooms' clips of the continued play show what
// the live play showed (visibility and frame of every named child of every view and close-up).
#include "src/house/House1Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "tests/game/house/SaveLook.h"

namespace housetest {
namespace {

Look lookOf(Game& g) {
  Look look = viewsOf(g, 1, 4);
  describeChildren(*dynamic_cast<House1Base&>(*g.houseObj.at("house_1")).xiangzi_b, "xiangzi", look);
  describeChildren(*dynamic_cast<House3Base&>(*g.houseObj.at("house_3")).liushengji, "lsj", look);
  describeChildren(*dynamic_cast<House3Base&>(*g.houseObj.at("house_3")).book, "book", look);
  describeChildren(*dynamic_cast<House4Base&>(*g.houseObj.at("house_4")).pingzi, "pingzi", look);
  return look;
}

// The redraw groups of rooms 1 to 4, with the switches their redraws read.
const Groups& groups() {
  static const Groups g = {
      {"1_1_ditan", "1_1_yaoshi"}, {"1_1_shikuaiShow", "1_1_shikuai"}, {"1_1_jiefeng", "1_3_menF", "1_3_menK"},
      {"1_2_yuepuBShow", "1_2_yuepuB"}, {"1_2_tiepian"}, {"1_2_choutiOpen", "1_2_chouti"}, {"1_3_pingzi"},
      {"1_3_hezishi"}, {"1_3_gaizi", "1_3_hezi"}, {"1_4_guandao"}, {"1_4_dixiashi"},
      {"2_1_tuzhiA"}, {"2_1_tuzhiB"}, {"2_1_yuepuAShow", "2_1_yuepuA"}, {"2_1_guimen"},
      {"2_1_dangaoView", "2_1_dangaoQie", "2_1_yuepuD"}, {"2_1_dao"}, {"2_2_chuizi"}, {"2_3_fengling"}, {"2_3_tuzhiD"},
      {"2_3_menF", "2_3_menK"}, {"2_3_duihuaOver"}, {"2_4_zhutai"},
      {"3_1_dianxian"}, {"3_1_jin", "3_1_zhihuan"}, {"3_1_yin", "3_1_poqiang"}, {"3_1_tong", "3_1_you"},
      {"3_2_shuOpen", "3_2_kejian", "3_2_tongyaoshi"}, {"3_2_huochai"}, {"3_3_gangqinOver", "3_3_pintu2"},
      {"3_3_y1Set"}, {"3_3_y2Set"}, {"3_3_y3Set"}, {"3_3_y4Set"}, {"3_4_yuepuC"},
      {"4_1_menF", "4_1_menK"}, {"4_2_menF", "4_2_menK"}, {"4_2_ptP1"}, {"4_2_ptP2"}, {"4_2_ptP3"},
      {"4_3_qiuStart", "4_3_qiuOver", "4_3_qingwa"}, {"4_3_huaping", "4_3_pintu3"}, {"4_4_tuzhiC"}};
  return g;
}

class SaveLook : public SaveLookFixture, public ::testing::WithParamInterface<int> {};

// Eight combinations give every group of rooms 1 to 4 all of its states.
TEST_P(SaveLook, EveryGroupCombinationLooksTheSameAfterContinue) {
  expectSameLookAfterContinue(GetParam(), groups(), lookOf, 2, 24);
}

INSTANTIATE_TEST_SUITE_P(Combinations, SaveLook, ::testing::Range(0, 8));

}  // namespace
}  // namespace housetest
