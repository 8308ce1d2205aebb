/*
 * Runs a sliding puzzle whose board is infoArr, which holds a tile number for each location and 0
 * for the empty one. A tap takes the tile's stored location, asks moveTarget for a free neighbour,
 * then updates the array and the tile together so that the two agree. OK compares the whole array
 * with rightArray and either shows a caption or reports completion.
 */
#include "src/minigame/huarong/HuaRongGame.h"

#include "src/minigame/MiniGameHost.h"

namespace {
std::string tileName(int n) { return "h_" + std::to_string(n) + "_mc"; }
}  // namespace

const std::vector<std::string>& HuaRongGame::requiredNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = MiniGame::requiredNames();
    for (int i = 1; i <= TILES; ++i) n.push_back(tileName(i));
    for (const char* s : {"ok_btn", "cancel_btn"}) n.emplace_back(s);
    return n;
  }();
  return names;
}

// Locations 1 to 9 run row by row, 88 apart. Location 6 has column 5 % 3 = 2 and row 5 / 3 = 1, so
// it stands at x = 306, y = 115.
rt::Point HuaRongGame::positionOf(int location) {
  if (location == 0) return {42, 27};
  return {130.0 + ((location - 1) % 3) * 88, 27.0 + ((location - 1) / 3) * 88};
}

std::optional<int> HuaRongGame::moveTarget(const std::array<int, CELLS>& board, int l) {
  auto emptyAt = [&](int t) { return t >= 0 && t < CELLS && board[static_cast<std::size_t>(t)] == 0; };
  // The strict test stops location 3 from going to 0, which is the extra cell and not above it.
  if (l - 3 > 0 && emptyAt(l - 3)) return l - 3;                         // up
  if (l != 0 && l + 3 < CELLS && emptyAt(l + 3)) return l + 3;           // down
  // Locations 3, 6 and 9 end a row, so l + 1 would wrap to the next one; 0 also divides by 3 but
  // does have 1 at its right.
  if ((l % 3 != 0 || l == 0) && l + 1 < CELLS && emptyAt(l + 1)) return l + 1;  // right
  // Left: from the extra cell there is no location to the left.
  if (l != 0 && (l % 3 != 1 || l == 1) && emptyAt(l - 1)) return l - 1;
  return std::nullopt;
}

void HuaRongGame::construct() {
  MiniGame::construct();
  for (int i = 1; i <= TILES; ++i) {
    tiles[i - 1] = need<HuaRongItem>(tileName(i));
    tiles[i - 1]->index = i;
    HuaRongItem* raw = tiles[i - 1].get();
    onTap(tiles[i - 1], [this, raw](rt::Event&) { onTileClick(*raw); });
  }
  ok_btn = need<rt::SimpleButton>("ok_btn");
  cancel_btn = need<rt::SimpleButton>("cancel_btn");
  // Needs the tiles array filled, as it places each tile through it.
  reset();
  createHelp("help_mini_7");
  onTap(ok_btn, [this](rt::Event&) { onOkClick(); });
  wireCancel();
}

void HuaRongGame::reset() {
  infoArr = START;
  refreshAllLocation();
}

void HuaRongGame::refreshAllLocation() {
  for (int l = 0; l < CELLS; ++l)
    if (int n = infoArr[static_cast<std::size_t>(l)]; n > 0) move(*tiles[n - 1], l);
}

void HuaRongGame::setLocation(HuaRongItem& tile, int location) {
  tile.location = location;
  tile.nextPoint = positionOf(location);
}

void HuaRongGame::move(HuaRongItem& tile, int location) {
  setLocation(tile, location);
  tile.x = tile.nextPoint.x;
  tile.y = tile.nextPoint.y;
}

void HuaRongGame::onTileClick(HuaRongItem& tile) {
  int from = tile.location;
  if (from < 0 || from >= CELLS) return;
  auto to = moveTarget(infoArr, from);
  if (!to) return;
  infoArr[static_cast<std::size_t>(*to)] = tile.index;
  infoArr[static_cast<std::size_t>(from)] = 0;
  move(tile, *to);
}

void HuaRongGame::onOkClick() {
  if (infoArr != rightArray) {
    host().showText("common_noComp");
    return;
  }
  reportCompletion(cb_complete);
}

