/*
 * Runs the daughter's room through hotspot rows that change flags and redraw groups that show
 * them. The eye and the lamp are two switches kept as flags, and both must be on before the
 * mechanism can go off; that in turn sets a flag the son's room reads for its cracked wall. The
 * doll game reports back through wawaOver(), which makes the Emperor card available. Leaving by
 * the window may also split the party.
 */
#include "src/house/House6Base.h"

#include "src/play/Play.h"
#include "src/house/HouseParty.h"
#include "src/tools/utils/ScreenShake.h"

namespace {
// The party size at which a later climb through the window still leaves the father on his own.
constexpr int FULL_PARTY = 3;
constexpr double SHAKE_OFFSET = 5;
}  // namespace

void House6Base::init() {
  buildViews(4, false);
  showPic("house6_1");
  buildHotspots();
  buildRedraws();
}

// The room changes first and the party is split afterwards; without a running play the split is
// skipped.
void House6Base::climbOut(bool split) {
  toRoom(std::string("house7_2"), &Play::openHouse7);
  if (split)
    if (auto g = play()) houseparty::leaveFather(*g);
}

void House6Base::buildHotspots() {
  // The first row keeps the pillow movable once the card is gone. From the start: click one lifts
  // the pillow, click two takes Item_602 and leaves it lifted, click three puts it back.
  rows("house6_zhentou", {
      {[this] { return on("6_1_shenpan"); }, [this] { toggle("6_1_zhentou"); }},
      {[this] { return on("6_1_zhentou"); }, [this] { set("6_1_shenpan", true); addItem("Item_602"); }},
      {{}, [this] { toggle("6_1_zhentou"); }},
  });
  // The flag and the climb wait for the end of the dialogue. The first climb splits the party
  // whatever its size; later ones do so only for a party of three.
  auto firstClimb = dialogueThen("h6_chuanghu", [this] {
    set("6_1_chuanghuT", true);
    climbOut(true);
  });
  // Once "4_1_menK" is on, the window gives only a remark, since that row stands before both
  // climbs.
  rows("house6_chuanghu", {
      {[this] { return on("4_1_menK"); }, [this] { say("house6_chuanghu2"); }},
      {[this] { return off("6_1_chuanghuT"); }, firstClimb},
      {{}, [this] {
         auto g = play();
         climbOut(g && g->partySize() == FULL_PARTY);
       }},
  });
  // "6_2_wawaT" limits the introduction to the first visit, while the game itself opens on each
  // click until the doll is finished.
  rows("house6_wawa", {
      {[this] { return on("6_2_wawa"); }, [this] { say("common_noNecessary"); }},
      {{}, [this] {
         if (off("6_2_wawaT")) {
           say("h6_wawa");
           set("6_2_wawaT", true);
         }
         openMiniGame("wawa");
       }},
  });
  rows("house6_wawaOk", {
      {[this] { return off("6_2_wawa"); }, {}},
      {[this] { return off("6_2_huangdi"); }, [this] { set("6_2_huangdi", true); addItem("Item_603"); }},
      {{}, [this] { say("common_none"); }},
  });
  // The remark is chosen after the toggle, so it names the new state, not the old one.
  rows("house6_yanjing", {{{}, [this] {
                              toggle("6_2_yan");
                              sound("kaiguan");
                              say(on("6_2_yan") ? "house6_kaiyan" : "house6_guanyan");
                            }}});
  rows("house6_dengjia", {{{}, {}}});
  // Without Item_701 selected and before the lamp is fitted, no row holds and the click does
  // nothing.
  rows("house6_deng", {
      {[this] { return selected("Item_701"); },
       [this] {
         sound("kaisuo");
         set("6_3_deng", true);
         removeItem("Item_701");
       }},
      {[this] { return on("6_3_deng"); },
       [this] {
         toggle("6_3_dengOpen");
         sound("kaiguan");
         say(on("6_3_dengOpen") ? "house6_kaideng" : "house6_guandeng");
       }},
  });
  rows("house6_men", {{{}, [this] {
                         if (auto g = play()) g->openHouse4(std::string("house4_3"));
                       }}});
  // Eye on and lamp off is not enough: the mechanism's hotspots then find no row and stay silent.
  auto armed = [this] { return on("6_2_yan") && on("6_3_dengOpen"); };
  rows("house6_jing", {
      {[this] { return on("6_4_kaiqi"); }, [this] { say("h6_jiguan2"); }},
      {armed, [this] { say("h6_jiguan3"); }},
  });
  // "7_1_qiang" belongs to the son's room, where it shows the cracked wall and opens the
  // sliding-block game.
  auto explosion = dialogueThen("h6_jiguan", [this] {
    sound("baozha");
    tools::ScreenShake::shake(pic4, SHAKE_OFFSET);
    say("h6_jiguan2");
    set("6_4_kaiqi", true);
    set("7_1_qiang", true);
  });
  // The finished row has to come first: both switches may still be on afterwards, and the
  // explosion would run again.
  rows("house6_jiguan", {
      {[this] { return on("6_4_kaiqi"); }, [this] { say("h6_jiguan2"); }},
      {armed, explosion},
  });
  rows("house6_sishen", {
      {[this] { return off("6_4_sishen"); }, [this] { set("6_4_sishen", true); addItem("Item_601"); }},
  });
  for (const char* key : {"house6_tuzi", "house6_xiaoxiong", "house6_tuzid", "house6_tiezhi", "house6_guizi",
                          "house6_chuang"})
    rows(key, {{{}, [this, k = std::string(key)] { say(k); }}});
}

void House6Base::buildRedraws() {
  redrawGroup({"6_1_zhentou"}, [this] { frame(pic1, "zhentou_mc", on("6_1_zhentou") ? 2 : 1); });
  redrawGroup({"6_1_shenpan"}, [this] { show(pic1, "shenpan_mc", off("6_1_shenpan")); });
  // The card depends on two flags, so both groups below call this one rule; a change of either
  // flag redraws it.
  auto emperor = [this] { show(pic2, "huangdi_mc", on("6_2_wawa") && off("6_2_huangdi")); };
  redrawGroup({"6_2_wawa"}, [this, emperor] {
    show(pic2, "wawaok_mc", on("6_2_wawa"));
    show(pic2, "wawa_area", off("6_2_wawa"));
    emperor();
  });
  redrawGroup({"6_2_huangdi"}, emperor);
  // Each switch also draws its own layer in the fourth view, so the mechanism shows which of the
  // two conditions is met.
  redrawGroup({"6_2_yan"}, [this] {
    show(pic2, "yanjing_mc", on("6_2_yan"));
    show(pic4, "wu_2_mc", on("6_2_yan"));
  });
  redrawGroup({"6_3_deng"}, [this] { show(pic3, "deng_mc", on("6_3_deng")); });
  redrawGroup({"6_3_dengOpen"}, [this] {
    show(pic3, "guang_mc", on("6_3_dengOpen"));
    show(pic4, "wu_1_mc", on("6_3_dengOpen"));
  });
  redrawGroup({"6_4_kaiqi"}, [this] { show(pic4, "wu_3_mc", on("6_4_kaiqi")); });
  redrawGroup({"6_4_sishen"}, [this] { show(pic4, "sishen_mc", off("6_4_sishen")); });
}

// The flag swaps the doll's click area for the finished doll and, until it is taken, the card.
void House6Base::wawaOver() {
  debug("wawaOver");
  set("6_2_wawa", true);
  say("h6_wawaOver");
  closeMiniGame();
}
