/*
 * Drives the grandfather's room through long chains of flags: hotspot rows move a chain on by one
 * step and redraw groups show where it stands. Two diaries share one page-turning routine, though
 * the grandfather's pages first pass through a dialogue that also unlocks things elsewhere in the
 * room. The light and potion games report their completion through callbacks attached when they
 * are opened, and the ring animation reports when the statue may speak. The dialogues that several
 * methods need are built in buildHotspots() and kept as members, so it must run before them.
 */
#include "src/house/House8Base.h"

#include "src/play/Play.h"
#include "src/house/clips/House8DiaryPages.h"
#include "src/house/clips/House8RingClip.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/potion/PotionGame.h"

namespace {
// Frame numbers: the first picks the emblem on the statue's door, the other two are where the ring
// animation and the floor opening begin to play.
constexpr int SNAKE_EMBLEM = 5;
constexpr int RING_START = 2;
constexpr int FLOOR_OPENING = 3;
}  // namespace

// Gives null both for an absent part and for one that is no movie clip, so callers need a single
// test.
std::shared_ptr<rt::MovieClip> House8Base::clip(const std::shared_ptr<rt::DisplayObjectContainer>& view,
                                                const std::string& path) const {
  return std::dynamic_pointer_cast<rt::MovieClip>(part(view, path));
}

void House8Base::init() {
  windBox.clear();
  buildViews(4, false);
  showPic("house8_1");
  mamaDiary = createClip("house8_3_riji");
  yeyeDiary = createClip("house8_3_yeriji");
  // Both diaries use the same builder; this one also has a page-turning clip, the grandfather's
  // has none.
  buildDiary(neirong_, mamaDiary, true, &House8Base::onNeirongPrev, &House8Base::onNeirongNext,
             &House8Base::onNeirongBack);
  buildDiary(yeye_, yeyeDiary, false, &House8Base::onYeyePrev, &House8Base::onYeyeNext, &House8Base::onYeyeBack);
  // The grandfather's pages can ask for a turn themselves, true for forward, and that request goes
  // through the dialogue check in onYeyeRiji().
  if (auto pages = std::dynamic_pointer_cast<House8DiaryPages>(yeye_.pages))
    pages->cb_riji = [this](bool b) { onYeyeRiji(b); };
  // The ring and its glow stay hidden and take no clicks until playRing() shows them.
  for (const char* name : {"jzdonghua_mc", "guang_mc"})
    if (auto p = part(pic3, name)) {
      if (auto* i = p->asInteractive()) i->mouseEnabled = false;
      p->visible = false;
    }
  // The statue can answer only after the ring clip has called this; until then its hotspot merely
  // logs.
  if (auto ring = std::dynamic_pointer_cast<House8RingClip>(part(pic3, "jzdonghua_mc")))
    ring->cb_speak = [this] { set("8_3_keduihua", true); };
  if (auto emblem = clip(pic3, "shigao_mc.menfu_mc.mc_mc")) emblem->gotoAndStop(SNAKE_EMBLEM);
  configureLock();
  buildHotspots();
  buildRedraws();
}

// Gives the lock its two parts, its item, its flags and its lines. This comes before the tables
// because the statue's rows call click() and a redraw calls refreshView().
void House8Base::configureLock() {
  lock.lock = part(pic3, "shigao_mc.suo_mc");
  lock.spell = part(pic3, "shigao_mc.menfu_mc");
  lock.itemId = "Item_605";
  lock.door_K_Id = "8_3_menK";
  lock.door_F_Id = "8_3_menF";
  lock.talk_spell = "house8_sheFu";
  lock.talk_lockSecond = "house8_sheSuo";
  lock.talk_useItem = "h8_fengyin";
}

// --- the diaries ---

void House8Base::buildDiary(Diary& diary, const std::shared_ptr<rt::DisplayObjectContainer>& closeUpClip,
                            bool withTurn, void (House8Base::*prev)(), void (House8Base::*next)(),
                            void (House8Base::*back)()) {
  // Without pages there is nothing to turn, so no button is wired, and the later methods test the
  // same pointer before use.
  diary.pages = clip(closeUpClip, "info_mc");
  if (withTurn) diary.turn = clip(closeUpClip, "fanye_mc");
  if (!diary.pages) return;
  const std::pair<const char*, void (House8Base::*)()> buttons[] = {{"prev_btn", prev}, {"next_btn", next},
                                                                    {"back_btn", back}};
  for (const auto& button : buttons) {
    // The method pointer is copied into the listener, since the array of buttons is gone by the
    // time of a click.
    auto handler = button.second;
    if (auto b = diary.pages->getChildByName(button.first))
      diary.buttons += b->addEventListener(rt::MouseEvent::CLICK, [this, handler](rt::Event&) { (this->*handler)(); });
  }
  diary.pages->visible = false;
}

