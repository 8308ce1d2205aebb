#pragma once
// Class aliases: how a C++ class is written as a typed AMF 3 object and read back as itself.
//
// Each class has ONE field list that serves writing and reading, so the two cannot drift apart:
//
//   struct SaveBase { std::string version; std::optional<std::string> gameID; int32_t score = 0; };
//   Fields<SaveBase> saveBaseFields() {
//     return Fields<SaveBase>{}.add("version", &SaveBase::version)
//                              .add("gameID", &SaveBase::gameID)
//                              .add("score", &SaveBase::score);
//   }
//   struct OstrelSave : SaveBase { Value switchObj; };
//   registry.registerClassAlias<SaveBase>("SaveBase", saveBaseFields());
//   registry.registerClassAlias<OstrelSave>(
//       "OstrelSave", Fields<OstrelSave>(saveBaseFields()).add("switchObj", &OstrelSave::switchObj));
//
// A subclass's list starts from its base's list, so the base's members come first in the sealed
// order (the order the class declares them in, base class first). A field is a member pointer or
// a getter/setter pair; FieldCodec.h lists the member types.
//
// Writing a registered object writes a typed, sealed object: the alias, then the fields in list
// order. Reading a typed object whose alias is registered makes the class with its factory (by
// default `std::make_shared<T>()`, so its constructor sets the start values), then sets each member
// found in the bytes by name; members absent from the bytes keep their start values, and members
// the class does not list are dropped. A member of the wrong kind is a DecodeError.
//
// In a `Value` a registered object is a `Native`; `wrap` makes one, `as<T>` gets the object back.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "runtime/amf3/Errors.h"
#include "runtime/amf3/FieldCodec.h"
#include "runtime/amf3/Object.h"
#include "runtime/amf3/Value.h"

namespace rt::amf3 {

// The field list of class T: names with a getter and a setter each, in sealed order.
template <class T>
class Fields {
 public:
  struct Field {
    std::string name;
    std::function<Value(const T&)> get;
    // Returns false when the value has the wrong kind; `expected` names the kind it takes.
    std::function<bool(T&, const Value&)> set;
    std::string_view expected;
  };

  Fields() = default;

  // Starts from the field list of a base class B of T.
  template <class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
  explicit Fields(const Fields<B>& base) {
    for (const auto& f : base.list()) {
      fields_.push_back({f.name, [get = f.get](const T& t) { return get(t); },
                         [set = f.set](T& t, const Value& v) { return set(t, v); }, f.expected});
    }
  }

  // A data member of T (or of a base of T).
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  Fields& add(std::string name, M C::*member) {
    fields_.push_back({std::move(name), [member](const T& t) { return FieldCodec<M>::toValue(t.*member); },
                       [member](T& t, const Value& v) { return FieldCodec<M>::read(v, t.*member); },
                       FieldCodec<M>::expected});
    return *this;
  }

  // A getter `M(const T&)` and a setter `void(T&, M)`.
  template <class Get, class Set>
  Fields& add(std::string name, Get get, Set set) {
    using M = std::decay_t<std::invoke_result_t<Get, const T&>>;
    fields_.push_back({std::move(name),
                       [get](const T& t) { return FieldCodec<M>::toValue(get(t)); },
                       [set](T& t, const Value& v) {
                         M m{};
                         if (!FieldCodec<M>::read(v, m)) return false;
                         set(t, std::move(m));
                         return true;
                       },
                       FieldCodec<M>::expected});
    return *this;
  }

  const std::vector<Field>& list() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

// One registered class, with its type erased.
class ClassInfo {
 public:
  struct Field {
    std::string name;
    std::function<Value(const void*)> get;
    std::function<void(void*, const Value&)> set;  // throws DecodeError on a wrong kind
  };

  ClassInfo(std::string alias, std::type_index type, std::function<std::shared_ptr<void>()> factory,
            std::vector<Field> fields);

  const std::string& alias() const { return traits_->alias; }
  std::type_index type() const { return type_; }
  // Alias, not dynamic, the field names in order.
  const std::shared_ptr<const Traits>& traits() const { return traits_; }
  const std::vector<Field>& fields() const { return fields_; }
  // The field of that name, or nullptr.
  const Field* field(std::string_view name) const;
  std::shared_ptr<void> create() const { return factory_(); }

 private:
  std::type_index type_;
  std::function<std::shared_ptr<void>()> factory_;
  std::vector<Field> fields_;
  std::shared_ptr<const Traits> traits_;
};

class ClassRegistry {
 public:
  // The registry the game uses; encode and decode use it unless given another.
  static ClassRegistry& shared();

  // Registers T under `alias`. A later registration of the same alias or the same class
  // replaces the earlier one for what is read and written from then on.
  template <class T>
  void registerClassAlias(std::string alias, const Fields<T>& fields,
                          std::function<std::shared_ptr<T>()> factory = {}) {
    if (alias.empty()) throw std::invalid_argument("amf3: a class alias cannot be empty");
    std::function<std::shared_ptr<void>()> make = [factory = std::move(factory)]() -> std::shared_ptr<void> {
      return factory ? factory() : std::make_shared<T>();
    };
    std::vector<ClassInfo::Field> erased;
    for (const auto& f : fields.list()) {
      erased.push_back({f.name, [get = f.get](const void* o) { return get(*static_cast<const T*>(o)); },
                        [set = f.set, name = f.name, alias, expected = f.expected](void* o, const Value& v) {
                          if (!set(*static_cast<T*>(o), v)) {
                            throw DecodeError("member \"" + name + "\" of class \"" + alias + "\": expected " +
                                              std::string(expected) + ", found " + std::string(kindName(v.kind())));
                          }
                        }});
    }
    add(std::make_shared<const ClassInfo>(alias, std::type_index(typeid(T)), std::move(make), std::move(erased)));
  }

  std::shared_ptr<const ClassInfo> byAlias(std::string_view alias) const;
  std::shared_ptr<const ClassInfo> byType(std::type_index type) const;
  void clear();

  // A Value holding the registered object; a null pointer gives null. Throws std::logic_error
  // when T is not registered.
  template <class T>
  Value wrap(std::shared_ptr<T> object) const {
    if (!object) return Value(nullptr);
    auto info = byType(std::type_index(typeid(T)));
    if (!info) throw std::logic_error(std::string("amf3: class not registered: ") + typeid(T).name());
    return Value(Native{std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(object)),
                        std::move(info)});
  }

  // The object of class exactly T held by `value`, or nullptr when it holds something else.
  template <class T>
  static std::shared_ptr<T> as(const Value& value) {
    if (!value.isNative() || value.asNative().info->type() != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(value.asNative().object);
  }

 private:
  void add(std::shared_ptr<const ClassInfo> info);

  std::map<std::string, std::shared_ptr<const ClassInfo>, std::less<>> byAlias_;
  std::map<std::type_index, std::shared_ptr<const ClassInfo>> byType_;
};

}  // namespace rt::amf3
