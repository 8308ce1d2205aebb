#pragma once
// A display object with an ordered list of children (index 0 at the bottom).
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/InteractiveObject.h"

namespace rt {

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;

  // Descendants can be pointer targets; when false this container takes taps on their area.
  bool mouseChildren = true;

  // Adding an object that has a parent moves it. Returns the child.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
  DisplayObjectPtr removeChild(DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  DisplayObjectPtr getChildAt(int index) const;
  DisplayObjectPtr getChildByName(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> getChild(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(const DisplayObjectPtr& child, int index);
  int numChildren() const { return static_cast<int>(children_.size()); }
  // True for this container itself and any descendant.
  bool contains(const DisplayObject* obj) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  Rect localBounds() const override;
  DisplayObjectContainer* asContainer() override { return this; }

 private:
  void attach(DisplayObjectPtr child, int index);
  DisplayObjectPtr detachAt(int index);
  std::vector<DisplayObjectPtr> children_;
};

// Sends ADDED_TO_STAGE / REMOVED_FROM_STAGE to the object and all its descendants.
void broadcastStageEvent(DisplayObject& obj, const char* type);

}  // namespace rt

// Sprite has its own header; kept here for code that includes this one.
#include "runtime/display/Sprite.h"
