#pragma once
// The magic circle: one continuous stroke through nine points must enter the door's sequence in
// order; a completion animation then plays and its end calls the door's handler.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Stage.h"
#include "src/minigame/MiniGame.h"

class ConnectionGame : public MiniGame {
 public:
  static const std::vector<std::string>& requiredNames();
  static constexpr int POINTS = 9;
  static constexpr int DONGHUA_END_FRAME = 57;
  static constexpr double LINE_LENGTH = 100;

  // One-time set-up with the stage (after all panels exist).
  void initGame(rt::Stage& stage);
  void reset() override;
  void run() override;
  // The completion clip's end.
  void donghuaOver();

  std::vector<int> lightArray;
  std::optional<std::vector<int>> rightArray;
  bool isDown = false;
  bool isComp = false;
  std::shared_ptr<rt::DisplayObject> currLine;
  std::array<std::shared_ptr<rt::MovieClip>, POINTS> handArea;  // handArea_1_mc ... handArea_9_mc
  std::array<std::shared_ptr<rt::DisplayObject>, POINTS> f;     // f_1_mc ... f_9_mc
  std::shared_ptr<rt::MovieClip> donghua_mc;
  std::shared_ptr<rt::DisplayObjectContainer> lineBox_mc;
  std::function<void()> cb_complete;
  std::shared_ptr<rt::SimpleButton> cancel_btn;

  bool isSelected(int index) const { return selected_[index - 1]; }

 private:
  void onPointDown(int index);
  void onPointOver(int index);
  void onRelease();
  void select(int index);
  void clearStroke();
  bool strokeMatches() const;
  void newLine(const rt::DisplayObject& from);
  // Turns and stretches the current segment from its start towards a point.
  void aimLine(double x, double y);

  std::array<bool, POINTS> selected_{};
};

