#pragma once
// The base of every scene: a timeline clip with a back-link to the scene box that registered it.
#include "runtime/display/MovieClip.h"

namespace tools {

class SceneBoxBase;

class SceneBase : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  // Called each time the scene is put on screen.
  virtual void showMe() {}
  SceneBoxBase* scenesBox() const { return scenesBox_; }
  void setScenesBox(SceneBoxBase* box) { scenesBox_ = box; }

 private:
  SceneBoxBase* scenesBox_ = nullptr;
};

}  // namespace tools
