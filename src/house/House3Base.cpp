/*
 * Runs the study, whose puzzles hang on one chain of switches. Four scores placed on the piano
 * allow the mini-game, and a tune finished with the power on sets 3_3_gangqinOver, which frees the
 * gramophone, its three doors and a puzzle piece. Taps set switches through buildHotspots and the
 * redraws turn them into clips, in the room view and in the close-ups. buildHotspots also fills
 * tunePlayed_, so it has to run before the piano can report a finished tune.
 */
#include "src/house/House3Base.h"

#include "src/play/Play.h"
#include "src/minigame/piano/PianoGame.h"

void House3Base::init() {
  buildViews(4, false);
  liushengji = createClip("house3_1_M_lsj");
  book = createClip("house3_2_book");
  showPic("house3_3");
  buildHotspots();
  buildRedraws();
}

// The callback is set before the game opens, so a finished tune has somewhere to report. If the
// cast fails the game still opens, but without it.
void House3Base::openPiano() {
  auto g = play();
  if (!g) return;
  if (auto piano = std::dynamic_pointer_cast<PianoGame>(g->getMiniGame("gangqin")))
    piano->cb_complete = [this] { onPianoOver(); };
  openMiniGame("gangqin");
}

// A tune counts only with the power on. With it off the game gets index 0 and stays open after the
// talk; otherwise tunePlayed_ runs the dialogue, sets 3_3_gangqinOver and closes the game.
void House3Base::onPianoOver() {
  if (off("3_1_dianxian")) {
    if (auto g = play())
      if (auto piano = std::dynamic_pointer_cast<PianoGame>(g->getMiniGame("gangqin"))) piano->currPWIndex(0);
    say("h3_gangqin4");
    return;
  }
  sound("Piano");
  tunePlayed_();
}

// Taps on a door do nothing until the tune is done. Then the key opens the lock and is used up,
// the next tap runs give, and later ones say nothing more is needed. For house3_tong that is
// Item_309, then Item_306. give must set takenId itself, or each further tap would hand out the
// content again.
void House3Base::gramophoneDoor(const std::string& hotspot, const std::string& lockId, const std::string& takenId,
                                const std::string& key, std::function<void()> give) {
  rows(hotspot, {
      {[this] { return off("3_3_gangqinOver"); }, {}},
      {[this, lockId, takenId] { return on(lockId) && off(takenId); }, std::move(give)},
      {[this, lockId] { return on(lockId); }, [this] { say("common_noNecessary"); }},
      {[this, key] { return selected(key); }, [this, lockId, key] { set(lockId, true); removeItem(key); }},
      {{}, [this] { say("house2_xiaomen"); }},
  });
}

// Must run after a score's own switch is set, or the fourth score would not be counted.
void House3Base::scoreCheck() {
  if (on("3_3_y1Set") && on("3_3_y2Set") && on("3_3_y3Set") && on("3_3_y4Set")) set("3_3_yAllSet", true);
}

void House3Base::buildHotspots() {
  tunePlayed_ = dialogueThen("h3_gangqin3", [this] {
    set("3_3_gangqinOver", true);
    closeMiniGame();
  });
  // The toggle comes before the talk, so the line chosen describes the new state: from off, the
  // first tap says house3_dianyuan1.
  rows("house3_dianxian", {{{}, [this] {
                              toggle("3_1_dianxian");
                              sound("xiaosheng");
                              say(on("3_1_dianxian") ? "house3_dianyuan1" : "house3_dianyuan2");
                            }}});
  rows("house3_liushengji", {
      {[this] { return on("3_3_gangqinOver"); }, [this] { closeUp(liushengji); }},
      {{}, [this] { say("house3_lsj"); }},
  });
  rows("house3_pintu2", {{[this] { return on("3_3_gangqinOver") && off("3_3_pintu2"); },
                          [this] { set("3_3_pintu2", true); addItem("Item_402"); }}});
  gramophoneDoor("house3_tong", "3_1_tong", "3_1_you", "Item_309", [this] {
    set("3_1_you", true);
    addItem("Item_306");
  });
  gramophoneDoor("house3_yin", "3_1_yin", "3_1_poqiang", "Item_702", [this] {
    sound("jiguang");
    set("3_1_poqiang", true);
    light();
    addAmulet(3);
    say("h3_poqiang");
  });
  gramophoneDoor("house3_jin", "3_1_jin", "3_1_zhihuan", "Item_810", [this] {
    set("3_1_zhihuan", true);
    addItem("Item_307");
  });
  rows("house3_huochai",
       {{[this] { return off("3_2_huochai"); }, [this] { set("3_2_huochai", true); addItem("Item_308"); }}});
  // The hall's writing has to be read first. The talk plays only once, but the book opens on each
  // tap after that.
  rows("house3_shugui", {
      {[this] { return on("2_4_wenzi"); },
       [this] {
         if (off("3_2_shuTalk")) {
           say("h3_book");
           set("3_2_shuTalk", true);
         }
         closeUp(book);
       }},
      {{}, [this] { say("house3_shugui"); }},
  });
  rows("house3_kaishu", {{{}, [this] { set("3_2_shuOpen", true); }}});
  rows("house3_heshu", {{{}, [this] { set("3_2_shuOpen", false); }}});
  // The amulet can be taken only from the open book, in step with drawBook, which shows it under
  // the same two conditions.
  rows("house3_hufu", {{[this] { return on("3_2_shuOpen") && off("3_2_kejian"); },
                        [this] {
                          sound("jiguang");
                          set("3_2_kejian", true);
                          light();
                          addAmulet(2);
                          say("h4_kejian");
                        }}});
  rows("house3_tongyaoshi", {{[this] { return off("3_2_tongyaoshi"); },
                              [this] { addItem("Item_309"); set("3_2_tongyaoshi", true); }}});
  // This dialogue leads into the first game. The row that starts it sets 3_3_gangqin, so later
  // taps open the piano directly.
  auto unlockPiano = dialogueThen("h3_gangqin2", [this] { openPiano(); });
  std::vector<Row> piano = {
      {[this] { return on("3_3_gangqinOver"); }, [this] { say("common_noNecessary"); }},
      {[this] { return on("3_3_gangqin"); }, [this] { openPiano(); }},
      {[this] { return on("3_3_yAllSet"); }, [this, unlockPiano] { unlockPiano(); set("3_3_gangqin", true); }},
  };
  // Builds one row per score: n = 2 pairs Item_302 with 3_3_y2Set. The names are captured by value
  // because the rows outlive the loop. These rows stand before the two talk rows, so a selected
  // score is placed instead of prompting talk.
  for (int n = 1; n <= 4; ++n) {
    const std::string item = "Item_30" + std::to_string(n), placed = "3_3_y" + std::to_string(n) + "Set";
    piano.push_back({[this, item] { return selected(item); },
                     [this, item, placed] {
                       set(placed, true);
                       removeItem(item);
                       sound("zhi");
                       scoreCheck();
                     }});
  }
  piano.push_back({[this] { return on("3_3_gqT"); }, [this] { say("house3_gq"); }});
  piano.push_back({{}, [this] { say("h3_gangqin1"); set("3_3_gqT", true); }});
  rows("house3_gangqin", std::move(piano));
  // 3_4_addNver is set here, after addPlayer, and not by the row. If there is no play, the
  // daughter is not added and the switch stays off.
  auto daughterJoins = dialogueThen("h3_start", [this] {
    auto g = play();
    if (!g) return;
    g->addPlayer(Play::PLAYER_NVER);
    set("3_4_addNver", true);
    welcome(g->helper(Play::PLAYER_NVER));
  });
  rows("house3_yuepu3", {{[this] { return off("3_4_yuepuC"); },
                          [this, daughterJoins] {
                            set("3_4_yuepuC", true);
                            addItem("Item_303");
                            if (off("3_4_addNver")) daughterJoins();
                          }}});
  rows("house3_quketing", {{{}, [this] { toRoom(std::string("house2_1"), &Play::openHouse2); }}});
  for (const char* key : {"house3_hua", "house3_zhuoshu", "house3_zhuodeng", "house3_zhuogui", "house3_moshui"})
    rows(key, {{{}, [this, k = std::string(key)] { say(k); }}});
}

