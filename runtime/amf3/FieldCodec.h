#pragma once
// How a C++ member of a registered class becomes a `Value` and back.
//
// Supported member types:
//   bool, int32_t, double, std::string, Value (anything, e.g. a free-form object),
//   ArrayPtr / ObjectPtr (null pointer <-> null), std::optional<X> (nullopt <-> null; undefined
//   reads as nullopt too), std::vector<X> (the dense part of an array).
// Reading is strict: a value of another kind is an error, except that numbers convert between
// int32_t and double when no information is lost (a large integer is written as a double).
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/amf3/Array.h"
#include "runtime/amf3/Object.h"
#include "runtime/amf3/Value.h"

namespace rt::amf3 {

template <class M>
struct FieldCodec;  // toValue(const M&) -> Value; read(const Value&, M&) -> bool; expected

template <>
struct FieldCodec<bool> {
  static constexpr std::string_view expected = "boolean";
  static Value toValue(bool b) { return Value(b); }
  static bool read(const Value& v, bool& out) {
    if (!v.isBool()) return false;
    out = v.asBool();
    return true;
  }
};

template <>
struct FieldCodec<int32_t> {
  static constexpr std::string_view expected = "integer";
  static Value toValue(int32_t i) { return Value(i); }
  static bool read(const Value& v, int32_t& out) {
    if (v.isInt()) {
      out = v.asInt();
      return true;
    }
    if (!v.isDouble()) return false;
    const double d = v.asDouble();
    if (!(d >= -2147483648.0 && d <= 2147483647.0) || std::trunc(d) != d) return false;
    out = static_cast<int32_t>(d);
    return true;
  }
};

template <>
struct FieldCodec<double> {
  static constexpr std::string_view expected = "number";
  static Value toValue(double d) { return Value(d); }
  static bool read(const Value& v, double& out) {
    if (!v.isNumber()) return false;
    out = v.asNumber();
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr std::string_view expected = "string";
  static Value toValue(const std::string& s) { return Value(s); }
  static bool read(const Value& v, std::string& out) {
    if (!v.isString()) return false;
    out = v.asString();
    return true;
  }
};

template <>
struct FieldCodec<Value> {
  static constexpr std::string_view expected = "value";
  static Value toValue(const Value& v) { return v; }
  static bool read(const Value& v, Value& out) {
    out = v;
    return true;
  }
};

template <>
struct FieldCodec<ArrayPtr> {
  static constexpr std::string_view expected = "array or null";
  static Value toValue(const ArrayPtr& a) { return Value(a); }
  static bool read(const Value& v, ArrayPtr& out) {
    if (v.isNullish()) out = nullptr;
    else if (v.isArray()) out = v.asArray();
    else return false;
    return true;
  }
};

template <>
struct FieldCodec<ObjectPtr> {
  static constexpr std::string_view expected = "object or null";
  static Value toValue(const ObjectPtr& o) { return Value(o); }
  static bool read(const Value& v, ObjectPtr& out) {
    if (v.isNullish()) out = nullptr;
    else if (v.isObject()) out = v.asObject();
    else return false;
    return true;
  }
};

template <class X>
struct FieldCodec<std::optional<X>> {
  static constexpr std::string_view expected = FieldCodec<X>::expected;
  static Value toValue(const std::optional<X>& o) {
    return o ? FieldCodec<X>::toValue(*o) : Value(nullptr);
  }
  static bool read(const Value& v, std::optional<X>& out) {
    if (v.isNullish()) {
      out.reset();
      return true;
    }
    X x{};
    if (!FieldCodec<X>::read(v, x)) return false;
    out = std::move(x);
    return true;
  }
};

template <class X>
struct FieldCodec<std::vector<X>> {
  static constexpr std::string_view expected = "array of matching items";
  static Value toValue(const std::vector<X>& list) {
    auto array = Array::make();
    array->dense.reserve(list.size());
    for (const auto& x : list) array->dense.push_back(FieldCodec<X>::toValue(x));
    return Value(std::move(array));
  }
  static bool read(const Value& v, std::vector<X>& out) {
    if (!v.isArray()) return false;
    std::vector<X> list;
    list.reserve(v.asArray()->dense.size());
    for (const Value& item : v.asArray()->dense) {
      X x{};
      if (!FieldCodec<X>::read(item, x)) return false;
      list.push_back(std::move(x));
    }
    out = std::move(list);
    return true;
  }
};

}  // namespace rt::amf3
