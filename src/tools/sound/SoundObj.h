#pragma once
// The registry's record of one registered effect.
#include <memory>
#include <optional>
#include <string>

#include "runtime/audio/PlayHandle.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundTransform.h"

namespace tools {

struct SoundObj {
  std::string name;                          // the sound id
  std::shared_ptr<const rt::Sound> sound;    // what is played (owned by the sound library)
  rt::SoundTransform transform;              // its own volume
  std::optional<rt::PlayHandle> channel;     // the channel of its latest start
};

}  // namespace tools
