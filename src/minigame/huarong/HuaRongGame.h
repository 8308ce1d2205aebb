#pragma once
// The sliding blocks: nine tiles on a 3 x 3 grid plus one extra cell left of its top-left
// cell; a tap moves a tile into the empty cell next to it; OK tests the order.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "src/minigame/MiniGame.h"
#include "src/minigame/huarong/HuaRongItem.h"

class HuaRongGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int TILES = 9;
  static constexpr int CELLS = 10;
  static constexpr std::array<int, CELLS> START{0, 1, 7, 2, 3, 9, 4, 5, 8, 6};
  static constexpr std::array<int, CELLS> rightArray{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

  // Where a tile's origin stands on a location.
  static rt::Point positionOf(int location);
  // The location a tile on `from` moves to on the board, or none (the move rules, in order).
  static std::optional<int> moveTarget(const std::array<int, CELLS>& board, int from);

  void construct() override;
  void reset() override;
  void setLocation(HuaRongItem& tile, int location);
  void move(HuaRongItem& tile, int location);

  std::array<std::shared_ptr<HuaRongItem>, TILES> tiles;  // h_1_mc ... h_9_mc
  std::array<int, CELLS> infoArr{};
  std::function<void()> cb_complete;
  std::shared_ptr<rt::SimpleButton> cancel_btn, ok_btn;

 private:
  void onTileClick(HuaRongItem& tile);
  void onOkClick();
  void refreshAllLocation();
};

