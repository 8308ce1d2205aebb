#pragma once
// The pipes: twelve pieces turned a quarter turn per tap; when every tested piece stands right,
// the ball rolls through them and its end reports completion.
#include <array>
#include <functional>
#include <memory>

#include "runtime/display/Stage.h"
#include "src/minigame/MiniGame.h"
#include "src/minigame/tube/TubeItem.h"

class TubeGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int PIECES = 12;
  static constexpr int BALL_END_FRAME = 174;

  void construct() override;
  // Gives every piece a random orientation, with no turn and no test.
  void randomItem(rt::Stage& stage);
  void reset() override;
  // The ball run's end.
  void ballOver();

  std::shared_ptr<rt::MovieClip> ball_mc;
  std::array<std::shared_ptr<TubeItem>, PIECES> itemArray;
  std::shared_ptr<rt::DisplayObject> gaizi_mc;
  std::shared_ptr<rt::SimpleButton> cancel_btn;
  std::function<void()> cb_complete;

 private:
  void onItemClick(TubeItem& item);
  void checkRight();
};

