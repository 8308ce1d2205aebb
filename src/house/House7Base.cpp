/*
 * Joins three chains of play in the son's room. The solved sliding-block game sets a flag that
 * turns the wall into a close-up; the video clip calls back to start and end the glint; and each
 * card placed in the box makes taluoOK() work out again whether the box opens. Lasting progress
 * lives in flags that the redraw groups show, while the running video is tracked in a plain member
 * that locks the TV switch and the recorder. The clip's callbacks are set in init(), before
 * startVideo() can play it.
 */
#include "src/house/House7Base.h"

#include "src/play/Play.h"
#include "src/house/HouseParty.h"
#include "src/house/clips/House7VideoClip.h"
#include "src/minigame/huarong/HuaRongGame.h"

namespace {
// A party of this size coming through the window means the father was here by himself and has to
// be rejoined.
constexpr size_t FATHER_ALONE = 1;

// Both switches are needed: the first stops the object itself, the second stops the children of a
// container, which could still take clicks on their own. Null is accepted.
void takeNoPointer(const std::shared_ptr<rt::DisplayObject>& obj) {
  if (!obj) return;
  if (auto* i = obj->asInteractive()) i->mouseEnabled = false;
  if (auto* c = obj->asContainer()) c->mouseChildren = false;
}
}  // namespace

// Looked up on each call; the result is null when the part is absent or of another type, so each
// caller tests it.
std::shared_ptr<House7VideoClip> House7Base::video() const {
  return std::dynamic_pointer_cast<House7VideoClip>(part(pic2, "luxiang_mc"));
}

std::shared_ptr<rt::MovieClip> House7Base::figure() const {
  return std::dynamic_pointer_cast<rt::MovieClip>(part(pic2, "mask_mc.yeye_mc"));
}

void House7Base::init() {
  buildViews(4, true);
  showPic("house7_1");
  // These parts lie in the view of the box and would otherwise catch clicks meant for the
  // hotspots.
  for (const char* name : {"sishen_mc", "shenpan_mc", "huangdi_mc", "emo_mc", "laluoShow_mc", "donghua_mc", "xiangzi_mc"})
    if (auto p = part(pic5, name); p && p->asInteractive()) p->asInteractive()->mouseEnabled = false;
  daqiang = createClip("house7_1_daqiang");
  if (auto v = video()) {
    // Frame 1 is the resting state; startVideo() plays from frame 2.
    v->gotoAndStop(1);
    takeNoPointer(v);
    v->cb_yinyaoshi = [this] { yinShow(); };
    v->cb_yinyaoshiOver = [this] { yinHide(); };
  }
  if (auto f = figure()) {
    f->gotoAndStop(1);
    takeNoPointer(f);
  }
  buildHotspots();
  buildRedraws();
}

// Puts the figure back on its first frame before the video runs, because yinHide() left it at the
// end of its "over" stretch after an earlier showing.
void House7Base::startVideo() {
  auto g = play();
  if (!g) return;
  g->refreshPlayerPic();
  if (auto f = figure()) {
    auto* mask = f->parent();
    // Adding a child that is already there moves it to the top; it does not make a second one.
    mask->addChild(f);  // on top of the daughter's layer again
    f->gotoAndStop(1);
  }
  if (auto v = video()) v->gotoAndPlay(2);
  say("house7_luxiangji3");
  // Stays true until yinHide() clears it. Meanwhile the TV cannot be switched off and the recorder
  // cannot be started again.
  _isLuxiangPlay = true;
  show(pic2, "stop_mc", false);
  show(pic2, "play_mc", true);
}

void House7Base::yinShow() { set("7_2_yinguangShow", true); }

// Ends the whole showing, not just the glint: the figure plays its closing part, the recorder goes
// back to its stopped look and the TV switch works again.
void House7Base::yinHide() {
  if (auto f = figure()) f->gotoAndPlay("over");
  set("7_2_yinguangShow", false);
  _isLuxiangPlay = false;
  show(pic2, "stop_mc", true);
  show(pic2, "play_mc", false);
}

// Worked out afresh from the four flags at each call, so the order of the cards does not matter.
// With three set and "7_5_emSet" off it stores false and the box stays shut.
void House7Base::taluoOK() {
  const bool all = on("7_5_ssSet") && on("7_5_spSet") && on("7_5_hdSet") && on("7_5_emSet");
  set("7_5_taluoOver", all);
}

void House7Base::huarongComp() {
  say("h7_huarongComp");
  set("7_1_guoguan", true);
  closeMiniGame();
}

