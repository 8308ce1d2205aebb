#pragma once
// The run's sound assets by name. Registries hold the assets by shared reference.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/audio/Sound.h"

namespace rt {

class SoundLibrary {
 public:
  // The one library of the run.
  static SoundLibrary& instance();

  // Adds or replaces the sound under its own name.
  void add(std::shared_ptr<const Sound> sound);
  // The sound of that name; null when the library lacks it.
  std::shared_ptr<const Sound> find(std::string_view name) const;
  std::size_t size() const { return sounds_.size(); }
  // Forgets every sound (tests start from an empty library).
  void clear() { sounds_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds_;
};

}  // namespace rt
