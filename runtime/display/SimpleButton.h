#pragma once
// A button with up, over, down and hit-test states. The hit-test state decides where it is
// hit; the shown state follows the pointer.
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace rt {

class SimpleButton : public InteractiveObject {
 public:
  SimpleButton();
  std::shared_ptr<DisplayObject> upState, overState, downState, hitTestState;
  bool enabled = true;

  // The state drawn now.
  std::shared_ptr<DisplayObject> currentState() const;
  Rect localBounds() const override;
  bool hitOwnContent(Point local) const override;

 private:
  enum class Look { Up, Over, Down };
  Look look_ = Look::Up;
  bool pressed_ = false;
  Subscriptions subs_;
  void bindPointer();
  bool bound_ = false;

 public:
  void construct() override { bindPointer(); }
};

}  // namespace rt