// Moves only inside 1 to totalFrames(). From page 1 a step of -1 gives 0, so the page stays and
// the turning clip does not play, but the sound and the button refresh still happen.
void House8Base::turnPage(Diary& diary, int step) {
  auto& p = diary.pages;
  if (!p) return;
  const int target = p->currentFrame() + step;
  if (target >= 1 && target <= p->totalFrames()) {
    p->gotoAndStop(target);
    if (diary.turn) diary.turn->gotoAndPlay(step > 0 ? "next" : "prev");
  }
  sound("zhi");
  refreshButtons(diary);
}

// In a diary of five pages, page 1 shows only next, page 3 shows both and page 5 only prev. If
// either button is not found, both are left as they are.
void House8Base::refreshButtons(const Diary& diary) {
  const auto& p = diary.pages;
  if (!p) return;
  auto prev = p->getChildByName("prev_btn");
  auto next = p->getChildByName("next_btn");
  if (!prev || !next) return;
  const bool first = p->currentFrame() == 1;
  const bool last = p->currentFrame() == p->totalFrames();
  next->visible = first || !last;
  prev->visible = !first;
}

void House8Base::onNeirongPrev() { turnPage(neirong_, -1); }
void House8Base::onNeirongNext() { turnPage(neirong_, 1); }
// Hides the pages but leaves the close-up open, so the diary can be opened again from its cover.
void House8Base::onNeirongBack() {
  if (neirong_.pages) neirong_.pages->visible = false;
}
void House8Base::onYeyePrev() { turnPage(yeye_, -1); }
void House8Base::onYeyeNext() { turnPage(yeye_, 1); }
void House8Base::onYeyeBack() {
  if (yeye_.pages) yeye_.pages->visible = false;
}
void House8Base::refreshNeirong() { refreshButtons(neirong_); }
void House8Base::refreshYeye() { refreshButtons(yeye_); }

// Until the dialogue has been held, a request in either direction starts it instead of turning.
// The dialogue's end sets the flag and goes one page forward by itself; from then on the direction
// counts.
void House8Base::onYeyeRiji(bool b) {
  if (off("8_3_rijiDuihua")) {
    pageEightTalk_();
    return;
  }
  if (b)
    onYeyeNext();
  else
    onYeyePrev();
}

// --- completions ---

void House8Base::completeShe() {
  set("8_3_menK", true);
  closeMiniGame();
  debug("completeShe");
}

// Solving the lights frees the floor door. Item_804 is tested for first, as the player may not be
// carrying it.
void House8Base::lightComp() {
  set("8_4_jiubei", true);
  if (has("Item_804")) removeItem("Item_804");
  closeMiniGame();
}

// The flag makes the finished potion available on the table; the mini game is closed by the end of
// the dialogue, not here. The two ingredients are removed only if still carried.
void House8Base::yaoshuiOver() {
  set("8_4_yaoshuiOver", true);
  potionTalk_();
  for (const char* item : {"Item_803", "Item_804"})
    if (has(item)) removeItem(item);
}

// Called both when the ring is put on and from its redraw; a second call just starts the two clips
// again from frame 2.
void House8Base::playRing() {
  for (const char* name : {"jzdonghua_mc", "guang_mc"})
    if (auto c = clip(pic3, name)) {
      c->visible = true;
      c->gotoAndPlay(RING_START);
    }
}

// --- the tables ---

