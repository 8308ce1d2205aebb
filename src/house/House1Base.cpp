/*
 * Runs the bedroom on named switches. A tap picks a row in buildHotspots, which tests switches and
 * the selected item, then sets switches, gives items and starts talk. The functions in
 * buildRedraws read the same switches to choose clips and frames, so a row changes an object by
 * setting its switch, not by drawing it. init has to create the views and the box close-up before
 * the lock and the redraws use them.
 */
#include "src/house/House1Base.h"

#include "src/play/Play.h"

void House1Base::init() {
  buildViews(4, false);
  showPic("house1_1");
  xiangzi_b = createClip("house1_1_xiangzi");
  configureLock();
  buildHotspots();
  buildRedraws();
}

// The rows and redraws below read the same door switches, so an id changed here must change there
// too. openHouseID and cb_openFunction name one destination and must agree.
void House1Base::configureLock() {
  lock.lock = part(pic3, "suo_mc");
  lock.spell = part(pic3, "menfu_mc");
  lock.itemId = "Item_106";
  lock.openHouseID = "house2_1";
  lock.cb_openFunction = &Play::openHouse2;
  lock.door_K_Id = "1_3_menK";
  lock.door_F_Id = "1_3_menF";
  lock.door_overTalkId = "1_3_duihuaOver";
  lock.door_lockFirstId = "1_3_YD_fengyin";
  lock.talk_open = "map1_over";
  lock.talk_spell = "h1_fengyin2";
  lock.talk_lockFirst = "h1_fengyin";
  lock.talk_lockSecond = "house1_D_men";
  lock.talk_useItem = "h1_fengyin3";
}

