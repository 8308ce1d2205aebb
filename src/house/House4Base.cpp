/*
 * Runs the upstairs landing, with two locked doors and a puzzle that leads from a painting to a
 * ball game. Three pieces set on the painting turn on 4_3_qiuStart, which lets the ball game open.
 * Its completion sets 4_3_qiuOver, and that gives access to Item_404, the key item of girlLock.
 * Taps change switches, and the redraws show them. init creates the views and the vase close-up
 * before the locks and redraws refer to them.
 */
#include "src/house/House4Base.h"

#include "src/play/Play.h"
#include "src/minigame/ball/BallGame.h"

namespace {
constexpr int EMBLEM_FROG = 3;
constexpr int EMBLEM_CENTIPEDE = 4;
}  // namespace

void House4Base::init() {
  buildViews(4, false);
  pingzi = createClip("house4_3_M_pingzi");
  showPic("house4_1");
  frame(pic1, "menfu_mc.mc_mc", EMBLEM_CENTIPEDE);
  frame(pic2, "menfu_mc.mc_mc", EMBLEM_FROG);
  configureLocks();
  buildHotspots();
  buildRedraws();
}

// Each lock needs its own clips, switches and talk, since both doors share this room. girlLock
// belongs to pic2 with the 4_2_ switches and boyLock to pic1 with the 4_1_ ones; mixing them would
// let one door change the other.
void House4Base::configureLocks() {
  girlLock.lock = part(pic2, "suo_mc");
  girlLock.spell = part(pic2, "menfu_mc");
  girlLock.itemId = "Item_404";
  girlLock.openHouseID = "house6_1";
  girlLock.cb_openFunction = &Play::openHouse6;
  girlLock.door_K_Id = "4_2_menK";
  girlLock.door_F_Id = "4_2_menF";
  girlLock.door_overTalkId = "4_2_menTalkOver";
  girlLock.talk_open = "map_goto_6";
  girlLock.talk_spell = "house4_qingwaFu";
  girlLock.talk_lockSecond = "house4_qingwaSuo";
  girlLock.talk_useItem = "h4_qwFY";

  boyLock.lock = part(pic1, "suo_mc");
  boyLock.spell = part(pic1, "menfu_mc");
  boyLock.itemId = "Item_703";
  boyLock.openHouseID = "house7_4";
  boyLock.cb_openFunction = &Play::openHouse7;
  boyLock.door_K_Id = "4_1_menK";
  boyLock.door_F_Id = "4_1_menF";
  boyLock.door_overTalkId = "4_1_menTalkOver";
  boyLock.talk_open = "map_goto_7";
  boyLock.talk_spell = "house4_wugongFu";
  boyLock.talk_lockSecond = "house4_wugongSuo";
  boyLock.talk_useItem = "h4_wgFY";
}

// The switch is set before pintuOK runs, so the third piece placed completes the painting at once,
// in whatever order the pieces come.
void House4Base::placePiece(const std::string& item, const std::string& placed) {
  set(placed, true);
  removeItem(item);
  sound("xiaosheng");
  pintuOK();
}