void House8Base::buildHotspots() {
  potionTalk_ = dialogueThen("h8_yaoshui", [this] { closeMiniGame(); });
  // The flag is set before the page turns, and the turn calls onYeyeNext() directly, so it does
  // not run into the dialogue check again. "8_1_shiti" is what lets Item_808 be taken in the first
  // view.
  pageEightTalk_ = dialogueThen("h8_yeriji", [this] {
    light();
    say("h8_yeriji2");
    set("8_3_rijiDuihua", true);
    set("8_1_shiti", true);
    onYeyeNext();
  });
  rows("house8_louti", {{{}, [this] { toRoom(std::string("house1_2"), &Play::openHouse1); }}});
  rows("house8_tou", {
      {[this] { return on("8_3_duihuaOver") && off("8_1_tou"); }, [this] { set("8_1_tou", true); addItem("Item_809"); }},
  });
  // Read from the top: solved, opened, being opened, still shut. The solved row must precede the
  // opened one, as "8_1_anmen" stays on and the game would start over.
  rows("house8_ange", {
      {[this] { return on("8_1_anmen") && on("8_4_jiubei"); }, [this] { say("common_noNecessary"); }},
      {[this] { return on("8_1_anmen"); },
       [this] {
         openMiniGame("deng");
         auto g = play();
         // The game is reset and given its callback on each opening, so an unsolved attempt starts
         // fresh.
         if (auto lights = g ? std::dynamic_pointer_cast<LightGame>(g->getMiniGame("deng")) : nullptr) {
           lights->initGameDate();
           lights->cb_complete = [this] { lightComp(); };
         }
       }},
      {[this] { return selected("Item_802"); },
       [this] {
         sound("kacha");
         set("8_1_anmen", true);
         removeItem("Item_802");
       }},
      {{}, [this] { say("house8_ange"); }},
  });
  // The cloth comes away on the first click and Item_805 is taken on the second; after that no row
  // holds.
  rows("house8_luosidao", {
      {[this] { return off("8_1_bu"); }, [this] { set("8_1_bu", true); }},
      {[this] { return off("8_1_luosidao"); }, [this] { set("8_1_luosidao", true); addItem("Item_805"); }},
  });
  rows("house8_chuizi", {
      {[this] { return on("8_1_shiti") && off("8_1_chuizi"); }, [this] { set("8_1_chuizi", true); addItem("Item_808"); }},
  });
  rows("house8_chanzi", {
      {[this] { return off("8_2_chanzi"); }, [this] { set("8_2_chanzi", true); addItem("Item_802"); }},
  });
  rows("house8_xiangkuang", {
      {[this] { return off("8_2_zhaopian"); }, [this] { set("8_2_zhaopian", true); addItem("Item_806"); }},
  });
  // With Item_801 selected, click one removes the lock and uses the item up, click two opens the
  // chest, click three shows the diary. Without it, the shut chest gives only the remark.
  rows("house8_xiangzi", {
      {[this] { return on("8_2_xiangzi"); }, [this] { closeUp(mamaDiary); }},
      {[this] { return off("8_2_suotou") && selected("Item_801"); },
       [this] {
         set("8_2_suotou", true);
         removeItem("Item_801");
       }},
      {[this] { return off("8_2_suotou"); }, [this] { say("house8_suotou"); }},
      {{}, [this] { set("8_2_xiangzi", true); }},
  });
  rows("house8_rijineirong", {{{}, [this] {
                                 if (neirong_.pages) neirong_.pages->visible = true;
                               }}});
  rows("house8_yeyeneirong", {{{}, [this] {
                                 if (yeye_.pages) yeye_.pages->visible = true;
                               }}});
  rows("house8_juzi", {
      {[this] { return off("8_2_juzi"); }, [this] { set("8_2_juzi", true); addItem("Item_801"); }},
  });
  // Only logs the flag; as the last row of the statue it is all that happens while the ring still
  // turns.
  auto speaks = [this] { debug(std::string("8_3_keduihua = ") + (on("8_3_keduihua") ? "true" : "false")); };
  // One hotspot carries the statue's whole story: break the plaster with Item_808, open the lock,
  // clear "8_3_dan", put on the ring (Item_307), wait for the ring clip, then talk. Each row
  // relies on the earlier steps being done, so moving one changes the story. The row for
  // "8_3_duihuaOver" stands above "8_3_keduihua" because the latter stays on, and the first talk
  // would otherwise repeat.
  rows("house8_shigaoxiang", {
      {[this] { return off("8_3_shixiang") && selected("Item_808"); },
       [this] {
         say("house8_qiaosui");
         set("8_3_shixiang", true);
         removeItem("Item_808");
         set("8_3_menK", on("8_3_menK"));
         sound("qiedangao");
       }},
      {[this] { return off("8_3_shixiang"); }, [this] { say("house8_shigao"); }},
      {[this] { return off("8_3_menK"); }, [this] { lock.click(); }},
      {[this] { return off("8_3_dan"); }, [this] { set("8_3_dan", true); }},
      {[this] { return off("8_3_jiezhi") && selected("Item_307"); },
       [this] {
         set("8_3_jiezhi", true);
         removeItem("Item_307");
         playRing();
       }},
      {[this] { return off("8_3_jiezhi"); }, [this] { say("h8_jiezhi"); }},
      {[this] { return on("8_3_duihuaOver"); }, [this, speaks] { speaks(); say("h8_jiezhi3"); }},
      {[this] { return on("8_3_keduihua"); },
       [this, speaks] {
         speaks();
         say("h8_jiezhi2");
         set("8_3_duihuaOver", true);
       }},
      {{}, speaks},
  });
  rows("house8_suishigao", {{[this] { return on("8_3_shixiang"); }, [this] { say("house8_suishigao"); }}});
  rows("house8_taideng", {{{}, {}}});
  // Item_811 comes from the finished potion; it is used up here, and later clicks open the diary.
  rows("house8_riji", {
      {[this] { return on("8_3_riji"); }, [this] { closeUp(yeyeDiary); }},
      {[this] { return selected("Item_811"); },
       [this] {
         set("8_3_riji", true);
         removeItem("Item_811");
       }},
      {{}, [this] { say("house8_riji"); }},
  });
  rows("house8_jiu", {
      {[this] { return off("8_4_yaoshui"); }, [this] { openMiniGame("jiu"); }},
      {{}, [this] { say("common_noNecessary"); }},
  });
  // The floor door needs the solved lights first; the next click raises the table, and further
  // ones only give a remark.
  rows("house8_diban", {
      {[this] { return on("8_4_jiubei") && on("8_4_jiuUp"); }, [this] { say("house8_diban2"); }},
      {[this] { return on("8_4_jiubei"); }, [this] { set("8_4_jiuUp", true); }},
      {{}, [this] { say("house8_diban"); }},
  });
  // Shared by the table and the potion itself. Before the potion is finished neither row holds: a
  // click on the potion then does nothing, while one on the table goes on to the game.
  const std::vector<Row> potionTaken = {
      {[this] { return on("8_4_yaoshuiOver") && off("8_4_yaoshui"); },
       [this] {
         set("8_4_yaoshui", true);
         addItem("Item_811");
       }},
      {[this] { return on("8_4_yaoshuiOver"); }, [this] { say("house8_yaoshui4"); }},
  };
  // While the table is down, its click is handed to the "house8_jiu" hotspot. Once up, the rows
  // for the finished potion must come before the unconditional one, or the game would open again.
  // With the potion done but not taken, the first click gives Item_811 and the next gives the
  // remark.
  std::vector<Row> table = {{[this] { return off("8_4_jiuUp"); }, [this] { houseClick("house8_jiu"); }}};
  table.insert(table.end(), potionTaken.begin(), potionTaken.end());
  table.push_back({{}, [this] {
                     openMiniGame("yaoshui");
                     auto g = play();
                     if (auto potion = g ? std::dynamic_pointer_cast<PotionGame>(g->getMiniGame("yaoshui")) : nullptr) {
                       // Done on each opening, so the game refreshes its state and its completion
                       // reaches yaoshuiOver().
                       potion->refreshJiu();
                       potion->cb_complete = [this] { yaoshuiOver(); };
                     }
                   }});
  rows("house8_taizi", table);
  rows("house8_yaoshui", potionTaken);
  rows("house8_jinyaoshi", {
      {[this] { return off("8_3_jinyaoshi"); }, [this] { set("8_3_jinyaoshi", true); addItem("Item_810"); }},
  });
  rows("house8_zawu", {{{}, [this] { say("house8_zawu"); }}});
}

