#pragma once
// One entry of a run list: a function with no arguments, bound to a weak owner, and an
// identity. Two entries are equal when they are the same function (key) of the same owner; the
// owner is compared as it was at bind time, so an entry whose owner died never equals an entry
// of a new object that happens to live at the same address. An entry whose owner is gone is
// expired: the run list skips it and drops it. An empty entry is skipped.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace tools {

class RunFunction {
 public:
  RunFunction() = default;

  // The member function `method` of `obj`. The pointer may be of a base class of the method's
  // class, as weak_from_this() gives it; the object must then be of the method's class.
  template <class T, class C>
  static RunFunction bind(const std::weak_ptr<T>& obj, void (C::*method)()) {
    std::weak_ptr<C> target;
    if constexpr (std::is_convertible_v<T*, C*>) {
      target = obj;
    } else {
      static_assert(std::is_base_of_v<T, C>, "the method belongs to no class of the object");
      auto live = obj.lock();
      auto cast = std::dynamic_pointer_cast<C>(live);
      if (live && !cast) throw std::invalid_argument("RunFunction::bind: the object is not of the method's class");
      target = cast;
    }
    std::string key(reinterpret_cast<const char*>(&method), sizeof(method));
    return make(obj, std::move(key), [target, method] {
      if (auto o = target.lock()) (o.get()->*method)();
    });
  }
  template <class T, class C>
  static RunFunction bind(const std::shared_ptr<T>& obj, void (C::*method)()) {
    return bind(std::weak_ptr<T>(obj), method);
  }
  // A free-standing function under a key chosen by its owner; it runs only while the owner lives.
  static RunFunction make(std::weak_ptr<const void> owner, std::string key, std::function<void()> fn) {
    RunFunction f;
    f.identity_ = owner.lock().get();
    f.owner_ = std::move(owner);
    f.key_ = std::move(key);
    f.fn_ = std::move(fn);
    return f;
  }

  bool operator==(const RunFunction& o) const {
    return identity_ == o.identity_ && !owner_.owner_before(o.owner_) && !o.owner_.owner_before(owner_) &&
           key_ == o.key_;
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  // True when the entry was bound to an owner that is gone (or was never there).
  bool expired() const { return owner_.expired(); }
  // Calls the function while its owner lives; the owner is held for the length of the call.
  void operator()() const {
    auto keep = owner_.lock();
    if (keep && fn_) fn_();
  }

 private:
  const void* identity_ = nullptr;
  std::weak_ptr<const void> owner_;
  std::string key_;
  std::function<void()> fn_;
};

}  // namespace tools
