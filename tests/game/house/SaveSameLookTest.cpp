// Save, continue, same look: with every combination of each redraw group's switches set (the
// groups cycled together over eight saves), the rooms' clips of the continued play show what
// the live play showed (visibility and frame of every named child of every view and close-up).
#include <functional>
#include <map>

#include "runtime/display/MovieClip.h"
#include "src/OstrelSave.h"
#include "src/Quenfold.h"
#include "src/house/House1Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

using Look = std::map<std::string, std::string>;

void describe(const rt::DisplayObject& node, const std::string& path, Look& out) {
  const auto* c = node.asContainer();
  if (!c) return;
  for (int i = 0; i < c->numChildren(); ++i) {
    const auto& child = *c->getChildAt(i);
    if (child.name.empty()) continue;
    const std::string p = path + "." + child.name;
    std::string state = child.visible ? "shown" : "hidden";
    // a hidden clip's frame shows nowhere
    if (const auto* mc = dynamic_cast<const rt::MovieClip*>(&child); mc && child.visible)
      state += " @" + std::to_string(mc->currentFrame());
    if (child.name == "mask_mc") {  // the daughter's layer follows the player, not the save
      describe(child, p, out);
      continue;
    }
    out[p] = state;
    if (child.visible) describe(child, p, out);  // nothing inside a hidden piece shows
  }
}

Look lookOf(Game& g) {
  Look look;
  for (int n = 1; n <= 4; ++n) {
    auto room = g.houseObj.at("house_" + std::to_string(n));
    for (const auto& [id, vo] : room->picObj) describe(*vo->pic, id, look);
  }
  describe(*dynamic_cast<House1Base&>(*g.houseObj.at("house_1")).xiangzi_b, "xiangzi", look);
  describe(*dynamic_cast<House3Base&>(*g.houseObj.at("house_3")).liushengji, "lsj", look);
  describe(*dynamic_cast<House3Base&>(*g.houseObj.at("house_3")).book, "book", look);
  describe(*dynamic_cast<House4Base&>(*g.houseObj.at("house_4")).pingzi, "pingzi", look);
  return look;
}

// The redraw groups of rooms 1 to 4, with the switches their redraws read.
const std::vector<std::vector<std::string>>& groups() {
  static const std::vector<std::vector<std::string>> g = {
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

class SaveLook : public RoomFixture, public ::testing::WithParamInterface<int> {};

// Combination t sets, in a new game, switch k of every group to bit k of t (modulo the group's
// size), so eight combinations give every group all of its states.
TEST_P(SaveLook, EveryGroupCombinationLooksTheSameAfterContinue) {
  {
    const int t = GetParam();
    for (const auto& group : groups())
      for (size_t k = 0; k < group.size(); ++k) set(group[k], ((t % (1 << group.size())) >> k) & 1);
    h->tick(2);
    const Look live = lookOf(*g());
    OstrelSave::instance()->saveGame();
    h->shell().gameContinue();
    h->tick(24);
    ASSERT_EQ(d().scene(), "play");
    const Look loaded = lookOf(*g());
    for (const auto& [path, state] : live) {
      auto it = loaded.find(path);
      if (it == loaded.end()) {
        ADD_FAILURE() << "combination " << t << ": " << path << " is gone";
        continue;
      }
      EXPECT_EQ(it->second, state) << "combination " << t << ": " << path;
    }
    EXPECT_EQ(live.size(), loaded.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Combinations, SaveLook, ::testing::Range(0, 8));

}  // namespace
}  // namespace housetest
