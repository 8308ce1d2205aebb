#include "runtime/display/Stage.h"

#include <algorithm>

namespace rt {
namespace {

// Result of a hit walk: whether something was hit, and the target chosen so far (null while a
// non-interactive object was hit and an ancestor must take it).
struct Hit {
  bool hit = false;
  InteractiveObject* target = nullptr;
};

// Searches children from the top down, composing matrices on the way and taking the root point
// into local space by the inverse. A shape in a mouse-disabled sprite inside an enabled one
// returns a hit without a target at both inner levels, and the outer sprite takes it.
Hit hitWalk(DisplayObject& obj, Point rootPoint, const Matrix& parentToRoot) {
  if (!obj.visible || obj.isUsedAsMask() || obj.alpha < 0) return {};
  if (!obj.ownMaskAllows(rootPoint)) return {};
  Matrix toRoot = parentToRoot * obj.matrix();
  // An object scaled to zero has no inverse matrix and cannot be hit.
  if (!toRoot.invertible()) return {};
  Point local = toRoot.inverted().apply(rootPoint);
  InteractiveObject* self = obj.asInteractive();
  bool selfEnabled = self && self->mouseEnabled;
  if (auto* c = obj.asContainer()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Hit h = hitWalk(**it, rootPoint, toRoot);
      if (!h.hit) continue;
      if (!c->mouseChildren) {
        if (selfEnabled) return {true, self};
        return {};  // the whole subtree lets the pointer through
      }
      if (h.target) return h;
      if (selfEnabled) return {true, self};
      return {true, nullptr};
    }
  }
  // Own content lies beneath the children, so it is tested only after all of them missed.
  if (!obj.hitOwnContent(local)) return {};
  if (!self) return {true, nullptr};  // a plain shape: the nearest enabled ancestor takes it
  if (selfEnabled) return {true, self};
  // A disabled interactive object hit on its own content reports no hit, so the search goes on to
  // objects below it.
  return {};
}

// The nearest object that is `a` or one of its ancestors and also `b` or one of b's; null when
// the two are in different trees.
const DisplayObject* commonAncestor(const DisplayObject& a, const DisplayObject& b) {
  for (const DisplayObject* p = &b; p; p = p->parent())
    for (const DisplayObject* q = &a; q; q = q->parent())
      if (p == q) return p;
  return nullptr;
}

}  // namespace

InteractiveObject* Stage::hitTarget(double x, double y) {
  Point p{x, y};
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Hit h = hitWalk(**it, p, matrix());
    if (h.hit && h.target) return h.target;
    // Something without an enabled ancestor was hit; it still covers lower objects, so the stage
    // takes the event.
    if (h.hit) return this;
  }
  return this;
}

// Yields an empty pointer unless a shared_ptr owns the object, and this goes for the stage as
// well.
std::weak_ptr<DisplayObject> Stage::weakOf(InteractiveObject* obj) {
  return obj ? obj->weak_from_this() : std::weak_ptr<DisplayObject>();
}

void Stage::dispatchMouse(InteractiveObject* target, const char* type, bool buttonDown) {
  dispatchMouseAt(target, type, buttonDown, {mouseX, mouseY}, nullptr);
}

void Stage::dispatchMouseAt(InteractiveObject* target, const char* type, bool buttonDown, Point at,
                            const DisplayObject* top) {
  if (!target) return;
  auto keep = target->weak_from_this().lock();
  MouseEvent e(type, at.x, at.y, buttonDown);
  Point local = target->globalToLocal(at);
  e.localX = local.x;
  e.localY = local.y;
  target->dispatchEventBelow(e, top);
}

void Stage::updateOver(InteractiveObject* target, bool buttonDown) {
  auto old = overTarget_.lock();
  if (old.get() == target) return;
  // Stored before dispatching, so a listener that brings in more pointer input compares against
  // the new target.
  overTarget_ = weakOf(target);
  if (old) dispatchMouse(old->asInteractive(), MouseEvent::MOUSE_OUT, buttonDown);
  dispatchMouse(target, MouseEvent::MOUSE_OVER, buttonDown);
}

void Stage::pointerDown(double x, double y) {
  mouseX = x;
  mouseY = y;
  pointerDown_ = true;
  InteractiveObject* t = hitTarget(x, y);
  // updateOver runs listeners that may remove t; this reference keeps the raw pointer valid for
  // the dispatch after it.
  auto keep = t->weak_from_this().lock();
  updateOver(t, true);
  downTarget_ = weakOf(t);
  dispatchMouse(t, MouseEvent::MOUSE_DOWN, true);
}

void Stage::pointerMove(double x, double y) {
  mouseX = x;
  mouseY = y;
  InteractiveObject* t = hitTarget(x, y);
  auto keep = t->weak_from_this().lock();
  updateOver(t, pointerDown_);
  dispatchMouse(t, MouseEvent::MOUSE_MOVE, pointerDown_);
}

void Stage::pointerUp(double x, double y) {
  mouseX = x;
  mouseY = y;
  pointerDown_ = false;
  bool inside = x >= 0 && y >= 0 && x < stageWidth && y < stageHeight;
  InteractiveObject* t = inside ? hitTarget(x, y) : this;
  auto keep = t->weak_from_this().lock();
  auto down = downTarget_.lock();
  downTarget_.reset();
  updateOver(t, false);
  const Point at{std::clamp(x, 0.0, double(stageWidth)), std::clamp(y, 0.0, double(stageHeight))};
  // Released away from the object that took the press: it hears the release first, with those of
  // its ancestors that the release under the pointer does not reach.
  if (down && down.get() != t) {
    const DisplayObject* shared = commonAncestor(*down, *t);
    if (shared != down.get()) dispatchMouseAt(down->asInteractive(), MouseEvent::MOUSE_UP, false, at, shared);
  }
  dispatchMouseAt(t, MouseEvent::MOUSE_UP, false, at, nullptr);
  if (down && down.get() == t) dispatchMouse(t, MouseEvent::CLICK, false);
}

void Stage::keyDown(unsigned keyCode) { dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode)); }
void Stage::keyUp(unsigned keyCode) { dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode)); }

}  // namespace rt
