/*
 * Keeps the ordered child list and the children's parent links in step, and sends the events that
 * go with each change. Additions go through attach(), which links the child before its events;
 * removals send their events while the child is still linked, then unlink it. Handlers run in the
 * middle of these changes and may alter the tree, so parent, stage and position are looked up
 * again after them.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace rt {

void broadcastStageEvent(DisplayObject& obj, const char* type) {
  // Holds the object in case a handler drops the last other reference to it.
  auto keep = obj.weak_from_this().lock();
  // The children as they were before the handlers ran: a child a handler adds gets the event
  // from its own addChild, and one a handler takes away gets none from here.
  std::vector<DisplayObjectPtr> children;
  if (auto* c = obj.asContainer()) children = c->children();
  obj.dispatchEvent(Event(type));
  for (auto& child : children)
    if (child->parent() == &obj) broadcastStageEvent(*child, type);
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child held elsewhere can outlive its container, and its raw parent pointer would dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  // A child already here is taken out first, which shortens the list: with three children,
  // re-adding one puts it at index 2, not 3.
  int index = numChildren() - (child && child->parent_ == this ? 1 : 0);
  return addChildAt(std::move(child), index);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) throw std::invalid_argument("addChildAt: the child is null");
  // A cycle would make every walk up the parent links endless.
  if (child.get() == this || (child->asContainer() && child->asContainer()->contains(this)))
    throw std::invalid_argument("addChildAt: an object cannot be added to itself or its descendant");
  if (child->parent_) child->parent_->removeChild(child.get());
  // Clamped only after the removal, which may have shortened this list and whose handlers may have
  // changed it further. For a child already here, the index therefore counts positions without it.
  index = std::clamp(index, 0, numChildren());
  attach(child, index);
  return child;
}

void DisplayObjectContainer::attach(DisplayObjectPtr child, int index) {
  children_.insert(children_.begin() + index, child);
  // Set before ADDED is sent, so that the event can bubble through the new ancestors.
  child->parent_ = this;
  child->dispatchEvent(Event(Event::ADDED, true));
  // Asked after the ADDED handlers, which may already have taken the child off the stage.
  if (child->stage()) broadcastStageEvent(*child, Event::ADDED_TO_STAGE);
}

DisplayObjectPtr DisplayObjectContainer::detachAt(int index) {
  // This copy keeps the child alive once the list lets go of it.
  DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
  // Sent while the child is still linked, so REMOVED bubbles to the old ancestors and stage()
  // still finds the stage.
  child->dispatchEvent(Event(Event::REMOVED, true));
  if (child->stage()) broadcastStageEvent(*child, Event::REMOVED_FROM_STAGE);
  // A handler may already have moved it.
  auto it = std::find(children_.begin(), children_.end(), child);
  // The child is searched for again because handlers may have shifted its index; if it is gone,
  // its parent link is left as the handler set it.
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
  }
  return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
  return removeChild(child.get());
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i < 0) throw std::invalid_argument("removeChild: the object is not a child of this container");
  return detachAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
  return detachAt(index);
}

void DisplayObjectContainer::removeChildren() {
  // Every child gets its removal events in order while it is still listed, then all leave in
  // one pass (a child a handler moved elsewhere stays where it went; one it adds stays here).
  auto leaving = children_;
  for (auto& child : leaving) {
    // An earlier child's handler may have moved this one away, so it gets no removal events from
    // here.
    if (child->parent_ != this) continue;
    child->dispatchEvent(Event(Event::REMOVED, true));
    if (child->stage()) broadcastStageEvent(*child, Event::REMOVED_FROM_STAGE);
  }
  // A set keeps the final pass linear, where removing the children one by one would search and
  // shift the list each time.
  std::unordered_set<const DisplayObject*> goes;
  for (auto& child : leaving) goes.insert(child.get());
  std::erase_if(children_, [&](const DisplayObjectPtr& c) {
    if (c->parent_ != this || !goes.count(c.get())) return false;
    c->parent_ = nullptr;
    return true;
  });
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  // A bad index gives null here, whereas removeChildAt throws.
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
  // With duplicate names, the child at the lowest index wins.
  for (const auto& c : children_)
    if (c->name == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
  int from = getChildIndex(child.get());
  if (from < 0) throw std::invalid_argument("setChildIndex: the object is not a child of this container");
  // The index is the final position: moving A to 2 in A, B, C gives B, C, A. No events are sent,
  // since the parent does not change.
  index = std::clamp(index, 0, numChildren() - 1);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, child);
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
  // The walk starts at the object itself, so a container contains itself; null gives false.
  for (const DisplayObject* node = obj; node; node = node->parent()) {
    if (node == this) return true;
  }
  return false;
}

Rect DisplayObjectContainer::localBounds() const {
  Rect r = graphics().bounds();
  for (const auto& c : children_) {
    if (c->isUsedAsMask()) continue;
    // Each child's box is boxed again in this space, so with nested rotations the result can be
    // larger than the tightest fit. Invisible children count too.
    r = r.united(c->matrix().apply(c->localBounds()));
  }
  return r;
}

}  // namespace rt
