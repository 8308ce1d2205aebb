#pragma once
// The potion: the chosen bottles are poured one at a time into a cup; seven pours in the right
// order complete it.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "src/minigame/MiniGame.h"
#include "src/minigame/wine/WineBase.h"
#include "src/tools/bar/SimpleBar.h"

class PotionGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int PLACES = 7;
  static constexpr int POUR_END_FRAME = 44;
  static constexpr std::array<int, PLACES> rightArr{6, 11, 16, 8, 10, 14, 1};

  void construct() override;
  void reset() override;
  // Shows the basement's chosen bottles in the places.
  void refreshJiu();
  // The pour clip's end.
  void playOver();

  std::vector<int> jiuArr;
  bool isPlaying = false;
  std::array<std::shared_ptr<WineBase>, PLACES> places;  // j_1_mc ... j_7_mc
  std::shared_ptr<rt::SimpleButton> reset_btn, cancel_btn;
  std::shared_ptr<rt::MovieClip> donghua_mc;
  std::shared_ptr<rt::MovieClip> guang_mc;
  std::function<void()> cb_complete;
  std::shared_ptr<tools::SimpleBar> bar_mc;

 protected:
  std::shared_ptr<WineBase> currJiu;

 private:
  void onPour(const std::shared_ptr<WineBase>& bottle);
  void onEmptyCup();
};

