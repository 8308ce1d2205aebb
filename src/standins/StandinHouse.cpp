/*
 * Builds a room out of numbered view symbols and runs it by string ids. init links the views into
 * a ring and shows the first; houseClick turns a hotspot id into items, flags, a room change or an
 * ending; the completion methods set a flag for the room they belong to. Flags decide what a click
 * still does, and redraw brings the picture in line with the flag whose id it gets.
 */
#include "src/standins/StandinHouse.h"

#include <algorithm>

#include "runtime/library/Library.h"
#include "src/Game.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/EffectsLayer.h"
#include "src/layer/UILayer.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/sound/SoundManager.h"

namespace {
// Room 5 has two views in its ring, the other rooms four.
int ringSize(int room) { return room == 5 ? 2 : 4; }
bool hasCloseUp(int room) { return room == 2 || room == 7; }
int firstView(int room) { return room == 3 ? 3 : 1; }

void showSeal(const std::shared_ptr<rt::DisplayObjectContainer>& view, bool placed, bool open) {
  if (!view) return;
  // The seal shows only between the two flags: placed and not yet open. Once the door is open it
  // stays hidden, whatever placed says.
  if (auto seal = view->getChildByName("menfu_mc")) seal->visible = placed && !open;
}
}  // namespace

void StandinHouse::init() {
  auto& lib = rt::Library::instance();
  const int n = ringSize(room_);
  std::shared_ptr<rt::DisplayObjectContainer>* fields[] = {&pic1, &pic2, &pic3, &pic4, &pic5};
  for (int k = 1; k <= n; ++k) {
    auto vo = std::make_shared<HousePicVO>();
    vo->id = view(k);
    vo->pic = lib.create<rt::DisplayObjectContainer>(vo->id);
    // Views count from 1 but the remainder from 0, hence the + 1. With n = 4, view 4 has 4 % 4 + 1
    // = 1 on its right and 6 % 4 + 1 = 3 on its left; view 1 has 3 % 4 + 1 = 4 on its left. Adding
    // n - 2 keeps the operand from going negative. With n = 2 both neighbours are the same view.
    vo->rightId = view(k % n + 1);
    vo->leftId = view((k + n - 2) % n + 1);
    *fields[k - 1] = vo->pic;
    addPic(vo->id, vo);
  }
  if (hasCloseUp(room_)) {
    auto vo = std::make_shared<HousePicVO>();
    vo->id = view(5);
    vo->pic = lib.create<rt::DisplayObjectContainer>(vo->id);
    // The close-up stays outside the ring: its only link leads down to view 1. pic5 is free for it
    // because a ring has at most four views.
    vo->downId = view(1);
    pic5 = vo->pic;
    addPic(vo->id, vo);
  }
  // Comes after every addPic, since the view to show is named by its id.
  showPic(view(firstView(room_)), true);
}

void StandinHouse::houseClick(const std::string& id) {
  auto g = play();
  if (!g) return;
  // A flag guards each pickup, so a second click matches no branch and gives nothing.
  if (id == "house1_tiepian" && !on("1_2_tiepian")) {
    addItem("Item_102");
    set("1_2_tiepian", true);
  } else if (id == "house1_shikuai" && !on("1_1_shikuai")) {
    addItem("Item_104");
    set("1_1_shikuai", true);
  } else if (id == "house1_amulet" && !on("1_1_jiefeng")) {
    g->addAmulet(1);
    set("1_1_jiefeng", true);
  } else if (id == "house1_mama" &&
             std::find(g->playerArray.begin(), g->playerArray.end(), Game::PLAYER_MAMA) == g->playerArray.end()) {
    // Here the player list itself is the guard, so the mother joins once and no flag is needed.
    g->addPlayer(Game::PLAYER_MAMA);
    g->uiLayer->setLightLocation(2);
    g->uiLayer->setIsFaceLightShow(true);
  } else if (id == "house1_fengyin" && !on("1_3_menF")) {
    set("1_3_menF", true);
  } else if (id == "house1_men" && on("1_3_menK")) {
    // The door leads on only after complete() has set 1_3_menK in room 1; until then a click on it
    // does nothing.
    toRoom(2, "house2_1");
  } else if (id == "house2_men") {
    toRoom(1, "house1_3");
  } else if (id == "house2_damen") {
    auto alert = g->alertLayer;
    // The alert stores these callbacks, so a strong pointer to itself would form a cycle and keep
    // it alive for good.
    std::weak_ptr<AlertLayer> weakAlert = alert;
    alert->cb_cancel = [weakAlert] {
      if (auto a = weakAlert.lock()) a->close();
    };
    std::weak_ptr<Game> weakGame = g;
    alert->cb_ok = [weakGame] {
      if (auto play = weakGame.lock(); play && play->badEnd) play->badEnd();
    };
    if (const std::string* text = stringTable::StringTable::getString("common_she").captionText())
      alert->setText(*text);
    alert->show();
  } else if (id == "house2_damenGood") {
    tools::SoundManager::instance().playSound("kaimen");
    if (g->goodEnd) g->goodEnd();
  }
}

