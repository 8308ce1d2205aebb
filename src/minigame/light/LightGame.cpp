/*
 * Flips lamps in a cross pattern on a 3 x 3 board and reports completion when none is dark.
 * construct puts the same lamp objects in lamps, by number, and in mcBox, by a row and column key.
 * Taps, the start position and the final test all work through mcBox.
 */
#include "src/minigame/light/LightGame.h"

namespace {
std::string lampName(int n) { return "l_" + std::to_string(n) + "_mc"; }
std::string key(int row, int col) { return std::to_string(row) + "_" + std::to_string(col) + "_p"; }
}  // namespace

const std::vector<std::string>& LightGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (int i = 1; i <= LAMPS; ++i) n.push_back(lampName(i));
    n.emplace_back("cancel_btn");
    return n;
  }();
  return names;
}

void LightGame::construct() {
  MiniGame::construct();
  for (int i = 1; i <= LAMPS; ++i) {
    auto lamp = need<LightItem>(lampName(i));
    lamps[i - 1] = lamp;
    // Lamp 6 gives row 5 / 3 + 1 = 2 and column 5 % 3 + 1 = 3, so its key is 2_3_p.
    int row = (i - 1) / 3 + 1, col = (i - 1) % 3 + 1;
    mcBox[key(row, col)] = lamp;
    lamp->setLocation(row, col);
  }
  for (auto& lamp : lamps) {
    LightItem* raw = lamp.get();
    onTap(lamp, [this, raw](rt::Event&) { onLampClick(*raw); });
  }
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  createHelp("help_mini_9");
  wireCancel();
  initGameDate();
}

void LightGame::initGameDate() {
  for (auto& [k, lamp] : mcBox) lamp->setLight(k != "2_3_p" && k != "3_3_p");
}

void LightGame::reset() { initGameDate(); }

bool LightGame::CheckRight() const {
  for (const auto& [k, lamp] : mcBox)
    if (!lamp->isLight) return false;
  return true;
}

void LightGame::toggle(int row, int col) {
  // find leaves the map as it is for an unknown key; operator[] would insert a null lamp that
  // CheckRight then dereferences.
  auto it = mcBox.find(key(row, col));
  if (it != mcBox.end()) it->second->setLight(!it->second->isLight);
}

void LightGame::onLampClick(LightItem& lamp) {
  int r = lamp.row, c = lamp.col;
  toggle(r, c);
  if (r > 1) toggle(r - 1, c);
  if (r < 3) toggle(r + 1, c);
  if (c > 1) toggle(r, c - 1);
  if (c < 3) toggle(r, c + 1);
  if (CheckRight()) reportCompletion(cb_complete);
}

