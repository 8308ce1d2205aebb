#pragma once
// The lamps: a tap toggles a lamp and its neighbours above, below, left and right; all nine
// lit completes.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "src/minigame/MiniGame.h"
#include "src/minigame/light/LightItem.h"

class LightGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int LAMPS = 9;

  void construct() override;
  void reset() override;
  // The start position: all lit but row 2 column 3 and row 3 column 3.
  void initGameDate();
  bool CheckRight() const;

  std::array<std::shared_ptr<LightItem>, LAMPS> lamps;  // l_1_mc ... l_9_mc
  std::function<void()> cb_complete;
  std::shared_ptr<rt::SimpleButton> cancel_btn;

 protected:
  std::map<std::string, std::shared_ptr<LightItem>> mcBox;

 private:
  void onLampClick(LightItem& lamp);
  void toggle(int row, int col);
};