void House8Base::buildRedraws() {
  redrawGroup({"8_1_shiti", "8_1_chuizi"}, [this] {
    frame(pic1, "shou_mc", on("8_1_shiti") ? 2 : 1);
    show(pic1, "chuizi_mc", on("8_1_shiti") && off("8_1_chuizi"));
  });
  redrawGroup({"8_1_tou"}, [this] { show(pic1, "tou_mc", off("8_1_tou")); });
  redrawGroup({"8_1_bu"}, [this] { show(pic1, "bu_mc", off("8_1_bu")); });
  redrawGroup({"8_1_luosidao"}, [this] { show(pic1, "luosidao_mc", off("8_1_luosidao")); });
  redrawGroup({"8_1_anmen"}, [this] { show(pic1, "p9gaizi_mc", off("8_1_anmen")); });
  redrawGroup({"8_2_juzi"}, [this] { show(pic2, "juzi_mc", off("8_2_juzi")); });
  redrawGroup({"8_2_chanzi"}, [this] { show(pic2, "chanzi_mc", off("8_2_chanzi")); });
  redrawGroup({"8_2_suotou"}, [this] { show(pic2, "suotou_mc", off("8_2_suotou")); });
  redrawGroup({"8_2_xiangzi"}, [this] {
    frame(pic2, "xiangzi_mc", on("8_2_xiangzi") ? 2 : 1);
    show(pic2, "riji_mc", on("8_2_xiangzi"));
  });
  redrawGroup({"8_2_zhaopian"}, [this] { show(pic2, "xiangpian_mc", off("8_2_zhaopian")); });
  // The later stage wins: "8_3_dan" gives frame 3 whatever the other flag says, "8_3_shixiang"
  // alone gives 2, and neither gives 1.
  redrawGroup({"8_3_shixiang", "8_3_dan"}, [this] {
    frame(pic3, "shigao_mc", on("8_3_dan") ? 3 : on("8_3_shixiang") ? 2 : 1);
  });
  // The lock stays hidden under whole plaster. "8_3_shixiang" is read here but is not in the
  // group, which is why the statue's first row writes "8_3_menK" back with its own value after
  // breaking the plaster: that runs this redraw again.
  redrawGroup({"8_3_menF", "8_3_menK"}, [this] {
    if (on("8_3_shixiang")) {
      lock.refreshView();
    } else {
      show(pic3, "shigao_mc.menfu_mc", false);
      show(pic3, "shigao_mc.suo_mc", false);
    }
  });
  // An opened book plays from frame 2; an unopened one rests on frame 1.
  redrawGroup({"8_3_riji"}, [this] {
    auto book = clip(pic3, "shudonghua_mc");
    if (!book) return;
    if (on("8_3_riji"))
      book->gotoAndPlay(2);
    else
      book->gotoAndStop(1);
  });
  // A play saved while the ring was turning, before the grandfather could speak, turns it again:
  // else the statue would stay silent for good.
  redrawGroup({"8_3_jiezhi"}, [this] {
    if (on("8_3_jiezhi") && off("8_3_keduihua")) playRing();
  });
  redrawGroup({"8_3_jinyaoshi"}, [this] { show(pic3, "jinyaoshi_mc", off("8_3_jinyaoshi")); });
  redrawGroup({"8_4_jiubei"}, [this] { frame(pic4, "gaizi_mc", on("8_4_jiubei") ? 2 : 1); });
  // The floor door opens and the table rises only when the table holds the door open.
  redrawGroup({"8_4_jiuUp"}, [this] {
    auto door = clip(pic4, "gaizi_mc");
    auto table = clip(pic4, "taizi_mc");
    // Both flags are needed. Otherwise the table rests on frame 2, and the door is left to the
    // "8_4_jiubei" group, which picks its frame.
    if (on("8_4_jiubei") && on("8_4_jiuUp")) {
      if (door) door->gotoAndPlay(FLOOR_OPENING);
      if (table) table->gotoAndPlay(FLOOR_OPENING);
    } else if (table) {
      table->gotoAndStop(2);
    }
  });
  // The glow marks a potion that is finished but not yet taken. It is set in the room and in the
  // potion game alike, so the two pictures agree.
  redrawGroup({"8_4_yaoshuiOver", "8_4_yaoshui"}, [this] {
    const bool glow = off("8_4_yaoshui") && on("8_4_yaoshuiOver");
    show(pic4, "guang_mc", glow);
    auto g = play();
    if (auto potion = g ? std::dynamic_pointer_cast<PotionGame>(g->getMiniGame("yaoshui")) : nullptr)
      if (potion->guang_mc) potion->guang_mc->visible = glow;
  });
}