void House3Base::drawDoor(const std::string& lockClip, const std::string& contentClip, const std::string& lockId,
                          const std::string& takenId) {
  // A locked door shows its lock, an unlocked one its content, and an emptied one neither. Both
  // views are drawn from the same two values, so they cannot disagree.
  const bool shut = off(lockId), content = on(lockId) && off(takenId);
  show(pic1, "liushengji_mc.men_mc." + lockClip, shut);
  show(pic1, "liushengji_mc." + contentClip, content);
  show(liushengji, "men_mc." + lockClip, shut);
  show(liushengji, contentClip, content);
}

// Opening or closing swaps the clips for the two states, including the hotspots that turn the
// book, so only the useful one is visible. The amulet and the key need the open book and must not
// have been taken.
void House3Base::drawBook() {
  const bool open = on("3_2_shuOpen");
  show(book, "kaishu_ca", !open);
  show(book, "shuhe_mc", !open);
  show(book, "heshu_ca", open);
  show(book, "shukai_mc", open);
  show(book, "hufu_mc", open && off("3_2_kejian"));
  show(book, "yaoshi_mc", open && off("3_2_tongyaoshi"));
}

void House3Base::buildRedraws() {
  redrawGroup({"3_1_dianxian"}, [this] { frame(pic1, "dianxian_mc", on("3_1_dianxian") ? 2 : 1); });
  redrawGroup({"3_1_jin", "3_1_zhihuan"}, [this] { drawDoor("j_mc", "zhihuan_mc", "3_1_jin", "3_1_zhihuan"); });
  redrawGroup({"3_1_yin", "3_1_poqiang"}, [this] { drawDoor("y_mc", "poqiang_mc", "3_1_yin", "3_1_poqiang"); });
  redrawGroup({"3_1_tong", "3_1_you"}, [this] { drawDoor("t_mc", "you_mc", "3_1_tong", "3_1_you"); });
  redrawGroup({"3_2_kejian", "3_2_tongyaoshi", "3_2_shuOpen"}, [this] { drawBook(); });
  redrawGroup({"3_2_huochai"}, [this] { show(pic2, "huochai_mc", off("3_2_huochai")); });
  redrawGroup({"3_3_gangqinOver"}, [this] {
    show(pic1, "liushengji_mc.men_mc", on("3_3_gangqinOver"));
    show(pic1, "gaizi_mc", on("3_3_gangqinOver"));
    // The check keeps this group from showing a piece already taken; the 3_3_pintu2 group hides it
    // at the pick-up.
    if (off("3_3_pintu2")) show(pic1, "pintu2_mc", on("3_3_gangqinOver"));
  });
  redrawGroup({"3_3_pintu2"}, [this] { show(pic1, "pintu2_mc", on("3_3_gangqinOver") && off("3_3_pintu2")); });
  for (int n = 1; n <= 4; ++n) {
    const std::string id = "3_3_y" + std::to_string(n) + "Set", clip = "p" + std::to_string(n) + "_mc";
    redrawGroup({id}, [this, id, clip] { show(pic3, clip, on(id)); });
  }
  redrawGroup({"3_4_yuepuC"}, [this] { show(pic4, "yuepu3_mc", off("3_4_yuepuC")); });
}
