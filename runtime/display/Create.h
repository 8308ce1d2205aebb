#pragma once
// Two-phase creation of display objects made in code: the C++ constructor only sets members;
// then construct() (the design's constructor) runs, then a clip's frame-1 script. Every clip
// must be made this way or by the library, so that the frame loop knows it.
#include <memory>
#include <type_traits>

#include "runtime/core/Runtime.h"
#include "runtime/display/MovieClip.h"

namespace rt {

// Finishes the creation of an object whose children already exist.
inline void finishCreation(const std::shared_ptr<DisplayObject>& obj) {
  auto clip = std::dynamic_pointer_cast<MovieClip>(obj);
  if (clip) {
    Runtime::instance().registerClip(clip);
    clip->buildFirstFrame();
  }
  obj->construct();
  if (clip) clip->runInitialScript();
}

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  static_assert(std::is_base_of_v<DisplayObject, T>);
  auto obj = ClipKey::construct<T>(std::forward<Args>(args)...);
  finishCreation(obj);
  return obj;
}

}  // namespace rt
