#pragma once
// Instance parameters: the values the editor gives an object where it is placed (houseIndex,
// guId, a caption key). Each is a text, a number or a Boolean. A number asked for as a text
// reads in its shortest decimal form ("3"); a text asked for as a number is parsed when it is
// one; any other mismatch, and a missing name, gives the fallback.
#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace rt {

using ParamValue = std::variant<std::string, double, bool>;

class Params {
 public:
  using Map = std::map<std::string, ParamValue>;

  bool has(const std::string& name) const { return values_.count(name) > 0; }
  std::string string(const std::string& name, const std::string& fallback = "") const;
  double number(const std::string& name, double fallback = 0) const;
  bool boolean(const std::string& name, bool fallback = false) const;

  void set(const std::string& name, ParamValue v) { values_[name] = std::move(v); }
  // Spelled out so that a literal is a text and any arithmetic value but a Boolean a number.
  void set(const std::string& name, const char* v) { values_[name] = std::string(v); }
  void set(const std::string& name, bool v) { values_[name] = v; }
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  void set(const std::string& name, T v) {
    values_[name] = static_cast<double>(v);
  }

  // In name order.
  Map::const_iterator begin() const { return values_.begin(); }
  Map::const_iterator end() const { return values_.end(); }
  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }

 private:
  Map values_;
};

}  // namespace rt
