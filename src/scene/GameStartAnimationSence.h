#pragma once
// The intro: an animation with two dialogues, then a new play. It rests at frame 1 and is
// played from frame 2; frame 252 opens "gameStart", frame 495 "gameStart2".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Subscription.h"
#include "src/layer/TalkLayer.h"
#include "src/tools/game/SceneBase.h"

class GameStartAnimationSence : public tools::SceneBase {
 public:
  using SceneBase::SceneBase;
  static constexpr const char* SYMBOL = "GameStartAnimationSence";
  static constexpr int FRAME_BABA_TALK = 252;
  static constexpr int FRAME_MAMA_TALK = 495;
  static constexpr int FRAME_END = 496;
  static const std::vector<std::string>& requiredNames();

  void construct() override;
  void init();

  void babaTalk();
  void mamaTalk();
  void babaTalkOver();
  void mamaTalkOver();
  void onSkipClick();

  std::shared_ptr<TalkLayer> talk_mc;
  std::shared_ptr<rt::DisplayObject> skip_btn;
  std::function<void()> cb_gameStart;

 private:
  void talk(const char* key, void (GameStartAnimationSence::*then)());
  rt::Subscriptions subs_;
};

