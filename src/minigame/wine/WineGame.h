#pragma once
// The wine choice: a rack of sixteen numbered bottles and seven places showing the chosen list
// (the basement's windBox); closing it leaves the item for the choice in the inventory.
#include <array>
#include <memory>

#include "src/minigame/MiniGame.h"
#include "src/minigame/wine/WineBase.h"

class WineGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int RACK = 16;
  static constexpr int PLACES = 7;

  void construct() override;
  void reset() override;
  void onGameClose(rt::Event& e) override;
  void refreshPingzi();
  void refreshJiuItemToGame();
  // Sorts windBox and tells whether it holds the right seven bottles.
  bool is7OK();

  std::array<std::shared_ptr<WineBase>, RACK> rack;      // j_1_mc ... j_16_mc
  std::array<std::shared_ptr<WineBase>, PLACES> places;  // pz_1_mc ... pz_7_mc
  std::shared_ptr<rt::SimpleButton> cancel_btn;
  bool isInitialised() const { return initialised_; }

 private:
  static constexpr std::array<int, PLACES> wineRightList{1, 6, 8, 10, 11, 14, 16};
  // Set-up, the first time the panel is on the stage.
  void init();
  void onChoose(int n);
  void onPutBack(const WineBase& place);

  bool initialised_ = false;
  rt::Subscription addedToStage_;
};

