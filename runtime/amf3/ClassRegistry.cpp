/*
 * Builds the erased description of a registered class and keeps two indexes over the registered
 * descriptions, one by alias and one by C++ type. Decoding looks a class up by the alias found in
 * the bytes, and wrapping looks it up by type. Both indexes share the same entries, so adding one
 * must update them together.
 */
#include "runtime/amf3/ClassRegistry.h"

namespace rt::amf3 {

ClassInfo::ClassInfo(std::string alias, std::type_index type,
                     std::function<std::shared_ptr<void>()> factory, std::vector<Field> fields)
    : type_(type), factory_(std::move(factory)), fields_(std::move(fields)) {
  Traits traits{std::move(alias), false, {}};
  // Sealed names copy the field order, so position i in the traits is field i.
  for (const auto& f : fields_) traits.sealed.push_back(f.name);
  traits_ = std::make_shared<const Traits>(std::move(traits));
}

const ClassInfo::Field* ClassInfo::field(std::string_view name) const {
  for (const auto& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

ClassRegistry& ClassRegistry::shared() {
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::add(std::shared_ptr<const ClassInfo> info) {
  // Drop the old entry of this alias and of this class, so both maps name the same entries.
  if (auto old = byAlias_.find(info->alias()); old != byAlias_.end()) byType_.erase(old->second->type());
  // Covers a class registered again under another alias: with T under "A", adding T as "B" removes
  // "A".
  if (auto old = byType_.find(info->type()); old != byType_.end()) byAlias_.erase(old->second->alias());
  byType_[info->type()] = info;
  byAlias_[info->alias()] = std::move(info);
}

std::shared_ptr<const ClassInfo> ClassRegistry::byAlias(std::string_view alias) const {
  auto it = byAlias_.find(alias);
  return it == byAlias_.end() ? nullptr : it->second;
}

std::shared_ptr<const ClassInfo> ClassRegistry::byType(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

void ClassRegistry::clear() {
  byAlias_.clear();
  byType_.clear();
}

}  // namespace rt::amf3
