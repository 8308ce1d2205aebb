// Save, continue, same look for the washroom, the daughter's room, the son's room and the
// basement: with every combination of each redraw group's switches (cycled together over the
// saves), every named child of every view and close-up shows the same in the continued play.
// Both plays run long enough for the clips that play to their end to settle.
#include "src/house/House5Base.h"
#include "src/house/House7Base.h"
#include "src/house/House8Base.h"
#include "tests/game/house/SaveLook.h"

namespace housetest {
namespace {

constexpr int SETTLE = 40;

Look lookOf(Game& g) {
  Look look = viewsOf(g, 5, 8);
  describeChildren(*dynamic_cast<House5Base&>(*g.houseObj.at("house_5")).matong, "matong", look);
  describeChildren(*dynamic_cast<House7Base&>(*g.houseObj.at("house_7")).daqiang, "daqiang", look);
  describeChildren(*dynamic_cast<House8Base&>(*g.houseObj.at("house_8")).mamaDiary, "mamaDiary", look);
  describeChildren(*dynamic_cast<House8Base&>(*g.houseObj.at("house_8")).yeyeDiary, "yeyeDiary", look);
  return look;
}

const Groups& groups() {
  static const Groups g = {
      {"5_1_tong"}, {"5_1_shui"}, {"5_1_men", "5_1_menYou"}, {"5_1_choushui", "5_1_luxiangdai"}, {"5_2_cizhuan"},
      {"5_2_pintu1"},
      {"6_1_zhentou"}, {"6_1_shenpan"}, {"6_2_wawa", "6_2_huangdi"}, {"6_2_yan"}, {"6_3_deng"}, {"6_3_dengOpen"},
      {"6_4_kaiqi"}, {"6_4_sishen"},
      {"7_1_qiang", "7_1_guoguan"}, {"7_2_lxdSet"}, {"7_2_yinView", "7_2_yin", "7_2_yinguangShow"}, {"7_2_dianshi"},
      {"7_3_emo"}, {"7_3_wugong"}, {"7_4_deng"}, {"7_5_taluoShow"}, {"7_5_ssSet"}, {"7_5_spSet"}, {"7_5_hdSet"},
      {"7_5_emSet"}, {"7_5_taluoOver", "7_5_she"},
      {"8_1_shiti", "8_1_chuizi"}, {"8_1_tou"}, {"8_1_bu"}, {"8_1_luosidao"}, {"8_1_anmen"}, {"8_2_juzi"},
      {"8_2_chanzi"}, {"8_2_suotou"}, {"8_2_xiangzi"}, {"8_2_zhaopian"}, {"8_3_shixiang", "8_3_dan", "8_3_menF", "8_3_menK"},
      {"8_3_riji"}, {"8_3_jinyaoshi"}, {"8_4_jiubei", "8_4_jiuUp"}, {"8_4_yaoshuiOver", "8_4_yaoshui"}};
  return g;
}

using SaveLookLate = SaveLookFixture;

TEST_F(SaveLookLate, EveryGroupCombinationLooksTheSameAfterContinue) {
  for (int t = 0; t < 16; ++t) expectSameLookAfterContinue(t, groups(), lookOf, SETTLE, SETTLE);
}

}  // namespace
}  // namespace housetest
