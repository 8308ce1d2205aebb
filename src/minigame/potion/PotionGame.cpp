/*
 * Pours tapped bottles into a cup and compares their order with rightArr. A tap starts donghua_mc
 * with the bottle's number set in it, and the script on its end frame calls playOver, which reads
 * the number back, appends it to jiuArr and moves the bar. isPlaying covers that stretch and
 * blocks a second pour, while currJiu holds the hidden bottle until it is shown again.
 */
#include "src/minigame/potion/PotionGame.h"

#include <algorithm>

#include "src/minigame/MiniGameHost.h"

namespace {
std::string placeName(int n) { return "j_" + std::to_string(n) + "_mc"; }
}  // namespace

const std::vector<std::string>& PotionGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (int i = 1; i <= PLACES; ++i) n.push_back(placeName(i));
    for (const char* s : {"reset_btn", "cancel_btn", "donghua_mc", "guang_mc", "bar_mc"}) n.emplace_back(s);
    return n;
  }();
  return names;
}

void PotionGame::construct() {
  MiniGame::construct();
  for (int i = 1; i <= PLACES; ++i) places[i - 1] = need<WineBase>(placeName(i));
  reset_btn = need<rt::SimpleButton>("reset_btn");
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  donghua_mc = need<rt::MovieClip>("donghua_mc");
  guang_mc = need<rt::MovieClip>("guang_mc");
  bar_mc = need<tools::SimpleBar>("bar_mc");
  bar_mc->setValueMax(PLACES);
  bar_mc->setValue(0);
  takeNoInput(*donghua_mc);
  jiuArr.clear();
  for (auto& place : places) {
    // The listener holds the bottle weakly and so does not keep it alive; lock yields the shared
    // pointer that onPour stores.
    std::weak_ptr<WineBase> weak = place;
    onTap(place, [this, weak](rt::Event&) {
      if (auto b = weak.lock()) onPour(b);
    });
  }
  donghua_mc->addFrameScript(1, [this] { donghua_mc->stop(); });
  donghua_mc->addFrameScript(POUR_END_FRAME, [this] {
    donghua_mc->gotoAndStop(1);
    playOver();
  });
  donghua_mc->stop();
  createHelp("help_mini_8");
  onTap(reset_btn, [this](rt::Event&) { onEmptyCup(); });
  wireCancel();
}

void PotionGame::refreshJiu() { showChosenBottles(places, host().windBox()); }

void PotionGame::reset() {
  jiuArr.clear();
  bar_mc->setValue(0);
}

void PotionGame::onPour(const std::shared_ptr<WineBase>& bottle) {
  if (isPlaying) {
    host().showText("house8_yaoshui3");
    return;
  }
  // A full cup in the wrong order takes no eighth pour until jiuArr is emptied by the reset button
  // or reset.
  if (jiuArr.size() >= PLACES) {
    host().showText("house8_yaoshui1");
    return;
  }
  isPlaying = true;
  bottle->visible = false;
  currJiu = bottle;
  donghua_mc->play();
  if (auto j = donghua_mc->getChild<WineBase>("j_mc")) j->setPos(bottle->pos);
  if (auto di = donghua_mc->getChild<rt::MovieClip>("di_mc")) di->gotoAndStop(bottle->pos);
}

void PotionGame::playOver() {
  auto j = donghua_mc->getChild<WineBase>("j_mc");
  // Without a j_mc the pour counts as 0, which is not in rightArr, so that cup cannot come out
  // right.
  jiuArr.push_back(j ? j->pos : 0);
  bar_mc->setValue(static_cast<std::int32_t>(jiuArr.size()));
  isPlaying = false;
  if (currJiu) currJiu->visible = true;
  currJiu.reset();
  // The size test must come first, since std::equal reads seven entries of jiuArr. Six correct
  // pours still lead to the caption below.
  bool right = jiuArr.size() == PLACES && std::equal(rightArr.begin(), rightArr.end(), jiuArr.begin());
  if (right)
    reportCompletion(cb_complete);
  else
    host().showText("house8_yaoshui2");
}

void PotionGame::onEmptyCup() {
  jiuArr.clear();
  bar_mc->setValue(0);
  host().showText("house8_yaoshui5");
}

