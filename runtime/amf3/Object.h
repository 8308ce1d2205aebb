#pragma once
// An AMF 3 object that is not a registered C++ object: an anonymous dynamic object (the usual
// `{}`), or a typed object whose class alias was not registered when it was read.
//
// Its `Traits` say the class alias (empty: anonymous), whether it is dynamic, and the sealed
// member names in declared order; objects of one class share one `Traits`. Sealed values sit in
// the same order as the names; dynamic members keep their insertion order. The encoder writes
// sealed members first, then dynamic members, so output is deterministic.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/amf3/OrderedMap.h"
#include "runtime/amf3/Value.h"

namespace rt::amf3 {

struct Traits {
  std::string alias;  // empty: anonymous
  bool dynamic = true;
  std::vector<std::string> sealed;
  auto operator<=>(const Traits&) const = default;
  bool operator==(const Traits&) const = default;
};

class Object {
 public:
  // An anonymous dynamic object.
  Object();
  // An object of the given traits; its sealed values start undefined.
  explicit Object(std::shared_ptr<const Traits> traits);
  // An object of the given traits with its sealed values (padded or cut to the names' count).
  Object(std::shared_ptr<const Traits> traits, std::vector<Value> sealedValues);

  static ObjectPtr make() { return std::make_shared<Object>(); }
  static ObjectPtr make(std::string alias, std::vector<std::string> sealed, bool dynamic = false);

  const Traits& traits() const { return *traits_; }
  const std::shared_ptr<const Traits>& sharedTraits() const { return traits_; }
  const std::string& alias() const { return traits_->alias; }
  bool isDynamic() const { return traits_->dynamic; }

  // The member's value: a sealed member first, then a dynamic one; nullptr when absent.
  const Value* find(std::string_view name) const;
  // The member's value, undefined when absent.
  Value get(std::string_view name) const;
  // Sets a sealed member when one has that name, else a dynamic member. Adding a dynamic member
  // to a sealed (non-dynamic) object throws std::logic_error.
  void set(std::string_view name, Value value);

  const std::vector<Value>& sealedValues() const { return sealed_; }
  std::vector<Value>& sealedValues() { return sealed_; }
  const OrderedMap& dynamicMembers() const { return dynamic_; }
  OrderedMap& dynamicMembers() { return dynamic_; }

 private:
  int sealedIndex(std::string_view name) const;

  std::shared_ptr<const Traits> traits_;
  std::vector<Value> sealed_;
  OrderedMap dynamic_;
};

}  // namespace rt::amf3
