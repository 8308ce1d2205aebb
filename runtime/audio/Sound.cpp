/*
 * Holds a name, a rate and a sample count fixed at construction, while the samples sit in a shared
 * block that is filled either at once or by a render function that succeeds at most once.
 */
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
    : Sound(std::move(name), sampleRate, samples.size(), nullptr) {
  // Moved only here, after the delegated constructor has taken samples.size().
  pcm_->samples = std::move(samples);
}

Sound::Sound(std::string name, int sampleRate, std::size_t sampleCount, Render render)
    : name_(std::move(name)), sampleRate_(sampleRate), sampleCount_(sampleCount),
      pcm_(std::make_shared<Pcm>()), serial_(nextSerial()) {
  if (sampleRate_ <= 0) throw std::invalid_argument("Sound: the sample rate must be positive");
  pcm_->render = std::move(render);
}

const std::vector<std::int16_t>& Sound::samples() const {
  std::call_once(pcm_->once, [this] {
    if (!pcm_->render) return;
    std::vector<std::int16_t> made = pcm_->render();
    // A throw inside call_once leaves the flag unset, so the next call renders again.
    if (made.size() != sampleCount_) throw std::logic_error("Sound " + name_ + ": rendered a different length");
    pcm_->samples = std::move(made);
    pcm_->render = nullptr;
  });
  return pcm_->samples;
}

std::shared_ptr<const Sound> Sound::encoded(std::string name, std::vector<std::uint8_t> file) {
  // Rate 1 passes the positive check; with no samples the length is 0.
  auto s = std::make_shared<Sound>(std::move(name), 1, std::vector<std::int16_t>{});
  s->encoded_ = std::move(file);
  return s;
}

double Sound::length() const {
  return static_cast<double>(sampleCount_) * 1000.0 / sampleRate_;
}

}  // namespace rt
