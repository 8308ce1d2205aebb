#pragma once
// One entry of a run list: a function with no arguments and an identity. Two entries are equal
// when they are the same function bound to the same object; an empty entry is skipped.
#include <cstring>
#include <functional>
#include <string>

namespace tools {

class RunFunction {
 public:
  RunFunction() = default;

  // The member function `method` of `obj`.
  template <class T>
  static RunFunction bind(T* obj, void (T::*method)()) {
    RunFunction f;
    f.owner_ = obj;
    f.key_.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    f.fn_ = [obj, method] { (obj->*method)(); };
    return f;
  }
  // A free-standing function under a key chosen by its owner.
  static RunFunction make(const void* owner, std::string key, std::function<void()> fn) {
    RunFunction f;
    f.owner_ = owner;
    f.key_ = std::move(key);
    f.fn_ = std::move(fn);
    return f;
  }

  bool operator==(const RunFunction& o) const { return owner_ == o.owner_ && key_ == o.key_; }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  void operator()() const { fn_(); }

 private:
  const void* owner_ = nullptr;
  std::string key_;
  std::function<void()> fn_;
};

}  // namespace tools
