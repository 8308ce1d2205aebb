#pragma once
// Named settings of a run (addresses, ids): each user supplies its default and lists what it
// reads as SettingInfo; the command line (--set name=value) or a test can override it.
#include <map>
#include <string>

namespace rt {

// A setting a part of the program reads: its name, its default and what it is for (for --help).
struct SettingInfo {
  const char* name;
  const char* defaultValue;
  const char* meaning;
};

class Settings {
 public:
  static Settings& instance();
  // The value set for name, or def when none was set.
  std::string get(const std::string& name, const std::string& def) const;
  void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
  void clear() { values_.clear(); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace rt
