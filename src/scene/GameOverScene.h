#pragma once
// The ending: a long animation with tap stops, the ending dialogues and animated captions, and
// a back button to the title. `type` picks the bad or the good ending; `state` is the tap
// action armed now.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Subscription.h"
#include "src/layer/TalkLayer.h"
#include "src/tools/game/SceneBase.h"

class GameOverScene : public tools::SceneBase {
 public:
  using SceneBase::SceneBase;
  static constexpr const char* SYMBOL = "GameOverScene";
  static constexpr std::int32_t TYPE_BADEND = 1;
  static constexpr std::int32_t TYPE_GOODEND = 2;
  static const std::vector<std::string>& requiredNames();
  // The frames that carry a script, in order.
  static const std::vector<int>& scriptFrames();

  void construct() override;

  void onBackClick();
  void onBodyClick();
  void talkWin();
  void talkWinOver();
  void talkOver();

  std::int32_t type = TYPE_BADEND;
  std::int32_t state = 0;
  std::shared_ptr<TalkLayer> talk_mc;
  std::shared_ptr<rt::DisplayObject> back_btn;
  std::function<void()> cb_backFunction;

 private:
  void addScripts();
  void showBack(bool b);
  void openDialogue(const char* key, void (GameOverScene::*then)());
  rt::Subscriptions subs_;
};