void House4Base::buildHotspots() {
  ballBroken_ = dialogueThen("h4_gameOver", [this] {
    set("4_3_qiuOver", true);
    closeMiniGame();
  });
  rows("house4_nanhaimen", {{{}, [this] { boyLock.click(); }}});
  rows("house4_nvhaimen", {{{}, [this] { girlLock.click(); }}});
  rows("house4_cesuomen", {{{}, [this] { toRoom(std::string("house5_1"), &Play::openHouse5); }}});
  rows("house4_xialou", {{{}, [this] { toRoom(std::string("house2_4"), &Play::openHouse2); }}});
  rows("house4_yuan1", {{{}, [this] { showPic("house4_2"); }}});
  rows("house4_yuan2", {{{}, [this] { say("common_far"); }}});
  rows("house4_huaping", {{{}, [this] { closeUp(pingzi); }}});
  // Item_502 is poured in and used up, the next tap takes Item_403, and later taps only talk. The
  // row that tests both switches has to come first, or the piece would be given again.
  rows("house4_huapingkou", {
      {[this] { return on("4_3_huaping") && on("4_3_pintu3"); }, [this] { say("house4_huaping2"); }},
      {[this] { return on("4_3_huaping"); }, [this] { set("4_3_pintu3", true); addItem("Item_403"); }},
      {[this] { return selected("Item_502"); },
       [this] { set("4_3_huaping", true); removeItem("Item_502"); say("house4_huaping3"); }},
      {{}, [this] { say("house4_huaping"); }},
  });
  // Item_401 to Item_403 go with 4_2_ptP1 to 4_2_ptP3. Their rows come before the talk, so a
  // selected piece is placed first.
  std::vector<Row> painting;
  for (int n = 1; n <= 3; ++n) {
    const std::string item = "Item_40" + std::to_string(n), placed = "4_2_ptP" + std::to_string(n);
    painting.push_back({[this, item] { return selected(item); }, [this, item, placed] { placePiece(item, placed); }});
  }
  painting.push_back({[this] { return on("4_3_qiuStart"); }, [this] { say("house4_hua2"); }});
  painting.push_back({{}, [this] { say("house4_hua1"); }});
  rows("house4_pintu", std::move(painting));
  rows("house4_bihua", {
      {[this] { return on("4_3_qiuOver"); }, [this] { say("common_noNecessary"); }},
      {[this] { return on("4_3_qiuStart"); },
       [this] {
         say("h4_gameStart");
         auto g = play();
         auto ball = g ? std::dynamic_pointer_cast<BallGame>(g->getMiniGame("qiu")) : nullptr;
         // The callback is attached before the game opens, so its end reaches gameOver.
         if (ball) ball->cb_complete = [this] { gameOver(); };
         openMiniGame("qiu");
         // Cleared after openMiniGame, so false is the value the opened game is left with.
         if (auto shown = g ? g->getMiniGame("qiu") : nullptr) shown->isStart = false;
       }},
      {{}, [this] { say("house4_bihua"); }},
  });
  // The empty action swallows taps until the ball game is over.
  rows("house4_qingwa", {
      {[this] { return off("4_3_qiuOver"); }, {}},
      {[this] { return off("4_3_qingwa"); }, [this] { set("4_3_qingwa", true); addItem("Item_404"); }},
      {{}, [this] { say("house4_suiqiu"); }},
  });
  // The hall's studyDoor also sets 4_4_tuzhiC, so this piece can no longer be taken once that has
  // happened.
  rows("house4_tuzhiC", {{[this] { return off("4_4_tuzhiC"); },
                          [this] {
                            set("4_4_tuzhiC", true);
                            addItem("Item_203");
                            if (auto g = play()) g->tuzhiS();
                          }}});
}

void House4Base::buildRedraws() {
  redrawGroup({"4_1_menF", "4_1_menK"}, [this] { boyLock.refreshView(); });
  redrawGroup({"4_2_menF", "4_2_menK"}, [this] { girlLock.refreshView(); });
  for (int n = 1; n <= 3; ++n) {
    const std::string id = "4_2_ptP" + std::to_string(n), clip = "pt_" + std::to_string(n) + "_mc";
    redrawGroup({id}, [this, id, clip] { show(pic2, clip, on(id)); });
  }
  // Shared by two groups because the toad depends on both switches: it appears when the ball
  // breaks and goes when it is taken.
  auto toad = [this] { show(pic3, "qingwa_mc", on("4_3_qiuOver") && off("4_3_qingwa")); };
  redrawGroup({"4_3_qiuStart"}, [this] { show(pic3, "qiu_mc", on("4_3_qiuStart")); });
  redrawGroup({"4_3_qiuOver"}, [this, toad] {
    // Only hides the ball; showing it is left to the 4_3_qiuStart group.
    if (on("4_3_qiuOver")) show(pic3, "qiu_mc", false);
    show(pic3, "suiqiu_mc", on("4_3_qiuOver"));
    toad();
  });
  redrawGroup({"4_3_qingwa"}, toad);
  redrawGroup({"4_3_huaping", "4_3_pintu3"}, [this] {
    const bool poured = on("4_3_huaping");
    show(pingzi, "pintu3_mc", poured && off("4_3_pintu3"));
    show(pingzi, "shui_mc", poured);
  });
  redrawGroup({"4_4_tuzhiC"}, [this] { show(pic4, "tuzhiC_mc", off("4_4_tuzhiC")); });
}

// Returns without effect while a piece is missing. With all three placed it turns on the ball
// game's switch.
void House4Base::pintuOK() {
  if (off("4_2_ptP1") || off("4_2_ptP2") || off("4_2_ptP3")) return;
  sound("jiguan");
  set("4_3_qiuStart", true);
  say("h4_ptOver");
}

// The dialogue comes first; its callback then sets 4_3_qiuOver and closes the game.
void House4Base::gameOver() {
  ballBroken_();
}

// Sets the switch girlLock uses as door_K_Id, so only that door opens; completeBoy does the same
// for boyLock with 4_1_menK.
void House4Base::completeGirl() {
  set("4_2_menK", true);
  closeMiniGame();
  debug("completeGirl");
}

void House4Base::completeBoy() {
  set("4_1_menK", true);
  closeMiniGame();
  debug("completeBoy");
}
