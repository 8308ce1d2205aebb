/*
 * Runs the hall, where taps set switches and the redraws show them, with the lock object handling
 * the study door. Some switches reach other rooms: 2_4_wenzi, set here, lets the study's bookcase
 * open, and studyDoor marks a drawing piece upstairs as taken. At the front door the selected item
 * decides which ending is reached. init needs the views in place before configureLock looks up the
 * lock's parts in pic3.
 */
#include "src/house/House2Base.h"

#include "src/play/Play.h"
#include "src/layer/AlertLayer.h"
#include "src/stringTable/StringTable.h"
#include "src/stringTable/StringValue.h"

namespace {
constexpr int FRONT_DOOR_EMBLEM = 6;
}

void House2Base::init() {
  buildViews(4, true);
  showPic("house2_1");
  // No redraw below touches this emblem, so setting its frame once is enough.
  frame(pic4, "menfu_mc.mc_mc", FRONT_DOOR_EMBLEM);
  configureLock();
  buildHotspots();
  buildRedraws();
}

void House2Base::configureLock() {
  lock.lock = part(pic3, "suo_mc");
  lock.spell = part(pic3, "menfu_mc");
  lock.itemId = "Item_209";
  lock.openHouseID = "house3_3";
  lock.cb_openFunction = &Play::openHouse3;
  lock.door_K_Id = "2_3_menK";
  lock.door_F_Id = "2_3_menF";
  lock.door_overTalkId = "2_3_duihuaOver";
  lock.talk_open = "map2_over";
  lock.talk_spell = "house2_zhizhuFu";
  lock.talk_lockSecond = "house2_zhizhu";
  lock.talk_useItem = "h2_fengyin";
}

// Lets the lock answer the tap first and goes on only if the door is open. Then the drawing items
// held are removed and all four pieces are marked taken, so pieces never found disappear as well.
// A player holding only Item_201 loses it, and pieces B, C and D vanish from their views. Later
// taps set the same values again.
void House2Base::studyDoor() {
  lock.click();
  if (off("2_3_menK")) return;
  for (const char* item : {"Item_201", "Item_202", "Item_203", "Item_204", "Item_210"})
    if (has(item)) removeItem(item);
  for (const char* id : {"2_1_tuzhiA", "2_1_tuzhiB", "2_3_tuzhiD", "4_4_tuzhiC"}) set(id, true);
}

void House2Base::frontDoorAlert() {
  auto g = play();
  if (!g) return;
  auto alert = g->alert();
  // The alert stores these callbacks, so a shared pointer captured here would make it own itself
  // and never be freed.
  std::weak_ptr<AlertLayer> weakAlert = alert;
  alert->cb_cancel = [weakAlert] {
    if (auto a = weakAlert.lock()) a->close();
  };
  std::weak_ptr<Play> weakGame = g;
  alert->cb_ok = [weakGame] {
    if (auto p = weakGame.lock()) p->reachEnding(false);
  };
  if (const std::string* text = stringTable::StringTable::getString("common_she").captionText()) alert->setText(*text);
  alert->show();
}

