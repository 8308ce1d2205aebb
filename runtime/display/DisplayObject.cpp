/*
 * Implements the parts of a display object that depend on its place in the tree: transforms,
 * bounds, masks, hit tests and event delivery. Each walks the non-owning parent links, and the
 * topmost node reached defines root coordinates, whether or not it is a stage. Nothing is cached,
 * so a changed position, scale or parent counts at the next call. Shape tests turn a root point
 * into local coordinates and then descend through the children.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  // Gives back this object's claim, so a mask that outlives it does not go on counting as in use.
  if (mask_) --mask_->maskUsers_;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* node = this;
  while (node->parent_) node = node->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(node));
}

DisplayObject* DisplayObject::root() {
  DisplayObject* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  // The count, not a flag, lets several objects share one mask. Setting the same mask again leaves
  // the count as it was, and null just releases the old one.
  if (mask_) --mask_->maskUsers_;
  mask_ = std::move(mask);
  if (mask_) ++mask_->maskUsers_;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // The parent's matrix goes on the left, so the child's applies first: a child at x 5 in an
  // unrotated parent at x 10 with scale 2 lands at 20.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

const DisplayObject* DisplayObject::parentSpace() const { return parent_; }

Rect DisplayObject::localBounds() const { return graphics_.bounds(); }

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toRoot = concatenatedMatrix();
  Matrix m = space ? space->concatenatedMatrix().inverted() * toRoot : toRoot;
  return m.apply(localBounds());
}

namespace {
// Scales one axis so that the size in the parent's space becomes `size`: exactly for an
// unrotated object, by the ratio of the bounding box otherwise.
void scaleAxis(double& scale, double size, double localSize, double parentSize, bool rotated) {
  if (!rotated) {
    // The old scale does not matter here: local size 50 and wanted size 100 give 2. An empty size
    // leaves the scale alone, which avoids dividing by zero.
    if (localSize > 0) scale = size / localSize;
  } else if (parentSize > 0) {
    scale *= size / parentSize;
  }
}
}  // namespace

void DisplayObject::setWidth(double w) {
  Rect local = localBounds();
  scaleAxis(scaleX, w, local.width, matrix().apply(local).width, rotation != 0);
}

void DisplayObject::setHeight(double h) {
  Rect local = localBounds();
  scaleAxis(scaleY, h, local.height, matrix().apply(local).height, rotation != 0);
}

bool DisplayObject::ownMaskAllows(Point rootPoint) const {
  if (!mask_) return true;
  return mask_->hitShape(mask_->globalToLocal(rootPoint));
}

bool DisplayObject::maskAllows(Point rootPoint) const {
  for (const DisplayObject* node = this; node; node = node->parent_)
    if (!node->ownMaskAllows(rootPoint)) return false;
  return true;
}

bool DisplayObject::hitShape(Point local) const {
  if (hitOwnContent(local)) return true;
  if (auto* c = asContainer()) {
    for (const auto& child : c->children()) {
      if (!child->visible || child->isUsedAsMask()) continue;
      // The ancestors' masks were checked on the way down; only the child's own is left.
      if (child->mask_ && !child->ownMaskAllows(concatenatedMatrix().apply(local))) continue;
      // A scale of 0 leaves no inverse to map the point with, so such a child cannot be hit.
      if (!child->matrix().invertible()) continue;
      if (child->hitShape(child->matrix().inverted().apply(local))) return true;
    }
  }
  return false;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  // The box test ends here, before visibility and masks are looked at.
  if (!shapeFlag) return getBounds(nullptr).contains(stageX, stageY);
  for (const DisplayObject* node = this; node; node = node->parent_)
    if (!node->visible) return false;
  Point root{stageX, stageY};
  if (!maskAllows(root)) return false;
  if (!concatenatedMatrix().invertible()) return false;
  return hitShape(globalToLocal(root));
}

bool DisplayObject::dispatchEvent(Event& event) { return dispatchEventBelow(event, nullptr); }

bool DisplayObject::dispatchEventBelow(Event& event, const DisplayObject* top) {
  // The chain from the parent up to (not including) top, kept alive for the whole dispatch.
  std::vector<std::shared_ptr<DisplayObject>> chain;
  // Fixing the path before any listener runs means that a handler which moves or removes objects
  // does not change who gets this event. Each ancestor must be owned by a shared_ptr.
  for (DisplayObjectContainer* p = parent_; p && p != top; p = p->parent()) chain.push_back(p->shared_from_this());
  // Keeps the target alive if a listener drops its last owner; lock() gives null instead of
  // throwing when no shared_ptr owns it.
  auto self = weak_from_this().lock();
  event.setTarget(this);
  event.resetPropagation();
  event.setPhase(EventPhase::Capturing);
  // The chain starts at the parent, so capturing walks it backwards, outermost ancestor first, and
  // bubbling forwards.
  for (auto it = chain.rbegin(); it != chain.rend() && !event.isPropagationStopped(); ++it)
    (*it)->invokeListeners(event, true);
  if (!event.isPropagationStopped()) {
    event.setPhase(EventPhase::AtTarget);
    invokeListeners(event, false);
  }
  if (event.bubbles()) {
    event.setPhase(EventPhase::Bubbling);
    for (auto it = chain.begin(); it != chain.end() && !event.isPropagationStopped(); ++it)
      (*it)->invokeListeners(event, false);
  }
  return !event.isDefaultPrevented();
}

void DisplayObject::onListenerAdded(const std::string& type) {
  // ENTER_FRAME comes from the frame loop, which has to be told about this object; other types
  // need no registration.
  if (type == Event::ENTER_FRAME) Runtime::instance().watchEnterFrame(weak_from_this());
}

}  // namespace rt
