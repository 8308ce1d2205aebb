/*
 * Renders parsed sound events into 16-bit mono samples. Each event is added into one buffer of
 * doubles, sized by the latest event end, with its own phase, decay and noise state; the sum is
 * clamped and rounded to 16 bits only at the end. The synth itself holds just a sample rate, and
 * its two ways of making a sound share the renderer and differ in when it runs.
 */
#include "runtime/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/audio/SoundDescription.h"
#include "runtime/core/Trace.h"

namespace rt {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// sin(2 pi phase) for a phase in cycles, from a table with linear interpolation (far finer
// than a 16-bit sample can show, and much faster than std::sin per sample).
double sine(double phase) {
  constexpr std::size_t kSize = 4096;
  static const std::vector<double> table = [] {
    // One entry more than the table size, so that index + 1 exists for the last step, 4095.
    std::vector<double> values(kSize + 1);
    for (std::size_t i = 0; i <= kSize; ++i) {
      values[i] = std::sin(kTwoPi * static_cast<double>(i) / kSize);
    }
    return values;
  }();
  double position = (phase - std::floor(phase)) * kSize;
  auto index = static_cast<std::size_t>(position);
  double fraction = position - static_cast<double>(index);
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

// Waveform value at a phase in cycles (0 to 1), amplitude 1.
double waveAt(Waveform wave, double phase) {
  switch (wave) {
    case Waveform::Sine:
      return sine(phase);
    case Waveform::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle:
      // Rises from -1 to 1 over the first half cycle and falls back over the second: 0.25 gives 0,
      // 0.5 gives 1, 0.75 gives 0.
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Waveform::Saw:
      return 2 * phase - 1;
    case Waveform::Piano:
      // Dividing by 1 + 0.35 + 0.15 keeps the sum within -1 to 1.
      return (sine(phase) + 0.35 * sine(2 * phase) + 0.15 * sine(3 * phase)) / 1.5;
    case Waveform::Noise:
      break;
  }
  return 0;
}

// The attack and release ramps at a time (the decay is applied by the caller).
double rampsAt(const Envelope& envelope, double tMs, double durationMs) {
  double level = 1;
  if (envelope.attackMs > 0 && tMs < envelope.attackMs) level *= tMs / envelope.attackMs;
  double left = durationMs - tMs;
  if (envelope.releaseMs > 0 && left < envelope.releaseMs) level *= left / envelope.releaseMs;
  return std::max(level, 0.0);
}

// A small deterministic noise source (xorshift), in -1 to 1.
class Noise {
 public:
  // Setting the lowest bit keeps the state from being 0, which xorshift would never leave.
  explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

void renderEvent(const SoundEvent& event, int sampleRate, std::uint32_t seed,
                 std::vector<double>& mix) {
  auto first = static_cast<std::size_t>(std::llround(event.startMs * sampleRate / 1000.0));
  auto count = static_cast<std::size_t>(std::llround(event.durationMs * sampleRate / 1000.0));
  Noise noise(seed);
  double phase = 0;
  double decay = 1;
  // The factor per sample that reaches 1/e after decayMs: 10 ms at 22050 Hz is 220.5 samples, so
  // each step multiplies by exp(-1/220.5).
  double decayStep =
      event.envelope.decayMs > 0 ? std::exp(-1000.0 / (event.envelope.decayMs * sampleRate)) : 1;
  // Start and length are rounded apart, so they can pass the buffer end: at 1000 Hz, 0.5 ms plus
  // 0.5 ms round to 1 + 1 samples, but the buffer holds 1.
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    double tMs = static_cast<double>(i) * 1000.0 / sampleRate;
    double value;
    if (event.wave == Waveform::Noise) {
      value = noise.next();
    } else {
      double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0;
      double hz = event.startHz + (event.endHz - event.startHz) * progress;
      value = waveAt(event.wave, phase);
      // Adding up the phase keeps a slide free of jumps when the frequency changes.
      phase += hz / sampleRate;
      phase -= std::floor(phase);
    }
    mix[first + i] += value * event.gain * decay * rampsAt(event.envelope, tMs, event.durationMs);
    decay *= decayStep;
  }
}

double endMs(const std::vector<SoundEvent>& events) {
  double end = 0;
  for (const SoundEvent& event : events) end = std::max(end, event.startMs + event.durationMs);
  return end;
}

std::int16_t toSample(double value) {
  // Overlapping events can sum past 1; clamping first keeps the cast in range.
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
}

std::size_t sampleCount(const std::vector<SoundEvent>& events, int sampleRate) {
  return static_cast<std::size_t>(std::llround(endMs(events) * sampleRate / 1000.0));
}

std::vector<std::int16_t> render(const std::vector<SoundEvent>& events, int sampleRate) {
  std::vector<double> mix(sampleCount(events, sampleRate), 0.0);
  std::uint32_t seed = 0x9e3779b9u;
  for (const SoundEvent& event : events) {
    renderEvent(event, sampleRate, seed, mix);
    // Gives each event its own seed, so two noise parts differ while the same description repeats
    // exactly.
    seed = seed * 1664525u + 1013904223u;
  }
  std::vector<std::int16_t> samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(), toSample);
  return samples;
}

}  // namespace

SoundSynth::SoundSynth(int sampleRate) : sampleRate_(sampleRate) {
  if (sampleRate_ <= 0) throw std::invalid_argument("SoundSynth: the sample rate must be positive");
}

Sound SoundSynth::synthesize(std::string name, std::string_view description) const {
  return Sound(std::move(name), sampleRate_, render(parseSoundDescription(description), sampleRate_));
}

std::shared_ptr<const Sound> SoundSynth::prepare(std::string name, std::string_view description) const {
  std::vector<SoundEvent> events = parseSoundDescription(description);
  std::size_t count = sampleCount(events, sampleRate_);
  int rate = sampleRate_;
  // Captures copies rather than this, so the sound can outlive the synth. The count comes from the
  // same function that sizes the buffer in render, so the length check in Sound holds.
  return std::make_shared<const Sound>(name, rate, count, [name, rate, events = std::move(events)] {
    std::vector<std::int16_t> samples = render(events, rate);
    trace("sound " + name + ": synthesized on its first play (" + std::to_string(samples.size()) + " samples)");
    return samples;
  });
}

}  // namespace rt
