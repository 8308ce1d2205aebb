/*
 * Stores members in two places: fixed slots whose positions come from the shared traits, and an
 * ordered map for names the traits don't list. Lookups and writes try the slots first, so a sealed
 * name hides a dynamic one. Every constructor leaves one slot per sealed name.
 */
#include "runtime/amf3/Object.h"

#include <stdexcept>

namespace rt::amf3 {
namespace {
// One immutable instance serves all anonymous objects, so creating one allocates no traits.
const std::shared_ptr<const Traits>& anonymousTraits() {
  static const auto traits = std::make_shared<const Traits>();
  return traits;
}
}  // namespace

Object::Object() : traits_(anonymousTraits()) {}

// The slot count is read from the member traits_, which is declared and so initialized before
// sealed_; the parameter may already be moved from.
Object::Object(std::shared_ptr<const Traits> traits)
    : traits_(traits ? std::move(traits) : anonymousTraits()), sealed_(traits_->sealed.size()) {}

Object::Object(std::shared_ptr<const Traits> traits, std::vector<Value> sealedValues)
    : traits_(traits ? std::move(traits) : anonymousTraits()), sealed_(std::move(sealedValues)) {
  sealed_.resize(traits_->sealed.size());
}

ObjectPtr Object::make(std::string alias, std::vector<std::string> sealed, bool dynamic) {
  return std::make_shared<Object>(
      std::make_shared<const Traits>(Traits{std::move(alias), dynamic, std::move(sealed)}));
}

int Object::sealedIndex(std::string_view name) const {
  const auto& names = traits_->sealed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// The pointer leads into the object's own storage, so a later set() that adds a member can
// invalidate it.
const Value* Object::find(std::string_view name) const {
  if (int i = sealedIndex(name); i >= 0) return &sealed_[static_cast<std::size_t>(i)];
  return dynamic_.find(name);
}

Value Object::get(std::string_view name) const {
  const Value* v = find(name);
  return v ? *v : Value();
}

void Object::set(std::string_view name, Value value) {
  if (int i = sealedIndex(name); i >= 0) {
    sealed_[static_cast<std::size_t>(i)] = std::move(value);
    return;
  }
  if (!traits_->dynamic) {
    throw std::logic_error("amf3: object of class \"" + traits_->alias + "\" has no member \"" +
                           std::string(name) + "\" and is not dynamic");
  }
  dynamic_.set(std::string(name), std::move(value));
}

}  // namespace rt::amf3
