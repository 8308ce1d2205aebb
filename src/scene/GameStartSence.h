/*
 * Declares a title screen in which each button leads to one handler without arguments, a uniform
 * signature that lets onTap take any of them as a member pointer. The child fields are null until
 * construct has looked them up, and those of absent children stay null.
 */
#pragma once
// The title scene: new game, continue, cloud download, credits and the social pages.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SimpleButton.h"
#include "runtime/events/Subscription.h"
#include "src/tools/game/SceneBase.h"

class GameStartSence : public tools::SceneBase {
 public:
  using SceneBase::SceneBase;
  static constexpr const char* SYMBOL = "GameStartSence";
  static const std::vector<std::string>& requiredNames();

  void construct() override;

  void onStartClick();
  void onGameContinue();
  void onSinaClick();
  void onTwitterClick();
  void onFacebookClick();
  void onNimbrelLoadClick();
  void onCreditClick();
  void onMuluClick();

  std::shared_ptr<rt::DisplayObject> start_btn;
  std::shared_ptr<rt::DisplayObject> start2_btn;
  // Hidden by construct and connected to no handler.
  std::shared_ptr<rt::DisplayObject> deleteSave_btn;
  // Set by the owner; while one of these two callbacks is empty, its button does nothing.
  std::function<void()> cb_gameStart;
  std::function<void()> cb_gameContinue;
  std::shared_ptr<rt::DisplayObject> sina_mc, twitter_mc, facebook_mc;
  std::shared_ptr<rt::DisplayObject> nimbrel_mc;  // optional
  std::shared_ptr<rt::DisplayObject> nimbrel_btn;
  std::shared_ptr<rt::MovieClip> mulu_mc;         // optional
  std::shared_ptr<rt::DisplayObject> credit_btn;  // optional

  // Tells the player that confirming overwrites the local save.
  static constexpr const char* DOWNLOAD_PROMPT = "您要同步Nimbrel雲上的存檔嘛？（選擇確定則會覆蓋本地存檔）";

 private:
  // Subscribes the handler to clicks on the target; a null target is ignored.
  void onTap(const std::shared_ptr<rt::DisplayObject>& target, void (GameStartSence::*handler)());
  rt::Subscriptions subs_;
};

