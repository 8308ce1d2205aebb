/*
 * Shows one of several state objects according to the pointer and tests hits against a separate
 * one. construct() binds listeners that set look_, and currentState turns look_ into the object
 * whose bounds count.
 */
#include "runtime/display/SimpleButton.h"

namespace rt {

SimpleButton::SimpleButton() = default;

std::shared_ptr<DisplayObject> SimpleButton::currentState() const {
  std::shared_ptr<DisplayObject> s;
  // A missing down state falls back to over, then to up; the result is null when those are unset
  // too.
  if (look_ == Look::Down) s = downState;
  if (look_ == Look::Over || (look_ == Look::Down && !s)) s = overState;
  return s ? s : upState;
}

Rect SimpleButton::localBounds() const {
  auto s = currentState();
  Rect r = graphics().bounds();
  if (s) r = r.united(s->matrix().apply(s->localBounds()));
  return r;
}

bool SimpleButton::hitOwnContent(Point local) const {
  auto h = hitTestState ? hitTestState : upState;
  if (!enabled && !h) return false;
  // The state has its own matrix, so the point is first taken into the state's coordinates.
  if (h && h->matrix().invertible() && h->hitShape(h->matrix().inverted().apply(local))) return true;
  return graphics().hitTest(local);
}

void SimpleButton::bindPointer() {
  // A second call would register each listener twice.
  if (bound_) return;
  bound_ = true;
  subs_ += addEventListener(MouseEvent::MOUSE_OVER, [this](Event& e) {
    auto& m = static_cast<MouseEvent&>(e);
    look_ = (m.buttonDown && pressed_) ? Look::Down : Look::Over;
  });
  subs_ += addEventListener(MouseEvent::MOUSE_OUT, [this](Event&) { look_ = Look::Up; });
  subs_ += addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
    pressed_ = true;
    look_ = Look::Down;
  });
  subs_ += addEventListener(MouseEvent::MOUSE_UP, [this](Event&) {
    pressed_ = false;
    look_ = Look::Over;
  });
}

}  // namespace rt
