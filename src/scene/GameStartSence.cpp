/*
 * Wires the title screen: it looks up its buttons by name, attaches tap handlers and sets which
 * parts are visible. Start and continue only pass the tap to callbacks that Quenfold installs, so
 * this scene starts no play itself. The cloud load goes through the shared exit dialog first and
 * begins after the player confirms.
 */
#include "src/scene/GameStartSence.h"

#include "src/layer/AlertLayer.h"
#include "src/layer/RunServices.h"
#include "src/layer/appLog.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/tools/utils/PopularSites.h"

const std::vector<std::string>& GameStartSence::requiredNames() {
  static const std::vector<std::string> names{"start_btn",  "start2_btn",  "deleteSave_btn", "sina_mc",
                                              "twitter_mc", "facebook_mc", "nimbrel_btn"};
  return names;
}

void GameStartSence::onTap(const std::shared_ptr<rt::DisplayObject>& target, void (GameStartSence::*handler)()) {
  if (!target) return;
  // The handler captures this, so the subscription is kept in subs_ with the scene. A null target
  // is skipped above, which lets construct pass on lookups that found nothing.
  subs_ += target->addEventListener(rt::MouseEvent::CLICK, [this, handler](rt::Event&) { (this->*handler)(); });
}

void GameStartSence::construct() {
  SceneBase::construct();
  start_btn = getChildByName("start_btn");
  start2_btn = getChildByName("start2_btn");
  deleteSave_btn = getChildByName("deleteSave_btn");
  sina_mc = getChildByName("sina_mc");
  twitter_mc = getChildByName("twitter_mc");
  facebook_mc = getChildByName("facebook_mc");
  nimbrel_mc = getChildByName("nimbrel_mc");
  nimbrel_btn = getChildByName("nimbrel_btn");
  mulu_mc = getChild<rt::MovieClip>("mulu_mc");
  credit_btn = getChildByName("credit_btn");

  onTap(start_btn, &GameStartSence::onStartClick);
  onTap(start2_btn, &GameStartSence::onGameContinue);
  onTap(sina_mc, &GameStartSence::onSinaClick);
  onTap(twitter_mc, &GameStartSence::onTwitterClick);
  onTap(facebook_mc, &GameStartSence::onFacebookClick);
  if (deleteSave_btn) deleteSave_btn->visible = false;
  // One flag decides both whether the cloud button reacts to taps and, below, whether it is shown.
  if (RunServices::NIMBREL_EXCLUSIVE_BOOLEAN) onTap(nimbrel_btn, &GameStartSence::onNimbrelLoadClick);
  if (nimbrel_mc) {
    nimbrel_mc->visible = RunServices::NIMBREL_EXCLUSIVE_BOOLEAN;
    if (nimbrel_btn) nimbrel_btn->visible = RunServices::NIMBREL_EXCLUSIVE_BOOLEAN;
  }
  onTap(credit_btn, &GameStartSence::onCreditClick);
  if (mulu_mc) onTap(mulu_mc->getChildByName("back_btn"), &GameStartSence::onMuluClick);
}

void GameStartSence::onStartClick() {
  if (cb_gameStart) cb_gameStart();
}

void GameStartSence::onGameContinue() {
  if (cb_gameContinue) cb_gameContinue();
}

void GameStartSence::onSinaClick() { tools::PopularSites::gotoSina("emberlorn"); }
void GameStartSence::onTwitterClick() { tools::PopularSites::gotoTwitter("Emberlorn"); }
void GameStartSence::onFacebookClick() { tools::PopularSites::gotoFacebook("Emberlorn"); }

void GameStartSence::onNimbrelLoadClick() {
  auto dialog = RunServices::exitDialog;
  if (!dialog) return;
  dialog->setText(DOWNLOAD_PROMPT);
  // The cloud object is looked up when the player confirms, not when the dialog opens, because it
  // is null in a build without the cloud.
  dialog->cb_ok = [] {
    if (RunServices::nimbrelCloud) RunServices::nimbrelCloud->download();
  };
  dialog->cb_cancel = &RunServices::onQuitCancelOnlyClose;
  appLog("show exit dialog .");
  dialog->show();
}

void GameStartSence::onCreditClick() {
  if (mulu_mc) mulu_mc->gotoAndPlay(2);
}

void GameStartSence::onMuluClick() {
  if (!mulu_mc) return;
  // Frame 1 is the closed state of the credits and onCreditClick plays from frame 2, so closing
  // stops there and also hides the back button.
  mulu_mc->gotoAndStop(1);
  if (auto back = mulu_mc->getChildByName("back_btn")) back->visible = false;
}

