#pragma once
// The pass a timeline clip's constructor asks for. Only the library's factory and rt::make can
// make one, so a clip cannot be built past the frame loop (std::make_shared<MovieClip>() does
// not compile) and every clip ticks. A class derived from MovieClip takes the pass and hands it
// on: `using MovieClip::MovieClip;`, or `explicit Door(rt::ClipKey key) : MovieClip(key) {}`.
#include <memory>
#include <type_traits>
#include <utility>

namespace rt {

class Library;

class ClipKey {
 private:
  ClipKey() = default;

  // Builds any display object; a clip gets the pass as its first argument.
  template <class T, class... Args>
  static std::shared_ptr<T> construct(Args&&... args) {
    if constexpr (std::is_constructible_v<T, ClipKey, Args...>)
      return std::make_shared<T>(ClipKey(), std::forward<Args>(args)...);
    else
      return std::make_shared<T>(std::forward<Args>(args)...);
  }

  friend class Library;
  template <class T, class... Args>
  friend std::shared_ptr<T> make(Args&&... args);
};

}  // namespace rt
