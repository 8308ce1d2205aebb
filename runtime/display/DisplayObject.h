#pragma once
// The base of everything on the display list. Held by std::shared_ptr; a parent owns its
// children and the parent link is non-owning. Transforms are doubles and never rounded.
#include <memory>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Params.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class InteractiveObject;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  std::string name;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  // degrees
  double alpha = 1;
  bool visible = true;
  // Instance parameters given where the editor placed this object (for example houseIndex).
  Params params;

  // The design's "constructor": runs once, after the children from the library data exist and
  // the instance parameters are bound. Subclasses override it instead of doing work in the C++
  // constructor, so that overridable hooks reach the most derived class.
  virtual void construct() {}

  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const;
  DisplayObject* root();

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // Masking: the masked-out area of this object neither draws nor hits. One mask object may
  // mask several objects; a mask object is never drawn nor hit itself.
  void setMask(std::shared_ptr<DisplayObject> mask);
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  bool isUsedAsMask() const { return maskUsers_ > 0; }
  // Whether this object's own mask (if any) lets a point in root coordinates through.
  bool ownMaskAllows(Point rootPoint) const;

  Matrix matrix() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
  // Local to the root of this object's tree (the stage when on the display list).
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
  Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

  // Bounds of the content in the given space (null: the root's space). Works off the display
  // list and while invisible; includes invisible children.
  Rect getBounds(const DisplayObject* space) const;
  // Bounds in this object's own coordinates, children included.
  virtual Rect localBounds() const;

  double width() const { return getBounds(parentSpace()).width; }
  double height() const { return getBounds(parentSpace()).height; }
  void setWidth(double w);
  void setHeight(double h);

  // Point in root coordinates. shapeFlag false: bounding box; true: the exact shape, also
  // clipped by masks and ignoring invisible parts.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
  // Whether the local point hits this object's own drawn content (not its children).
  virtual bool hitOwnContent(Point local) const { return graphics_.hitTest(local); }
  // Shape test of this object and its visible children at a local point.
  bool hitShape(Point local) const;

  bool dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;
  // Delivers the event as dispatchEvent does, but along the ancestors below `top` only (`top`
  // and those above it take no part); with a null `top`, or one that is not an ancestor, along
  // all of them.
  bool dispatchEventBelow(Event& event, const DisplayObject* top);

  virtual InteractiveObject* asInteractive() { return nullptr; }
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  const DisplayObjectContainer* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }

 protected:
  void onListenerAdded(const std::string& type) override;

 private:
  friend class DisplayObjectContainer;
  const DisplayObject* parentSpace() const;
  // The same for this object's mask and every ancestor's.
  bool maskAllows(Point rootPoint) const;

  DisplayObjectContainer* parent_ = nullptr;
  Graphics graphics_;
  std::shared_ptr<DisplayObject> mask_;
  int maskUsers_ = 0;
};

}  // namespace rt

// InteractiveObject and Shape have their own headers; kept here for code that includes this one.
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Shape.h"