void House1Base::buildHotspots() {
  auto g = [this] { return play(); };
  // Row order matters: taps lift the carpet, take the key while it is up, then lay it down. Once
  // the key is gone they only lift and lower it.
  rows("house1_ditan", {
      {[this] { return off("1_1_ditan"); }, [this] { set("1_1_ditan", true); }},
      {[this] { return off("1_1_yaoshi"); }, [this] { addItem("Item_101"); set("1_1_yaoshi", true); }},
      {{}, [this] { set("1_1_ditan", false); }},
  });
  rows("house1_tiekuai", {
      {[this] { return on("1_1_shikuaiShow") && off("1_1_shikuai"); },
       [this] { addItem("Item_105"); set("1_1_shikuai", true); }},
  });
  rows("house1_xiangzi", {
      {[this] { return on("1_1_xiangziOpen"); }, [this] { closeUp(xiangzi_b); }},
      {[this] { return selected("Item_101"); }, [this] { say("house1_xiangzi3"); }},
      {[this] { return selected("Item_103"); },
       [this] {
         sound("kaisuo");
         say("house1_xzOpen");
         closeUp(xiangzi_b);
         removeItem("Item_103");
         set("1_1_xiangziOpen", true);
       }},
      {{}, [this] { say("house1_xiangzi"); }},
  });
  auto motherJoins =
      dialogueThen("house1_jiefeng", [this, g] { joinParty(Play::PLAYER_MAMA, g()->helper(Play::PLAYER_MAMA)); });
  rows("house1_jiefeng", {
      {[this] { return on("1_1_jiefeng"); }, [this] { say("common_noNecessary"); }},
      {{}, [this, motherJoins] {
         sound("jiguang");
         light();
         addAmulet(1);
         // The mother joins in the dialogue's callback, while the switch is set by the row itself,
         // so a later tap meets the first row and gives no second amulet.
         motherJoins();
         set("1_1_jiefeng", true);
       }},
  });
  // Item_101 opens the drawer and is used up, the next tap takes Item_103 and the one after shuts
  // the drawer. From then on 1_2_choutiK, which no row clears, lets taps open it without a key.
  rows("house1_chouti", {
      {[this] { return on("1_2_choutiOpen") && on("1_2_chouti"); },
       [this] { set("1_2_choutiOpen", false); sound("xiaosheng"); }},
      {[this] { return on("1_2_choutiOpen"); }, [this] { addItem("Item_103"); set("1_2_chouti", true); }},
      {[this] { return on("1_2_choutiK"); }, [this] { set("1_2_choutiOpen", true); sound("xiaosheng"); }},
      {[this] { return selected("Item_101"); },
       [this] {
         sound("kaisuo");
         say("house1_kaichouti");
         set("1_2_choutiOpen", true);
         set("1_2_choutiK", true);
         removeItem("Item_101");
       }},
      {{}, [this] { say("house1_chouti"); }},
  });
  rows("house1_yuepuB", {
      {[this] { return on("1_2_yuepuBShow") && off("1_2_yuepuB"); },
       [this] { addItem("Item_302"); set("1_2_yuepuB", true); }},
      {[this] { return on("1_2_yuepuBShow"); }, {}},
      {{}, [this] { say("house1_shafa"); }},
  });
  rows("house1_tiepian", {
      {[this] { return off("1_2_tiepian"); },
       [this, g] {
         addItem("Item_102");
         set("1_2_tiepian", true);
         // Item_102 and Item_104 can be found in either order, so both pick-ups test for the other
         // and whichever comes second shows the help.
         if (has("Item_104")) showHelp(g()->helper(Play::HELP_HECHENG));
       }},
  });
  auto bottleMoved = dialogueThen("house1_pingzi", [this] { sound("xiaosheng"); set("1_3_pingzi", true); });
  // Each row relies on those above having failed. The first tap moves the bottle, then Item_105
  // has to be placed. After that one tap opens the hidden door, the next takes Item_104 and the
  // next shuts the door; with the box gone, taps just open and shut it.
  rows("house1_shugui", {
      {[this] { return off("1_3_pingzi"); }, bottleMoved},
      {[this] { return off("1_3_gaizi") && off("1_3_hezishi") && selected("Item_105"); },
       [this] {
         set("1_3_hezishi", true);
         removeItem("Item_105");
         say("house1_shi");
         sound("xiaosheng");
       }},
      {[this] { return off("1_3_gaizi") && off("1_3_hezishi"); }, [this] { say("house1_ange"); }},
      {[this] { return off("1_3_gaizi"); }, [this] { set("1_3_gaizi", true); sound("kacha"); }},
      {[this] { return off("1_3_hezi"); },
       [this, g] {
         set("1_3_hezi", true);
         addItem("Item_104");
         if (has("Item_102")) showHelp(g()->helper(Play::HELP_HECHENG));
       }},
      {{}, [this] { set("1_3_gaizi", false); sound("kacha"); }},
  });
  // The first trip plays the narration and then opens the hall; 1_3_duihuaOver sends later taps
  // straight there. The lock is given the same switch as door_overTalkId.
  rows("house1_men", {
      {[this] { return on("1_3_menK") && on("1_3_duihuaOver"); },
       [this] { toRoom(std::string("house2_1"), &Play::openHouse2); }},
      {[this] { return on("1_3_menK"); },
       [this] {
         narration("map1_over", openRoom(&Play::openHouse2));
         set("1_3_duihuaOver", true);
       }},
      {{}, [this] { sound("noMen"); say("house1_men"); }},
  });
  rows("house1_menzhen", {
      {[this] { return off("1_1_jiefeng"); }, [this] { say("house1_men"); }},
      {{}, [this] { lock.click(); }},
  });
  rows("house1_guandao", {
      {[this] { return on("1_4_guandao"); }, [this] { say("common_noNecessary"); }},
      {{}, [this] { say("house1_1_bihua"); openMiniGame("guanzi"); }},
  });
  rows("house1_dixiashi", {
      {[this] { return on("1_4_dixiashi"); }, [this] { toRoom(std::string("house8_3"), &Play::openHouse8); }},
  });
  for (const char* key : {"house1_bihua", "house1_xiangzi2", "house1_huaping", "house1_zhen", "house1_jiubei"})
    rows(key, {{{}, [this, k = std::string(key)] { say(k); }}});
  rows("house1_chuangzi", {{{}, [this] { say("house1_1_chuanghu"); }}});
  rows("house1_chuangdan", {{{}, [this] { say("house1_1_chuangdan"); }}});
}

