#pragma once
// One entry of a run list: a function with no arguments, bound to a weak owner, and an
// identity. Two entries are equal when they are the same function (key) of the same owner; the
// owner is compared as it was at bind time, so an entry whose owner died never equals an entry
// of a new object that happens to live at the same address. An entry whose owner is gone is
// expired: the run list skips it and drops it. An empty entry is skipped.
#include <functional>
#include <memory>
#include <string>

namespace tools {

class RunFunction {
 public:
  RunFunction() = default;

  // The member function `method` of `obj`.
  template <class T>
  static RunFunction bind(const std::weak_ptr<T>& obj, void (T::*method)()) {
    std::string key(reinterpret_cast<const char*>(&method), sizeof(method));
    return make(obj, std::move(key), [obj, method] {
      if (auto o = obj.lock()) (o.get()->*method)();
    });
  }
  template <class T>
  static RunFunction bind(const std::shared_ptr<T>& obj, void (T::*method)()) {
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
