/*
 * Maps names to shared sounds, with one library built on first use; a later sound replaces its
 * namesake.
 */
#include "runtime/audio/SoundLibrary.h"

#include <stdexcept>

namespace rt {

SoundLibrary& SoundLibrary::instance() {
  static SoundLibrary library;
  return library;
}

void SoundLibrary::add(std::shared_ptr<const Sound> sound) {
  if (!sound) throw std::invalid_argument("SoundLibrary::add: no sound given");
  // Copied first, because the next line moves sound away.
  std::string name = sound->name();
  sounds_[std::move(name)] = std::move(sound);
}

std::shared_ptr<const Sound> SoundLibrary::find(std::string_view name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : it->second;
}

}  // namespace rt
