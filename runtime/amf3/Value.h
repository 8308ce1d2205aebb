#pragma once
// The AMF 3 value model: what a save file can hold.
//
// A `Value` is one of: undefined, null, a boolean, an integer, a double, a string, an `Array`,
// an `Object`, or a registered C++ object (`Native`, see ClassRegistry.h). Arrays, objects and
// native objects are held by `std::shared_ptr`, so a value graph can share a node: the encoder
// writes a shared node once and references it after, and the decoder gives back one shared node
// for every reference to it.
//
// Integers are `int32_t` in memory. The format's integer holds 29 bits (-2^28 .. 2^28-1); the
// encoder writes an integer outside that range as a double, so it reads back as a double.
// A double stays a double, even when it holds a whole number.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace rt::amf3 {

class Array;
class Object;
class ClassInfo;
using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

// A registered C++ object: the instance and the class entry that knows its alias and fields.
struct Native {
  std::shared_ptr<void> object;
  std::shared_ptr<const ClassInfo> info;
  bool operator==(const Native& other) const { return object == other.object; }
};

class Value {
 public:
  enum class Kind { Undefined, Null, Boolean, Integer, Double, String, Array, Object, Native };
  using Storage =
      std::variant<Undefined, Null, bool, int32_t, double, std::string, ArrayPtr, ObjectPtr, Native>;

  Value() = default;  // undefined
  Value(Undefined) {}
  Value(std::nullptr_t) : v_(Null{}) {}
  Value(Null) : v_(Null{}) {}
  Value(bool b) : v_(b) {}
  Value(int32_t i) : v_(i) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  // A null pointer makes a null value.
  Value(ArrayPtr a);
  Value(ObjectPtr o);
  Value(Native n);

  // An integer of any width: kept as an integer when it fits in 32 bits, else as a double.
  static Value integer(int64_t i);

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isUndefined() const { return kind() == Kind::Undefined; }
  bool isNull() const { return kind() == Kind::Null; }
  // Undefined or null: "nothing here".
  bool isNullish() const { return isUndefined() || isNull(); }
  bool isBool() const { return kind() == Kind::Boolean; }
  bool isInt() const { return kind() == Kind::Integer; }
  bool isDouble() const { return kind() == Kind::Double; }
  bool isNumber() const { return isInt() || isDouble(); }
  bool isString() const { return kind() == Kind::String; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }
  bool isNative() const { return kind() == Kind::Native; }

  // Typed access; each throws std::bad_variant_access on the wrong kind.
  bool asBool() const { return std::get<bool>(v_); }
  int32_t asInt() const { return std::get<int32_t>(v_); }
  double asDouble() const { return std::get<double>(v_); }
  // An integer or a double as a double.
  double asNumber() const;
  const std::string& asString() const { return std::get<std::string>(v_); }
  const ArrayPtr& asArray() const { return std::get<ArrayPtr>(v_); }
  const ObjectPtr& asObject() const { return std::get<ObjectPtr>(v_); }
  const Native& asNative() const { return std::get<Native>(v_); }

  const Storage& storage() const { return v_; }

  // Shallow equality: scalars by value, arrays, objects and native objects by identity.
  // `sameContent` (ValueCompare.h) compares graphs by content.
  bool operator==(const Value& other) const = default;

 private:
  Storage v_;
};

// The name of a kind, for messages ("integer", "string", ...).
std::string_view kindName(Value::Kind kind);

}  // namespace rt::amf3
