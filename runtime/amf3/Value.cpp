/*
 * Normalizes what goes into a value: null pointers become the null kind, and wide integers that
 * don't fit become doubles. Code that switches on the kind can then dereference an array or object
 * built here without a null check of its own.
 */
#include "runtime/amf3/Value.h"

#include <limits>

namespace rt::amf3 {

Value::Value(ArrayPtr a) {
  if (a) v_ = std::move(a);
  else v_ = Null{};
}

Value::Value(ObjectPtr o) {
  if (o) v_ = std::move(o);
  else v_ = Null{};
}

Value::Value(Native n) {
  if (n.object && n.info) v_ = std::move(n);
  else v_ = Null{};
}

// 3000000000 exceeds the 32-bit range and becomes a double; magnitudes above 2^53 may be rounded.
Value Value::integer(int64_t i) {
  if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
    return Value(static_cast<int32_t>(i));
  }
  return Value(static_cast<double>(i));
}

double Value::asNumber() const {
  if (isInt()) return asInt();
  return asDouble();
}

std::string_view kindName(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Undefined: return "undefined";
    case Value::Kind::Null: return "null";
    case Value::Kind::Boolean: return "boolean";
    case Value::Kind::Integer: return "integer";
    case Value::Kind::Double: return "double";
    case Value::Kind::String: return "string";
    case Value::Kind::Array: return "array";
    case Value::Kind::Object: return "object";
    case Value::Kind::Native: return "registered object";
  }
  // Reached only by a number outside the enumerators.
  return "?";
}

}  // namespace rt::amf3
