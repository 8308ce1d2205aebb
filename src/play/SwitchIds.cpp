/*
 * The list of switch ids that gives a play its load order. It is built on the first call and then
 * handed out by const reference, so callers share one copy and cannot change it. The ids are plain
 * strings that SwitchTable matches exactly; one spelled differently elsewhere reads false there
 * instead of raising an error.
 */
#include "src/play/SwitchIds.h"

const std::vector<std::string>& switchIds() {
  // Order matters as much as content. SwitchTable keeps ids in the order they were first stored,
  // so a table filled by walking this list also saves in this order. While "1_3_hezi" is being
  // loaded, for example, "1_3_pingzi" already has its value, but "1_3_menK" still reads false.
  // Moving an id changes what a room sees during its redraw. The leading number is the room, and
  // ids of one room stay together.
  static const std::vector<std::string> ids = {
      // bedroom
      "1_1_ditan", "1_1_yaoshi", "1_1_shikuaiShow", "1_1_shikuai", "1_1_xiangziOpen", "1_1_jiefeng",
      "1_2_yuepuBShow", "1_2_yuepuB", "1_2_tiepian", "1_2_choutiK", "1_2_choutiOpen", "1_2_chouti",
      "1_3_pingzi", "1_3_hezishi", "1_3_gaizi", "1_3_hezi", "1_3_menF", "1_3_menK", "1_3_YD_fengyin",
      "1_3_duihuaOver",
      "1_4_guandao", "1_4_dixiashi",
      // hall
      "2_1_tuzhiA", "2_1_tuzhiB", "2_1_yuepuAShow", "2_1_yuepuA", "2_1_guimen", "2_1_dangaoView",
      "2_1_dangaoQie", "2_1_yuepuD", "2_1_dao",
      "2_2_chuizi", "2_2_shanglou",
      "2_3_fengling", "2_3_tuzhiD", "2_3_menF", "2_3_menK", "2_3_duihuaOver",
      "2_4_zhutai", "2_4_wenzi", "2_4_menF", "2_4_menK",
      // study
      "3_1_dianxian", "3_1_jin", "3_1_yin", "3_1_tong", "3_1_you", "3_1_poqiang", "3_1_zhihuan",
      "3_2_shuTalk", "3_2_kejian", "3_2_tongyaoshi", "3_2_shuOpen", "3_2_huochai",
      "3_3_gqT", "3_3_gangqin", "3_3_gangqinOver", "3_3_pintu2", "3_3_y1Set", "3_3_y2Set", "3_3_y3Set",
      "3_3_y4Set", "3_3_yAllSet",
      "3_4_yuepuC", "3_4_addNver",
      // upstairs corridor
      "4_1_menF", "4_1_menK", "4_1_menTalkOver",
      "4_2_menF", "4_2_menK", "4_2_menTalkOver", "4_2_ptP1", "4_2_ptP2", "4_2_ptP3",
      "4_3_qiuStart", "4_3_qiuOver", "4_3_huaping", "4_3_pintu3", "4_3_qingwa",
      "4_4_tuzhiC",
      // washroom
      "5_1_tong", "5_1_shui", "5_1_men", "5_1_menYou", "5_1_choushui", "5_1_luxiangdai",
      "5_2_cizhuan", "5_2_pintu1",
      // daughter's room
      "6_1_zhentou", "6_1_shenpan", "6_1_chuanghuT",
      "6_2_wawaT", "6_2_wawa", "6_2_huangdiShow", "6_2_huangdi", "6_2_yan",
      "6_3_deng", "6_3_dengOpen",
      "6_4_kaiqi", "6_4_sishen",
      // son's room
      "7_1_qiang", "7_1_qiangTalk", "7_1_guoguan", "7_1_xiangzi",
      "7_2_yinguangShow", "7_2_yinView", "7_2_yin", "7_2_lxdSet", "7_2_dianshi",
      "7_3_emo", "7_3_wugong", "7_3_chouti",
      "7_4_deng",
      "7_5_she", "7_5_taluoShow", "7_5_ssSet", "7_5_spSet", "7_5_hdSet", "7_5_emSet", "7_5_taluoOver",
      // basement
      "8_1_shiti", "8_1_tou", "8_1_chuizi", "8_1_bu", "8_1_luosidao", "8_1_anmen",
      "8_2_juzi", "8_2_chanzi", "8_2_suotou", "8_2_xiangzi", "8_2_zhaopian",
      "8_3_shixiang", "8_3_keduihua", "8_3_duihuaOver", "8_3_menF", "8_3_menK", "8_3_dan", "8_3_jiezhi",
      "8_3_riji", "8_3_rijiDuihua", "8_3_jinyaoshi",
      "8_4_jiu", "8_4_jiubei", "8_4_jiuUp", "8_4_yaoshuiOver", "8_4_yaoshui",
  };
  return ids;
}
