#include "src/minigame/wine/WineGame.h"

#include <algorithm>

#include "src/minigame/MiniGameHost.h"

namespace {
std::string rackName(int n) { return "j_" + std::to_string(n) + "_mc"; }
std::string placeName(int n) { return "pz_" + std::to_string(n) + "_mc"; }
constexpr const char* WRONG_ITEM = "Item_803";
constexpr const char* RIGHT_ITEM = "Item_804";
}  // namespace

const std::vector<std::string>& WineGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (int i = 1; i <= RACK; ++i) n.push_back(rackName(i));
    for (int i = 1; i <= PLACES; ++i) n.push_back(placeName(i));
    n.emplace_back("cancel_btn");
    return n;
  }();
  return names;
}

void WineGame::construct() {
  MiniGame::construct();
  for (int i = 1; i <= RACK; ++i) rack[i - 1] = need<WineBase>(rackName(i));
  for (int i = 1; i <= PLACES; ++i) places[i - 1] = need<WineBase>(placeName(i));
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  // Set-up waits for the first time the panel is on the stage (during its first showing, before
  // its help is read).
  addedToStage_ = addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event& e) {
    if (e.target() == this && !initialised_) init();
  });
}

void WineGame::init() {
  initialised_ = true;
  addedToStage_.reset();
  for (int n = 1; n <= RACK; ++n) {
    rack[n - 1]->setPos(n);
    onTap(rack[n - 1], [this, n](rt::Event&) { onChoose(n); });
  }
  for (auto& place : places) {
    const WineBase* raw = place.get();
    onTap(place, [this, raw](rt::Event&) { onPutBack(*raw); });
    place->visible = false;
  }
  refreshPingzi();
  createHelp("help_mini_6");
  wireCancel();
}

void WineGame::reset() {
  for (auto& bottle : rack) bottle->visible = true;
}

void WineGame::refreshPingzi() { showChosenBottles(places, host().windBox()); }

void WineGame::onChoose(int n) {
  auto& box = host().windBox();
  if (box.size() >= PLACES) {
    host().showText("house8_jiuMax");
    return;
  }
  box.push_back(n);
  rack[n - 1]->visible = false;
  refreshPingzi();
}

void WineGame::onPutBack(const WineBase& place) {
  if (!place.visible) return;
  // Only a rack bottle's number can come back to the rack.
  int n = place.pos;
  if (n < 1 || n > RACK) return;
  rack[n - 1]->visible = true;
  host().delWind(n);
  refreshPingzi();
}

bool WineGame::is7OK() {
  auto& box = host().windBox();
  std::sort(box.begin(), box.end());
  if (box.size() < PLACES) return false;
  return std::equal(wineRightList.begin(), wineRightList.end(), box.begin());
}

void WineGame::onGameClose(rt::Event& e) {
  MiniGame::onGameClose(e);
  refreshJiuItemToGame();
}

void WineGame::refreshJiuItemToGame() {
  bool held803 = host().hasItem(WRONG_ITEM), held804 = host().hasItem(RIGHT_ITEM);
  if (host().windBox().empty()) {
    if (held803) host().deleteItem(WRONG_ITEM);
    if (held804) host().deleteItem(RIGHT_ITEM);
    return;
  }
  bool right = is7OK();
  if (!held803 && !held804) {
    host().addItem(right ? RIGHT_ITEM : WRONG_ITEM);
  } else if (held803) {
    if (right) {
      host().deleteItem(WRONG_ITEM);
      host().addItem(RIGHT_ITEM);
    }
  } else if (!right) {
    host().deleteItem(RIGHT_ITEM);
    host().addItem(WRONG_ITEM);
  }
}

