/*
 * Looks up named text settings in one process-wide store, falling back to the caller's default.
 */
#include "runtime/services/Settings.h"

namespace rt {

Settings& Settings::instance() {
  static Settings s;
  return s;
}

std::string Settings::get(const std::string& name, const std::string& def) const {
  auto it = values_.find(name);
  return it == values_.end() ? def : it->second;
}

}  // namespace rt
