#pragma once
// A sound asset: mono 16-bit PCM under the name it has in the sound library, or an encoded
// sound file (WAV, Ogg, MP3...) loaded from an address, which the platform's device decodes.
// A PCM sound may be made on first need: its length is known at once, its samples are
// rendered when something first asks for them (a device playing it), then kept.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rt {

class Sound {
 public:
  using Render = std::function<std::vector<std::int16_t>()>;

  Sound(std::string name, int sampleRate, std::vector<std::int16_t> samples);
  // A sound of sampleCount samples that render makes on the first call of samples().
  Sound(std::string name, int sampleRate, std::size_t sampleCount, Render render);
  // An encoded sound file; its length is unknown (0) until a device decodes it.
  static std::shared_ptr<const Sound> encoded(std::string name, std::vector<std::uint8_t> file);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  // The samples; the first call renders a sound made on first need.
  const std::vector<std::int16_t>& samples() const;
  // The encoded file, empty for a PCM sound.
  const std::vector<std::uint8_t>& encodedFile() const { return encoded_; }

  // The playing time of one pass, in milliseconds.
  double length() const;

  // A number no other Sound of this run carries; devices key their converted copies by it.
  std::uint64_t serial() const { return serial_; }

 private:
  // Shared by copies of the sound, so each renders at most once.
  struct Pcm {
    std::once_flag once;
    Render render;
    std::vector<std::int16_t> samples;
  };

  std::string name_;
  int sampleRate_;
  std::size_t sampleCount_;
  std::shared_ptr<Pcm> pcm_;
  std::vector<std::uint8_t> encoded_;
  std::uint64_t serial_;
};

}  // namespace rt