void House1Base::buildRedraws() {
  redrawGroup({"1_1_ditan", "1_1_yaoshi"}, [this] {
    const bool lifted = on("1_1_ditan"), taken = on("1_1_yaoshi");
    // The key is still there in frames 1 (carpet down) and 2 (up), and gone in 3 (up) and 4
    // (down). Taking it with the carpet lifted moves from 2 to 3.
    frame(pic1, "ditan_mc", taken ? (lifted ? 3 : 4) : (lifted ? 2 : 1));
  });
  // The stone's two groups check each other's switch, so redrawing for the show switch cannot
  // bring back a stone already taken.
  redrawGroup({"1_1_shikuaiShow"}, [this] {
    if (off("1_1_shikuai")) show(pic1, "tiekuai_mc", on("1_1_shikuaiShow"));
  });
  redrawGroup({"1_1_shikuai"}, [this] {
    if (on("1_1_shikuai")) show(pic1, "tiekuai_mc", false);
  });
  redrawGroup({"1_1_jiefeng"}, [this] {
    show(xiangzi_b, "hufu_mc", off("1_1_jiefeng"));
    show(pic3, "suo_mc", on("1_1_jiefeng"));
  });
  redrawGroup({"1_2_yuepuBShow", "1_2_yuepuB"}, [this] {
    if (off("1_2_yuepuBShow")) {
      show(pic2, "yuepuB_mc", false);
      show(pic2, "mask_mc.yuepu_mc", true);
    } else {
      show(pic2, "yuepuB_mc", off("1_2_yuepuB"));
      show(pic2, "mask_mc.yuepu_mc", off("1_2_yuepuB"));
    }
  });
  redrawGroup({"1_2_tiepian"}, [this] { show(pic2, "tiepian_mc", off("1_2_tiepian")); });
  redrawGroup({"1_2_choutiOpen", "1_2_chouti"}, [this] {
    show(pic2, "chouti_mc", on("1_2_choutiOpen"));
    if (on("1_2_choutiOpen")) frame(pic2, "chouti_mc", on("1_2_chouti") ? 2 : 1);
  });
  redrawGroup({"1_3_pingzi"}, [this] { show(pic3, "pingzi_mc", off("1_3_pingzi")); });
  redrawGroup({"1_3_hezishi"}, [this] { show(pic3, "anmenshi_mc", on("1_3_hezishi")); });
  redrawGroup({"1_3_gaizi", "1_3_hezi"}, [this] {
    show(pic3, "anshimen_mc", on("1_3_gaizi"));
    show(pic3, "xiaoxiangzi_mc", on("1_3_gaizi") && off("1_3_hezi"));
  });
  redrawGroup({"1_3_menF", "1_3_menK"}, [this] {
    // Until the amulet is taken the lock must not draw itself, since taps on it are still answered
    // with plain talk.
    if (on("1_1_jiefeng")) {
      lock.refreshView();
    } else {
      show(pic3, "suo_mc", false);
      show(pic3, "menfu_mc", false);
    }
  });
  redrawGroup({"1_4_guandao"}, [this] { frame(pic4, "guandao_mc", on("1_4_guandao") ? 2 : 1); });
  redrawGroup({"1_4_dixiashi"}, [this] { show(pic4, "dong_mc", on("1_4_dixiashi")); });
}

// One solved puzzle has two effects: the stone appears in the first view, and the pipe hotspot
// stops opening the game.
void House1Base::qiuOver() {
  sound("diaoluo");
  say("house1_1_bihuaOver");
  closeMiniGame();
  set("1_1_shikuaiShow", true);
  set("1_4_guandao", true);
}

// Sets the switch the lock knows as door_K_Id, which the door's rows and redraw read as open.
void House1Base::complete() {
  set("1_3_menK", true);
  closeMiniGame();
}
