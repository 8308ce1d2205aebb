#pragma once
// Renders sound descriptions (see SoundDescription.h) into PCM: the placeholder sounds.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/audio/Sound.h"

namespace rt {

class SoundSynth {
 public:
  static constexpr int DEFAULT_SAMPLE_RATE = 22050;

  explicit SoundSynth(int sampleRate = DEFAULT_SAMPLE_RATE);

  // The sound the description names, as long as its last part lasts. The same description
  // always gives the same samples. Throws std::invalid_argument for a bad description.
  Sound synthesize(std::string name, std::string_view description) const;
  // The same sound, made on first need: the description is read (and refused) now, the
  // samples are rendered when first asked for.
  std::shared_ptr<const Sound> prepare(std::string name, std::string_view description) const;

  int sampleRate() const { return sampleRate_; }

 private:
  int sampleRate_;
};

}  // namespace rt
