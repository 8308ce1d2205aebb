#pragma once
// The root of the display list: 480 x 320 by default. It turns pointer and key input into
// display-list events: hit test from the top, MOUSE_DOWN / MOUSE_UP / CLICK (down and up on the
// same target), MOUSE_MOVE, MOUSE_OVER / MOUSE_OUT (also while held). A press ends with one
// release wherever the pointer is: the object under it gets MOUSE_UP, and so does the object that
// took the press (bubbling from each, every ancestor once), the stage in every case; the release's
// position is clamped to the stage.
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class Stage : public DisplayObjectContainer {
 public:
  Stage(int width = 480, int height = 320) : stageWidth(width), stageHeight(height) {}

  int stageWidth;
  int stageHeight;
  double mouseX = 0;
  double mouseY = 0;
  bool isPointerDown() const { return pointerDown_; }

  // Input, in stage coordinates (the platform has already undone window scaling).
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void keyDown(unsigned keyCode);
  void keyUp(unsigned keyCode);

  // The topmost pointer target at a stage point; the stage itself when nothing else is hit.
  InteractiveObject* hitTarget(double x, double y);

 private:
  void updateOver(InteractiveObject* target, bool buttonDown);
  void dispatchMouse(InteractiveObject* target, const char* type, bool buttonDown);
  // At a stage point, along the target's ancestors below `top` (all of them when null).
  void dispatchMouseAt(InteractiveObject* target, const char* type, bool buttonDown, Point at,
                       const DisplayObject* top);
  std::weak_ptr<DisplayObject> weakOf(InteractiveObject* obj);

  bool pointerDown_ = false;
  std::weak_ptr<DisplayObject> downTarget_;
  std::weak_ptr<DisplayObject> overTarget_;
};

}  // namespace rt