// The card's flag must be set before taluoOK() reads it, or the fourth card would not open the
// box.
void House7Base::placeCard(const std::string& setId, const std::string& item, const std::string& key) {
  set(setId, true);
  removeItem(item);
  say(key);
  taluoOK();
}

void House7Base::buildHotspots() {
  // The callback is attached before the game opens, so a solved board reaches huarongComp().
  auto slidingBlocks = [this] {
    auto g = play();
    if (!g) return;
    if (auto game = std::dynamic_pointer_cast<HuaRongGame>(g->getMiniGame("huarong")))
      game->cb_complete = [this] { huarongComp(); };
    openMiniGame("huarong");
  };
  // Solved leads to the close-up, cracked leads to the game, and before "7_1_qiang" is set by the
  // daughter's room neither row holds. The talk is given once, the game each time.
  rows("house7_youxi", {
      {[this] { return on("7_1_guoguan"); }, [this] { closeUp(daqiang); }},
      {[this] { return on("7_1_qiang"); },
       [this, slidingBlocks] {
         if (off("7_1_qiangTalk")) {
           set("7_1_qiangTalk", true);
           say("h7_huarong");
         }
         slidingBlocks();
       }},
  });
  rows("house7_xiangzi", {{{}, [this] { showPic("house7_5"); }}});
  rows("house7_men", {
      {[this] { return on("4_1_menK"); }, [this] { toRoom(std::string("house4_3"), &Play::openHouse4); }},
      {{}, [this] { say("house7_men"); }},
  });
  // While the TV is on and the video runs, neither row holds and the switch does nothing.
  rows("house7_dianshiKG", {
      {[this] { return off("7_2_dianshi"); }, [this] { set("7_2_dianshi", true); sound("kaiguan"); }},
      {[this] { return !_isLuxiangPlay; }, [this] { set("7_2_dianshi", false); sound("kaiguan"); }},
  });
  // With the tape in, a dark TV gets a remark, an idle recorder starts, and a running one meets
  // the empty row, which keeps the click from reaching the remark meant for a recorder without a
  // tape.
  rows("house7_luxiangji", {
      {[this] { return on("7_2_lxdSet") && off("7_2_dianshi"); }, [this] { say("house7_luxiangji2"); }},
      {[this] { return on("7_2_lxdSet") && !_isLuxiangPlay; }, [this] { startVideo(); }},
      {[this] { return on("7_2_lxdSet"); }, {}},
      {[this] { return selected("Item_503"); },
       [this] {
         say("h7_luxiagdai");
         removeItem("Item_503");
         set("7_2_lxdSet", true);
       }},
      {{}, [this] { say("house7_luxiangji"); }},
  });
  // Taking the key hangs on "7_2_yinView", not on the glint's own flag "7_2_yinguangShow".
  rows("house7_yin", {
      {[this] { return on("7_2_yinView") && off("7_2_yin"); }, [this] { set("7_2_yin", true); addItem("Item_702"); }},
  });
  rows("house7_emo", {
      {[this] { return off("7_3_emo"); }, [this] { set("7_3_emo", true); addItem("Item_604"); }},
  });
  rows("house7_wugong", {
      {[this] { return off("7_3_wugong"); }, [this] { set("7_3_wugong", true); addItem("Item_703"); }},
  });
  rows("house7_deng", {
      {[this] { return off("7_4_deng"); }, [this] { set("7_4_deng", true); addItem("Item_701"); }},
      {{}, [this] { say("house7_wanju"); }},
  });
  auto revealed = [this] { return on("7_5_taluoShow"); };
  // Builds the condition for one card: the places must be revealed and that card selected. The
  // name and the check are copied, as the rows outlive this function.
  auto card = [this, revealed](const char* item) {
    return [this, revealed, i = std::string(item)] { return revealed() && selected(i); };
  };
  // The opened box comes first, to give Item_605 once and then only a remark. The empty revealed
  // row swallows clicks without a fitting card, so the last remark is heard only before the places
  // appear.
  rows("house7_taluo", {
      {[this] { return on("7_5_taluoOver") && off("7_5_she"); }, [this] { set("7_5_she", true); addItem("Item_605"); }},
      {[this] { return on("7_5_taluoOver"); }, [this] { say("house7_taluoOver"); }},
      {card("Item_601"), [this] { placeCard("7_5_ssSet", "Item_601", "house7_taluo1"); }},
      {card("Item_602"), [this] { placeCard("7_5_spSet", "Item_602", "house7_taluo2"); }},
      {card("Item_603"), [this] { placeCard("7_5_hdSet", "Item_603", "house7_taluo3"); }},
      {card("Item_604"), [this] { placeCard("7_5_emSet", "Item_604", "house7_taluo4"); }},
      {revealed, {}},
      {{}, [this] { say("h7_taluoxiang"); }},
  });
  // The way back undoes the split made in the daughter's room: a party of one is joined up again
  // after the room has changed. A larger party just moves.
  rows("house7_chuanghu", {
      {[this] { return on("4_1_menK"); }, [this] { say("house6_chuanghu2"); }},
      {{}, [this] {
         toRoom(std::string("house6_1"), &Play::openHouse6);
         if (auto g = play(); g && g->partySize() == FATHER_ALONE) houseparty::rejoinFather(*g);
       }},
  });
  for (const char* key : {"house7_chuang", "house7_dianshi", "house7_chouti", "house7_shu", "house7_naozhong",
                          "house7_wanju", "house7_feiji"})
    rows(key, {{{}, [this, k = std::string(key)] { say(k); }}});
}