void StandinHouse::toRoom(int room, const std::string& viewId) {
  auto g = play();
  if (!g) return;
  std::weak_ptr<Game> weak = g;
  // Room 1 selects openHouse1 and any other number openHouse2; the callers pass 1 or 2.
  void (Game::*open)(const std::optional<std::string>&) = room == 1 ? &Game::openHouse1 : &Game::openHouse2;
  g->effectsLayer->setSwitchFunction(
      [weak, open](const std::optional<std::string>& v) {
        if (auto p = weak.lock()) ((*p).*open)(v);
      },
      viewId);
  g->effectsLayer->switchMap();
}

void StandinHouse::redraw(const std::string& id) {
  const auto endsWith = [&id](const char* tail) {
    const std::string t = tail;
    return id.size() >= t.size() && id.compare(id.size() - t.size(), t.size(), t) == 0;
  };
  if (endsWith("_menF") || endsWith("_menK")) {
    // Both tails are five characters long: "1_3_menF" leaves "1_3", whose third character gives 3
    // and so selects pic3.
    const std::string door = id.substr(0, id.size() - 5);
    const int viewDigit = door.size() >= 3 ? door[2] - '0' : 0;
    std::shared_ptr<rt::DisplayObjectContainer>* fields[] = {&pic1, &pic2, &pic3, &pic4, &pic5};
    // Protects the array index; a door text that is too short gives 0 and ends here as well.
    if (viewDigit < 1 || viewDigit > 5) return;
    auto viewClip = *fields[viewDigit - 1];
    // In room 8 the seal lies one level deeper; if that child is missing, showSeal gets null and
    // returns.
    if (room_ == 8 && viewClip) viewClip = viewClip->getChild<rt::DisplayObjectContainer>("shigao_mc");
    showSeal(viewClip, on(door + "_menF"), on(door + "_menK"));
  } else if (id == "1_2_yuepuBShow" && pic2) {
    // Off means dimmed to a quarter, not hidden, so the clip can still be seen.
    if (auto t = pic2->getChildByName("yuepuB_mc")) t->alpha = on(id) ? 1 : 0.25;
  } else if (id == "1_4_dixiashi" && pic4) {
    if (auto t = pic4->getChildByName("dixiashi_mc")) t->visible = on(id);
  }
}

void StandinHouse::openDoor(const std::string& menK) {
  set(menK, true);
  if (auto g = play()) g->showMiniGame(std::nullopt);
}

void StandinHouse::qiuOver() {
  // This id ends in neither _menF nor _menK and has no branch of its own in redraw, so the picture
  // stays as it is.
  if (room_ == 1) openDoor("1_4_guandao");
}
void StandinHouse::complete() {
  // The completion calls do not say which room they are for, so room_ decides: room 1 opens
  // 1_3_menK, room 2 opens 2_3_menK, and other rooms ignore the call.
  if (room_ == 1) openDoor("1_3_menK");
  if (room_ == 2) openDoor("2_3_menK");
}
void StandinHouse::completeGirl() {
  if (room_ == 4) openDoor("4_2_menK");
}
void StandinHouse::completeBoy() {
  if (room_ == 4) openDoor("4_1_menK");
}
void StandinHouse::completeShe() {
  if (room_ == 8) openDoor("8_3_menK");
}
void StandinHouse::wawaOver() {
  if (room_ == 6) openDoor("6_2_wawa");
}
