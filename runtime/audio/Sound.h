#pragma once
// A sound asset: mono 16-bit PCM under the name it has in the sound library, or an encoded
// sound file (WAV, Ogg, MP3...) loaded from an address, which the platform's device decodes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Sound {
 public:
  Sound(std::string name, int sampleRate, std::vector<std::int16_t> samples);
  // An encoded sound file; its length is unknown (0) until a device decodes it.
  static std::shared_ptr<const Sound> encoded(std::string name, std::vector<std::uint8_t> file);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }
  // The encoded file, empty for a PCM sound.
  const std::vector<std::uint8_t>& encodedFile() const { return encoded_; }

  // The playing time of one pass, in milliseconds.
  double length() const;

  // A number no other Sound of this run carries; devices key their converted copies by it.
  std::uint64_t serial() const { return serial_; }

 private:
  std::string name_;
  int sampleRate_;
  std::vector<std::int16_t> samples_;
  std::vector<std::uint8_t> encoded_;
  std::uint64_t serial_;
};

}  // namespace rt