void House7Base::buildRedraws() {
  // Needs both flags, so it is run from the groups of both.
  auto solved = [this] { show(pic1, "guoguan_mc", on("7_1_qiang") && on("7_1_guoguan")); };
  redrawGroup({"7_1_qiang"}, [this, solved] {
    show(pic1, "bg_mc", on("7_1_qiang"));
    solved();
  });
  redrawGroup({"7_1_guoguan"}, solved);
  // Putting the tape in gives the stopped look; startVideo() and yinHide() swap the two signs from
  // then on.
  redrawGroup({"7_2_lxdSet"}, [this] {
    show(pic2, "luxiandgai_mc", on("7_2_lxdSet"));
    show(pic2, "play_mc", false);
    show(pic2, "stop_mc", on("7_2_lxdSet"));
  });
  // The key and its glint both follow "7_2_yin": a taken key leaves no glint over an empty place.
  redrawGroup({"7_2_yinView", "7_2_yin", "7_2_yinguangShow"}, [this] {
    show(pic2, "yin_mc", on("7_2_yinView") && off("7_2_yin"));
    show(pic2, "mask_mc.yinguang_mc", off("7_2_yin") && on("7_2_yinguangShow"));
  });
  redrawGroup({"7_2_dianshi"}, [this] { show(pic2, "dianshi_mc", on("7_2_dianshi")); });
  redrawGroup({"7_3_emo"}, [this] { show(pic3, "emo_mc", off("7_3_emo")); });
  redrawGroup({"7_3_wugong"}, [this] { show(pic3, "wugong_mc", off("7_3_wugong")); });
  redrawGroup({"7_4_deng"}, [this] { show(pic4, "deng_mc", off("7_4_deng")); });
  redrawGroup({"7_5_taluoShow"}, [this] { show(pic5, "laluoShow_mc", on("7_5_taluoShow")); });
  redrawGroup({"7_5_ssSet"}, [this] { show(pic5, "sishen_mc", on("7_5_ssSet")); });
  redrawGroup({"7_5_spSet"}, [this] { show(pic5, "shenpan_mc", on("7_5_spSet")); });
  redrawGroup({"7_5_hdSet"}, [this] { show(pic5, "huangdi_mc", on("7_5_hdSet")); });
  redrawGroup({"7_5_emSet"}, [this] { show(pic5, "emo_mc", on("7_5_emSet")); });
  auto snake = [this] { show(pic5, "she_mc", on("7_5_taluoOver") && off("7_5_she")); };
  // The four card flags stay on after the box opens, so the cards and their places are hidden here
  // by hand. The shut state rewinds the animation to frame 1, ready to play when the last card
  // goes in.
  redrawGroup({"7_5_taluoOver"}, [this, snake] {
    auto box = std::dynamic_pointer_cast<rt::MovieClip>(part(pic5, "donghua_mc"));
    if (on("7_5_taluoOver")) {
      for (const char* name : {"sishen_mc", "shenpan_mc", "huangdi_mc", "emo_mc", "laluoShow_mc"}) show(pic5, name, false);
      if (box) {
        box->visible = true;
        box->play();
      }
      frame(pic5, "xiangzi_mc", 2);
    } else {
      if (box) {
        box->visible = false;
        box->gotoAndStop(1);
      }
      frame(pic5, "xiangzi_mc", 1);
    }
    snake();
  });
  redrawGroup({"7_5_she"}, snake);
}
