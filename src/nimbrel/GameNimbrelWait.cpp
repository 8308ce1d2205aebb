/*
 * Shows and hides the cloud wait panel and its tip text, looking each child up by name and passing
 * over one that is absent.
 */
#include "src/nimbrel/GameNimbrelWait.h"

#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace nimbrel {

void GameNimbrelWait::construct() {
  if (auto cancel = getChildByName("cancel_btn"))
    subs_ += cancel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { onCancelClick(); });
}

void GameNimbrelWait::setTips(const std::string& text) {
  if (!visible) visible = true;
  if (auto tf = getChild<rt::TextField>("tips_txt")) tf->setText(text);
}

const std::string& GameNimbrelWait::tips() const {
  // A static empty string, so the returned reference stays valid when tips_txt is missing.
  static const std::string none;
  auto tf = getChild<rt::TextField>("tips_txt");
  return tf ? tf->text() : none;
}

void GameNimbrelWait::onCancelClick() { hide(); }

void registerGameNimbrelWait() {
  rt::Library::instance().registerClass<GameNimbrelWait>("GameNimbrelWait", {"tips_txt", "cancel_btn"});
}

}  // namespace nimbrel
