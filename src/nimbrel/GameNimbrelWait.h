#pragma once
// The cloud wait panel: a container made in the library with the text field tips_txt and the
// button cancel_btn. The storage client writes its progress and failures here; setting a tip
// shows the panel; cancel_btn only hides it (requests already sent go on).
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/Subscription.h"
#include "src/nimbrel/NimbrelWaitUI.h"

namespace nimbrel {

class GameNimbrelWait : public rt::Sprite, public NimbrelWaitUI {
 public:
  static constexpr const char* SYMBOL = "GameNimbrelWait";

  void construct() override;
  // Shows the panel when hidden, then shows text in tips_txt.
  void setTips(const std::string& text) override;
  void hide() override { visible = false; }
  bool isShown() const override { return visible; }
  const std::string& tips() const;

 private:
  void onCancelClick();
  rt::Subscriptions subs_;
};

// Registers the class with the library.
void registerGameNimbrelWait();

}  // namespace nimbrel
