#pragma once
// A sound asset: mono 16-bit PCM under the name it has in the sound library.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class Sound {
 public:
  Sound(std::string name, int sampleRate, std::vector<std::int16_t> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<std::int16_t>& samples() const { return samples_; }

  // The playing time of one pass, in milliseconds.
  double length() const;

  // A number no other Sound of this run carries; devices key their converted copies by it.
  std::uint64_t serial() const { return serial_; }

 private:
  std::string name_;
  int sampleRate_;
  std::vector<std::int16_t> samples_;
  std::uint64_t serial_;
};

}  // namespace rt
