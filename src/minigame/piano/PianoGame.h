#pragma once
// The piano: thirteen keys, each sounding its note; the tune of twenty notes played without a
// wrong note completes it, and a bar shows how far it has got.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/minigame/MiniGame.h"

class PianoGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int KEYS = 13;
  static constexpr int TUNE_LENGTH = 20;
  static constexpr std::array<int, TUNE_LENGTH> password{5, 2, 16, 8, 1, 11, 6, 2, 15, 8,
                                                         1, 5, 16, 2, 7, 11, 8, 6, 1, 12};

  struct Key {
    std::shared_ptr<rt::MovieClip> clip;
    int index = 0;
    std::string sound;
  };

  void construct() override;
  void reset() override;
  int currPWIndex() const { return _currPWIndex; }
  // Stores the count and redraws the bar.
  void currPWIndex(int n);

  std::array<Key, KEYS> keys;  // j_1_mc ... j_8_mc, then j_1up_mc, j_2up_mc, j_4up_mc, j_5up_mc, j_6up_mc
  std::shared_ptr<rt::DisplayObject> yanse_mc;
  std::shared_ptr<rt::SimpleButton> cancel_btn;
  std::function<void()> cb_complete;
  std::vector<double> pointArr;

  // The key of a key number, or null.
  const Key* keyOf(int index) const;

 protected:
  void complete();

 private:
  void onKeyClick(const Key& key);
  int _currPWIndex = 0;
};