void House2Base::buildHotspots() {
  // Rows call this after addItem, so the check runs with the new piece already added.
  auto drawingCheck = [this] {
    if (auto g = play()) g->tuzhiS();
  };
  auto cabinet = [this] { toggle("2_1_guimen"); sound("kacha"); };
  rows("house2_men", {{{}, cabinet}});
  // A tap on the closed cabinet opens it, the next takes piece A, and later ones work the door
  // just as house2_men does.
  rows("house2_tuzhiA", {
      {[this] { return off("2_1_guimen"); }, cabinet},
      {[this] { return off("2_1_tuzhiA"); },
       [this, drawingCheck] { set("2_1_tuzhiA", true); addItem("Item_201"); drawingCheck(); }},
      {{}, cabinet},
  });
  // The row with an empty action swallows taps once the score is taken, so the fallback talk is
  // not heard then.
  rows("house2_yuepu1", {
      {[this] { return on("2_1_yuepuAShow") && off("2_1_yuepuA"); },
       [this] { set("2_1_yuepuA", true); addItem("Item_301"); }},
      {[this] { return on("2_1_yuepuAShow"); }, {}},
      {{}, [this] { say("house2_guimen"); }},
  });
  rows("house2_zhuozi", {{{}, [this] { showPic("house2_5"); }}});
  rows("house2_tuzhiB", {
      {[this] { return off("2_1_tuzhiB"); },
       [this, drawingCheck] { set("2_1_tuzhiB", true); addItem("Item_202"); drawingCheck(); }},
  });
  rows("house2_dao", {{[this] { return off("2_1_dao"); }, [this] { set("2_1_dao", true); addItem("Item_208"); }}});
  // Nothing happens until 2_1_dangaoView is on. Then Item_208 must be selected to cut the cake,
  // which uses it up, and the next tap takes Item_304. The cake's frame goes from 1 to 2 to 3
  // along the way.
  rows("house2_dangao", {
      {[this] { return off("2_1_dangaoView"); }, {}},
      {[this] { return off("2_1_dangaoQie") && selected("Item_208"); },
       [this] { sound("qiedangao"); set("2_1_dangaoQie", true); removeItem("Item_208"); }},
      {[this] { return off("2_1_dangaoQie"); }, {}},
      {[this] { return off("2_1_yuepuD"); }, [this] { set("2_1_yuepuD", true); addItem("Item_304"); }},
  });
  rows("house2_chuizi", {{[this] { return off("2_2_chuizi"); }, [this] { set("2_2_chuizi", true); addItem("Item_206"); }}});
  auto upstairs = [this] { toRoom(std::string("house4_1"), &Play::openHouse4); };
  auto stairsTalk = dialogueThen("house2_shanglou", upstairs);
  rows("house2_shanglou", {
      {[this] { return on("2_2_shanglou"); }, upstairs},
      {{}, [this, stairsTalk] { stairsTalk(); set("2_2_shanglou", true); }},
  });
  rows("house2_fengling",
       {{[this] { return off("2_3_fengling"); }, [this] { set("2_3_fengling", true); addItem("Item_207"); }}});
  // The item arrives when the talk ends, though the row sets 2_3_tuzhiD as soon as the talk is
  // started, which blocks a second pick-up. drawingCheck has to follow addItem, so it sits in the
  // callback too.
  auto paintingTalk = dialogueThen("house2_hua", [this, drawingCheck] { addItem("Item_204"); drawingCheck(); });
  rows("house2_hua", {
      {[this] { return off("2_3_tuzhiD"); }, [this, paintingTalk] { paintingTalk(); set("2_3_tuzhiD", true); }},
      {{}, [this] { say("house2_hua2"); }},
  });
  rows("house2_zhizhu", {{{}, [this] { studyDoor(); }}});
  rows("house2_nver", {
      {[this] { return on("2_3_menK"); }, [this] { studyDoor(); }},
      {{}, [this] { say("house2_nver"); }},
  });
  auto candlesLit = dialogueThen("house2_lazhu2", [this] {
    set("2_4_zhutai", true);
    say("house2_lazhu3");
    removeItem("Item_308");
  });
  rows("house2_lazhu", {
      {[this] { return selected("Item_308"); }, candlesLit},
      {{}, [this] { say("house2_lazhu"); }},
  });
  // Readable only once the candles are lit. 2_4_wenzi is what the study's bookcase tests before
  // showing its book.
  rows("house2_wenzi",
       {{[this] { return on("2_4_zhutai"); }, [this] { say("house2_wenzi"); set("2_4_wenzi", true); }}});
  auto badEndPrompt = dialogueThen("h2_damen", [this] { frontDoorAlert(); });
  auto goodEnd = dialogueThen("h2_damen4", [this] {
    if (auto g = play()) g->reachEnding(true);
  });
  // Item_605 leads to the alert, where only OK reaches the ending with false; Item_809 reaches the
  // one with true after its dialogue, with no question asked.
  rows("house2_damen", {
      {[this] { return selected("Item_605"); }, badEndPrompt},
      {[this] { return selected("Item_809"); }, [this, goodEnd] { goodEnd(); sound("kaimen"); }},
      {{}, [this] { say("h2_damen2"); }},
  });
  rows("house2_house1", {{{}, [this] { toRoom(std::string("house1_1"), &Play::openHouse1); }}});
  rows("house2_chouti", {{{}, [this] { say("common_none"); }}});
  for (const char* key : {"house2_bichu", "house2_zhiwu", "house2_pibao", "house2_yuanzhuo", "house2_kafei"})
    rows(key, {{{}, [this, k = std::string(key)] { say(k); }}});
}

void House2Base::onTable(const std::string& name, bool visible) {
  show(pic1, name, visible);
  show(pic5, name, visible);
}

void House2Base::buildRedraws() {
  redrawGroup({"2_1_tuzhiA"}, [this] { show(pic1, "zhipianA_mc", off("2_1_tuzhiA")); });
  redrawGroup({"2_1_tuzhiB"}, [this] { onTable("tuzhiB_mc", off("2_1_tuzhiB")); });
  redrawGroup({"2_1_yuepuAShow", "2_1_yuepuA"}, [this] {
    if (on("2_1_yuepuAShow")) {
      show(pic1, "yuepu1_mc", off("2_1_yuepuA"));
      show(pic1, "mask_mc.yuepuA_mc", off("2_1_yuepuA"));
    } else {
      show(pic1, "yuepu1_mc", false);
    }
  });
  redrawGroup({"2_1_guimen"}, [this] { frame(pic1, "men_mc", on("2_1_guimen") ? 2 : 1); });
  redrawGroup({"2_1_dangaoView", "2_1_dangaoQie", "2_1_yuepuD"}, [this] {
    onTable("dangao_mc", on("2_1_dangaoView"));
    // The score is tested first because it is taken after the cut: with both switches on the frame
    // must be 3, not 2.
    const int f = on("2_1_yuepuD") ? 3 : on("2_1_dangaoQie") ? 2 : 1;
    frame(pic1, "dangao_mc", f);
    frame(pic5, "dangao_mc", f);
  });
  redrawGroup({"2_1_dao"}, [this] { onTable("dao_mc", off("2_1_dao")); });
  redrawGroup({"2_2_chuizi"}, [this] { show(pic2, "chuizi_mc", off("2_2_chuizi")); });
  redrawGroup({"2_3_fengling"}, [this] { show(pic3, "fengling_mc", off("2_3_fengling")); });
  redrawGroup({"2_3_tuzhiD"}, [this] { show(pic3, "tuzhiD_mc", off("2_3_tuzhiD")); });
  redrawGroup({"2_3_menF", "2_3_menK"}, [this] { lock.refreshView(); });
  // This is the lock's door_overTalkId, so the daughter leaves the view once the door's talk is
  // over.
  redrawGroup({"2_3_duihuaOver"}, [this] { show(pic3, "nver_mc", off("2_3_duihuaOver")); });
  redrawGroup({"2_4_zhutai"}, [this] {
    for (const char* name : {"huo1_mc", "huo2_mc", "guang_mc", "wenzi_mc"}) show(pic4, name, on("2_4_zhutai"));
  });
}

// Opens the door by its switch alone; the clean-up of drawing pieces waits for the next tap that
// reaches studyDoor.
void House2Base::complete() {
  set("2_3_menK", true);
  closeMiniGame();
}
