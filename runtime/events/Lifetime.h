#pragma once
// A token an object keeps so that the callbacks it hands out know whether it still lives: the
// plain-object form of a weak_ptr owner. A copy of the owner gets a fresh token, so callbacks
// that captured the original's `this` end with the original.
#include <memory>
#include <utility>

namespace rt {

class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>()) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }

  // fn, called only while this lifetime lasts (a no-op afterwards).
  template <class Fn>
  auto guard(Fn fn) const {
    return [alive = std::weak_ptr<char>(token_), fn = std::move(fn)](auto&&... args) {
      if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
    };
  }
  // An owner to bind things to (a run function, for example).
  std::weak_ptr<const void> owner() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace rt
