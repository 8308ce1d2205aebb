// The redraw groups: switches on (all others off) -> what the named pieces of the views and
// close-ups show.
#include "runtime/display/MovieClip.h"
#include "src/house/House1Base.h"
#include "src/house/House3Base.h"
#include "src/house/House4Base.h"
#include "tests/game/house/RoomFixture.h"

namespace housetest {
namespace {

// Checks that the visibility and frames of named display pieces follow from the switches alone,
// without tapping anything. Each Redraw lists the switches to turn on and the pieces to inspect
// afterwards; the test sets them in order, finds each piece by its dotted path and compares it.
// The first path segment picks a view or close-up through clip(), and the remaining segments are
// child names walked downwards. Switches a row doesn't list are expected to be off, so every row
// relies on a fresh fixture.
struct Shows {
  std::string clip;  // "house1_1.ditan_mc" (view or close-up, then the path inside it)
  // The piece's own flag, not whether it can be seen on screen: NewGameCorridor expects
  // house4_1.menfu_mc to be hidden while its child mc_mc is visible.
  bool visible;
  // A non-zero value also requires the piece to be a MovieClip, so leave it out for plain
  // containers and shapes.
  int frame = 0;     // 0: any
};
// One row of the table. Only the pieces listed in shows are checked, so a row says nothing about
// the others.
struct Redraw {
  std::string name;
  std::vector<std::string> on;
  std::vector<Shows> shows;
};
// GoogleTest prints a parameter through this operator, found because it shares Redraw's namespace.
// Without it, a failure would show the struct's raw bytes instead of the row name.
std::ostream& operator<<(std::ostream& os, const Redraw& r) { return os << r.name; }

// The table of switch combinations, beginning each room with a row that sets nothing. Several
// switches can decide one piece together, so combinations get their own rows. The carpet's frame
// is 1 with nothing set, 2 with 1_1_ditan, 3 with 1_1_ditan and 1_1_yaoshi, and 4 with 1_1_yaoshi
// alone. The bedroom seal likewise needs 1_1_jiefeng as well as 1_3_menF: with the latter alone,
// lock and seal are both hidden. When adding a switch that affects a listed piece, add the
// combinations too.
std::vector<Redraw> redraws() {
  return {
      {"NewGameBedroom", {}, {{"house1_1.ditan_mc", true, 1}, {"house1_1.tiekuai_mc", false}, {"xiangzi.hufu_mc", true},
                              {"house1_2.yuepuB_mc", false}, {"house1_2.mask_mc.yuepu_mc", true}, {"house1_2.chouti_mc", false},
                              {"house1_3.suo_mc", false}, {"house1_3.menfu_mc", false}, {"house1_4.guandao_mc", true, 1},
                              {"house1_4.dong_mc", false}, {"house1_3.anshimen_mc", false}, {"house1_3.pingzi_mc", true}}},
      {"CarpetLifted", {"1_1_ditan"}, {{"house1_1.ditan_mc", true, 2}}},
      {"KeyTakenLifted", {"1_1_ditan", "1_1_yaoshi"}, {{"house1_1.ditan_mc", true, 3}}},
      {"KeyTakenDown", {"1_1_yaoshi"}, {{"house1_1.ditan_mc", true, 4}}},
      {"StoneShown", {"1_1_shikuaiShow"}, {{"house1_1.tiekuai_mc", true}}},
      {"StoneTaken", {"1_1_shikuaiShow", "1_1_shikuai"}, {{"house1_1.tiekuai_mc", false}}},
      {"AmuletTaken", {"1_1_jiefeng"}, {{"xiangzi.hufu_mc", false}, {"house1_3.suo_mc", true}, {"house1_3.menfu_mc", false}}},
      {"BedroomSealed", {"1_1_jiefeng", "1_3_menF"}, {{"house1_3.suo_mc", false}, {"house1_3.menfu_mc", true}}},
      {"BedroomSealWithoutAmulet", {"1_3_menF"}, {{"house1_3.suo_mc", false}, {"house1_3.menfu_mc", false}}},
      {"BedroomOpen", {"1_1_jiefeng", "1_3_menF", "1_3_menK"}, {{"house1_3.suo_mc", false}, {"house1_3.menfu_mc", false}}},
      {"ScoreBShown", {"1_2_yuepuBShow"}, {{"house1_2.yuepuB_mc", true}, {"house1_2.mask_mc.yuepu_mc", true}}},
      {"ScoreBTaken", {"1_2_yuepuBShow", "1_2_yuepuB"}, {{"house1_2.yuepuB_mc", false}, {"house1_2.mask_mc.yuepu_mc", false}}},
      {"DrawerOpenKeyIn", {"1_2_choutiOpen"}, {{"house1_2.chouti_mc", true, 1}}},
      {"DrawerOpenKeyOut", {"1_2_choutiOpen", "1_2_chouti"}, {{"house1_2.chouti_mc", true, 2}}},
      {"SheetTaken", {"1_2_tiepian"}, {{"house1_2.tiepian_mc", false}}},
      {"HiddenDoor", {"1_3_pingzi", "1_3_hezishi", "1_3_gaizi"},
       {{"house1_3.pingzi_mc", false}, {"house1_3.anmenshi_mc", true}, {"house1_3.anshimen_mc", true},
        {"house1_3.xiaoxiangzi_mc", true}}},
      {"SmallBoxTaken", {"1_3_gaizi", "1_3_hezi"}, {{"house1_3.xiaoxiangzi_mc", false}}},
      {"PipesAndHole", {"1_4_guandao", "1_4_dixiashi"}, {{"house1_4.guandao_mc", true, 2}, {"house1_4.dong_mc", true}}},
      {"NewGameHall", {}, {{"house2_1.men_mc", true, 1}, {"house2_1.zhipianA_mc", true}, {"house2_1.yuepu1_mc", false},
                           {"house2_1.mask_mc.yuepuA_mc", true}, {"house2_1.dangao_mc", false}, {"house2_5.dangao_mc", false},
                           {"house2_3.nver_mc", true}, {"house2_3.suo_mc", true}, {"house2_3.menfu_mc", false},
                           {"house2_4.huo1_mc", false}, {"house2_4.wenzi_mc", false}, {"house2_4.menfu_mc.mc_mc", true, 6}}},
      {"CabinetOpenPieceTaken", {"2_1_guimen", "2_1_tuzhiA"}, {{"house2_1.men_mc", true, 2}, {"house2_1.zhipianA_mc", false}}},
      {"TableTaken", {"2_1_tuzhiB", "2_1_dao"}, {{"house2_1.tuzhiB_mc", false}, {"house2_5.tuzhiB_mc", false},
                                               {"house2_1.dao_mc", false}, {"house2_5.dao_mc", false}}},
      {"ScoreAShown", {"2_1_yuepuAShow"}, {{"house2_1.yuepu1_mc", true}, {"house2_1.mask_mc.yuepuA_mc", true}}},
      {"ScoreATaken", {"2_1_yuepuAShow", "2_1_yuepuA"}, {{"house2_1.yuepu1_mc", false}, {"house2_1.mask_mc.yuepuA_mc", false}}},
      {"CakeSeen", {"2_1_dangaoView"}, {{"house2_1.dangao_mc", true, 1}, {"house2_5.dangao_mc", true, 1}}},
      {"CakeCut", {"2_1_dangaoView", "2_1_dangaoQie"}, {{"house2_1.dangao_mc", true, 2}, {"house2_5.dangao_mc", true, 2}}},
      {"ScoreDTaken", {"2_1_dangaoView", "2_1_dangaoQie", "2_1_yuepuD"},
       {{"house2_1.dangao_mc", true, 3}, {"house2_5.dangao_mc", true, 3}}},
      {"HallPickUps", {"2_2_chuizi", "2_3_fengling", "2_3_tuzhiD"},
       {{"house2_2.chuizi_mc", false}, {"house2_3.fengling_mc", false}, {"house2_3.tuzhiD_mc", false}}},
      {"StudyDoorSealed", {"2_3_menF"}, {{"house2_3.suo_mc", false}, {"house2_3.menfu_mc", true}}},
      {"StudyDoorPassed", {"2_3_menF", "2_3_menK", "2_3_duihuaOver"},
       {{"house2_3.suo_mc", false}, {"house2_3.menfu_mc", false}, {"house2_3.nver_mc", false}}},
      {"CandlesLit", {"2_4_zhutai"}, {{"house2_4.huo1_mc", true}, {"house2_4.huo2_mc", true}, {"house2_4.guang_mc", true},
                                      {"house2_4.wenzi_mc", true}}},
      {"NewGameStudy", {}, {{"house3_1.dianxian_mc", true, 1}, {"house3_1.liushengji_mc.men_mc", false},
                            {"house3_1.gaizi_mc", false}, {"house3_1.pintu2_mc", false}, {"lsj.men_mc.j_mc", true},
                            {"lsj.zhihuan_mc", false}, {"book.kaishu_ca", true}, {"book.heshu_ca", false},
                            {"book.shuhe_mc", true}, {"book.hufu_mc", false}, {"house3_3.p1_mc", false},
                            {"house3_4.yuepu3_mc", true}}},
      {"PowerOn", {"3_1_dianxian"}, {{"house3_1.dianxian_mc", true, 2}}},
      {"TuneDone", {"3_3_gangqinOver"}, {{"house3_1.liushengji_mc.men_mc", true}, {"house3_1.gaizi_mc", true},
                                         {"house3_1.pintu2_mc", true}}},
      {"PieceBTaken", {"3_3_gangqinOver", "3_3_pintu2"}, {{"house3_1.pintu2_mc", false}}},
      {"GoldOpen", {"3_1_jin"}, {{"lsj.men_mc.j_mc", false}, {"lsj.zhihuan_mc", true},
                                 {"house3_1.liushengji_mc.men_mc.j_mc", false}, {"house3_1.liushengji_mc.zhihuan_mc", true}}},
      {"SilverEmptied", {"3_1_yin", "3_1_poqiang"}, {{"lsj.men_mc.y_mc", false}, {"lsj.poqiang_mc", false}}},
      {"CopperOpen", {"3_1_tong"}, {{"lsj.men_mc.t_mc", false}, {"lsj.you_mc", true}}},
      {"BookOpen", {"3_2_shuOpen"}, {{"book.kaishu_ca", false}, {"book.heshu_ca", true}, {"book.shuhe_mc", false},
                                     {"book.shukai_mc", true}, {"book.hufu_mc", true}, {"book.yaoshi_mc", true}}},
      {"BookOpenEmptied", {"3_2_shuOpen", "3_2_kejian", "3_2_tongyaoshi"}, {{"book.hufu_mc", false}, {"book.yaoshi_mc", false}}},
      {"ScoresPlaced", {"3_3_y2Set", "3_3_y4Set"}, {{"house3_3.p1_mc", false}, {"house3_3.p2_mc", true},
                                                     {"house3_3.p3_mc", false}, {"house3_3.p4_mc", true}}},
      {"StudyPickUps", {"3_2_huochai", "3_4_yuepuC"}, {{"house3_2.huochai_mc", false}, {"house3_4.yuepu3_mc", false}}},
      {"NewGameCorridor", {}, {{"house4_1.suo_mc", true}, {"house4_1.menfu_mc", false}, {"house4_1.menfu_mc.mc_mc", true, 4},
                               {"house4_2.menfu_mc.mc_mc", true, 3}, {"house4_2.pt_1_mc", false}, {"house4_3.qiu_mc", false},
                               {"house4_3.suiqiu_mc", false}, {"house4_3.qingwa_mc", false}, {"pingzi.shui_mc", false},
                               {"pingzi.pintu3_mc", false}, {"house4_4.tuzhiC_mc", true}}},
      {"DoorsSealedAndOpen", {"4_1_menF", "4_2_menF", "4_2_menK"},
       {{"house4_1.suo_mc", false}, {"house4_1.menfu_mc", true}, {"house4_2.suo_mc", false}, {"house4_2.menfu_mc", false}}},
      {"PaintingPieces", {"4_2_ptP1", "4_2_ptP3"}, {{"house4_2.pt_1_mc", true}, {"house4_2.pt_2_mc", false},
                                                     {"house4_2.pt_3_mc", true}}},
      {"BallWaits", {"4_3_qiuStart"}, {{"house4_3.qiu_mc", true}, {"house4_3.qingwa_mc", false}}},
      {"BallBroken", {"4_3_qiuStart", "4_3_qiuOver"}, {{"house4_3.qiu_mc", false}, {"house4_3.suiqiu_mc", true},
                                                       {"house4_3.qingwa_mc", true}}},
      {"ToadTaken", {"4_3_qiuStart", "4_3_qiuOver", "4_3_qingwa"}, {{"house4_3.qingwa_mc", false}}},
      {"WaterPoured", {"4_3_huaping"}, {{"pingzi.shui_mc", true}, {"pingzi.pintu3_mc", true}}},
      {"PieceCTaken", {"4_3_huaping", "4_3_pintu3", "4_4_tuzhiC"},
       {{"pingzi.shui_mc", true}, {"pingzi.pintu3_mc", false}, {"house4_4.tuzhiC_mc", false}}},
  };
}

// Joins the room fixture to the Redraw parameter, so the test body can use set() and clip()
// alongside GetParam().
class Redraws : public RoomFixture, public ::testing::WithParamInterface<Redraw> {
 protected:
  // Turns the first path segment into the container to search. Close-ups have fixed names and are
  // members of their room's class; any other name is taken as a view id. A new close-up therefore
  // needs its own branch here, or its name would be cut up as if it were a view.
  std::shared_ptr<rt::DisplayObjectContainer> clip(const std::string& name) {
    // The cast to a reference throws std::bad_cast if the room is of another class, so a mismatch
    // fails the test rather than passing a null on.
    if (name == "xiangzi") return dynamic_cast<House1Base&>(room(1)).xiangzi_b;
    if (name == "lsj") return dynamic_cast<House3Base&>(room(3)).liushengji;
    if (name == "book") return dynamic_cast<House3Base&>(room(3)).book;
    if (name == "pingzi") return dynamic_cast<House4Base&>(room(4)).pingzi;
    // The character at index 5 is the room digit: "house4_2" gives "4", and so the key "house_4".
    // This holds for single-digit rooms only. An unknown room or view makes at() throw, which
    // fails the row.
    return g()->houseObj.at("house_" + name.substr(5, 1))->picObj.at(name)->pic;
  }
};

TEST_P(Redraws, Group) {
  const auto& r = GetParam();
  // All switches are set before anything is inspected, so the pieces are judged against the final
  // combination and not a state halfway.
  for (const auto& id : r.on) set(id);
  for (const auto& s : r.shows) {
    // Every path needs at least one dot, since the part before it selects the container and the
    // part after it names the piece.
    const auto dot = s.clip.find('.');
    // Declared as the base type because the walk below replaces the container with its children,
    // and the last one may be a plain display object.
    std::shared_ptr<rt::DisplayObject> node = clip(s.clip.substr(0, dot));
    std::string rest = s.clip.substr(dot + 1);
    // Goes down one child per pass. For "house3_1.liushengji_mc.men_mc.j_mc" the container is
    // house3_1 and the passes look up liushengji_mc, men_mc and j_mc. A missing child ends the
    // loop with a null node. Every segment but the last must name a container.
    while (node && !rest.empty()) {
      const auto next = rest.find('.');
      node = node->asContainer()->getChildByName(rest.substr(0, next));
      // The last segment has no dot after it and must empty rest. Adding 1 to npos would wrap to
      // 0, leave rest unchanged and keep the loop searching for the same name.
      rest = next == std::string::npos ? "" : rest.substr(next + 1);
    }
    // Must be fatal, because the next check dereferences the node. It ends the whole row, so later
    // pieces go unchecked; the streamed path tells which name was not found.
    ASSERT_TRUE(node) << s.clip;
    // Not fatal, so one run reports every piece of the row whose visibility is wrong.
    EXPECT_EQ(node->visible, s.visible) << s.clip;
    if (s.frame) {
      // Frames exist only on movie clips. The cast gives null for any other kind of piece, and the
      // assertion after it stops the row before currentFrame() is called.
      auto mc = std::dynamic_pointer_cast<rt::MovieClip>(node);
      ASSERT_TRUE(mc) << s.clip;
      EXPECT_EQ(mc->currentFrame(), s.frame) << s.clip;
    }
  }
}

// The row name becomes the last part of the test name, as in Table/Redraws.Group/CarpetLifted.
// Names must be unique in this table and made of letters, digits or underscores, but may repeat
// those of other suites, as PowerOn does.
INSTANTIATE_TEST_SUITE_P(Table, Redraws, ::testing::ValuesIn(redraws()), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace housetest
