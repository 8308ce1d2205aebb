#include "runtime/audio/Sound.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace rt {
namespace {
std::uint64_t nextSerial() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}
}  // namespace

Sound::Sound(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)),
      serial_(nextSerial()) {
  if (sampleRate_ <= 0) throw std::invalid_argument("Sound: the sample rate must be positive");
}

std::shared_ptr<const Sound> Sound::encoded(std::string name, std::vector<std::uint8_t> file) {
  auto s = std::make_shared<Sound>(std::move(name), 1, std::vector<std::int16_t>{});
  s->encoded_ = std::move(file);
  return s;
}

double Sound::length() const {
  return static_cast<double>(samples_.size()) * 1000.0 / sampleRate_;
}

}  // namespace rt
