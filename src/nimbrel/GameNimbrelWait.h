#pragma once
// The cloud wait panel (stand-in until the cloud sync lands): a container made in the library
// with the text field tips_txt and the button cancel_btn. Setting a tip shows the panel;
// cancel_btn only hides it.
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/Subscription.h"

namespace nimbrel {

class GameNimbrelWait : public rt::Sprite {
 public:
  static constexpr const char* SYMBOL = "GameNimbrelWait";

  void construct() override;
  // Shows the panel when hidden, then shows text in tips_txt.
  void setTips(const std::string& text);
  const std::string& tips() const;

 private:
  void onCancelClick();
  rt::Subscriptions subs_;
};

// Registers the class with the library.
void registerGameNimbrelWait();

}  // namespace nimbrel
