/*
 * Tests the path from a text description to samples: parsing into timed events, synthesis,
 * rendering on first use, and the library that holds the results by name. The asset tests load the
 * full library afresh for each test and compare it with fixed id lists, lengths and pitches. Pitch
 * is measured from the rendered samples by a frequency search, so a wrong note in a description is
 * caught even when it parses well. The remaining tests use low sample rates or only the parser,
 * which keeps their numbers easy to follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/audio/SoundDescription.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/SoundSynth.h"
#include "runtime/audio/loadSoundAssets.h"

namespace {

const std::vector<std::string> kEffectIds = {
    "PianoS1", "PianoS2", "PianoS3", "PianoS4", "PianoS5", "PianoS6", "PianoS7", "PianoS8",
    "PianoS1Plus", "PianoS2Plus", "PianoS4Plus", "PianoS5Plus", "PianoS6Plus", "noMen",
    "addItemS", "baozha", "kaimen", "diaoluo", "zhi", "kaisuo", "jiguang", "xiaosheng", "Piano",
    "kacha", "jiguan", "shitou", "lianxian", "jian", "qiedangao", "kaiguan", "lamen"};
const std::vector<std::string> kMusicIds = {"moti_1", "moti_3", "moti_4"};

// Power of the Hann-windowed signal at one frequency (Goertzel).
double powerAt(const std::vector<double>& windowed, double hz, int rate) {
  // The recurrence needs one cosine per frequency and keeps just its last two states. The return
  // expression turns those into squared magnitude, so no complex numbers are needed, and hz need
  // not fall on a Fourier bin.
  double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / rate);
  double s1 = 0, s2 = 0;
  for (double x : windowed) {
    double s0 = x + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

// The strongest frequency between 80 Hz and 2 kHz over the sound's first 4096 samples.
double estimatePitch(const rt::Sound& sound) {
  const auto& samples = sound.samples();
  std::size_t n = std::min<std::size_t>(4096, samples.size());
  std::vector<double> windowed(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The window fades both ends to zero, which keeps a cut-off wave from leaking power into
    // distant frequencies. The divisor n - 1 requires a sound of at least two samples.
    double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) /
                                       static_cast<double>(n - 1));
    windowed[i] = samples[i] * hann;
  }
  auto strongest = [&](double from, double to, double step) {
    // Starting below zero lets the first candidate win even in silence, and the strict comparison
    // keeps the lowest frequency on a tie.
    double best = from, bestPower = -1;
    for (double hz = from; hz <= to; hz += step) {
      double power = powerAt(windowed, hz, sound.sampleRate());
      if (power > bestPower) {
        bestPower = power;
        best = hz;
      }
    }
    return best;
  };
  // Searching in two passes saves work: 1 Hz steps find the peak, then 0.05 Hz steps cover 2 Hz on
  // either side. A single fine pass would need about 38,400 evaluations instead of about 2,000.
  double coarse = strongest(80, 2000, 1);
  return strongest(coarse - 2, coarse + 2, 0.05);
}

class SoundAssets : public ::testing::Test {
 protected:
  void SetUp() override { rt::loadSoundAssets(library_); }
  rt::SoundLibrary library_;
};

TEST_F(SoundAssets, EveryRegisteredIdIsInTheLibrary) {
  for (const auto& id : kEffectIds) {
    auto sound = library_.find(id);
    // Must be an ASSERT, as the next lines dereference the pointer.
    ASSERT_NE(sound, nullptr) << id;
    EXPECT_EQ(sound->name(), id);
    EXPECT_GT(sound->length(), 0) << id;
  }
  for (const auto& id : kMusicIds) EXPECT_NE(library_.find(id), nullptr) << id;
  // Finding each listed id does not reveal extra ones; the equal count does. A new sound therefore
  // has to be added to a list above too.
  EXPECT_EQ(library_.size(), kEffectIds.size() + kMusicIds.size());
}

TEST_F(SoundAssets, PianoKeysSoundAtTheirPitches) {
  const std::vector<std::pair<std::string, double>> keys = {
      {"PianoS1", 261.63},     {"PianoS2", 293.66},     {"PianoS3", 329.63},
      {"PianoS4", 349.23},     {"PianoS5", 392.00},     {"PianoS6", 440.00},
      {"PianoS7", 493.88},     {"PianoS8", 523.25},     {"PianoS1Plus", 277.18},
      {"PianoS2Plus", 311.13}, {"PianoS4Plus", 369.99}, {"PianoS5Plus", 415.30},
      {"PianoS6Plus", 466.16}};
  for (const auto& [id, hz] : keys) {
    // Neighbouring keys are a semitone, about 6 %, apart, so a 1 % tolerance cannot confuse them.
    // For PianoS1 it allows about 2.6 Hz, while PianoS1Plus is 15.55 Hz away.
    EXPECT_NEAR(estimatePitch(*library_.find(id)), hz, hz * 0.01) << id;
  }
}

TEST_F(SoundAssets, LengthsFollowTheDescriptions) {
  EXPECT_DOUBLE_EQ(library_.find("PianoS1")->length(), 1200);
  // Music loops: 16 beats each.
  EXPECT_DOUBLE_EQ(library_.find("moti_1")->length(), 4800);
  // The three loops run at 300, 400 and 500 ms a beat.
  EXPECT_DOUBLE_EQ(library_.find("moti_3")->length(), 6400);
  EXPECT_DOUBLE_EQ(library_.find("moti_4")->length(), 8000);
  // 85 ms at 22050 Hz is 1874.25 samples, which the integer division cuts to 1874.
  EXPECT_EQ(library_.find("kacha")->samples().size(), 85u * 22050 / 1000);
}

TEST(SoundLibrary, FindsByNameAndIsNullWhenAbsent) {
  rt::SoundLibrary library;
  EXPECT_EQ(library.find("kaimen"), nullptr);
  library.add(std::make_shared<const rt::Sound>("kaimen", 22050, std::vector<std::int16_t>(10)));
  ASSERT_NE(library.find("kaimen"), nullptr);
  EXPECT_EQ(library.find("kaimen")->name(), "kaimen");
  library.clear();
  EXPECT_EQ(library.find("kaimen"), nullptr);
}

TEST(SoundSynth, PartsAreMixedAndPlacedInTime) {
  // At 1000 Hz one sample lasts one millisecond, so indexes read as times: noise from 0 to 10,
  // tone from 30 to 50. The length is the end of the last part, not the sum of the durations.
  rt::SoundSynth synth(1000);
  rt::Sound sound = synth.synthesize("x", "noise 10ms; sine 100hz 20ms at 30ms");
  EXPECT_DOUBLE_EQ(sound.length(), 50);
  // Silent between the noise and the tone.
  for (std::size_t i = 12; i < 30; ++i) EXPECT_EQ(sound.samples()[i], 0) << i;
  // Noise must come out the same on each synthesis, or sounds could not be compared between runs.
  rt::Sound again = synth.synthesize("x", "noise 10ms; sine 100hz 20ms at 30ms");
  EXPECT_EQ(sound.samples(), again.samples());
}

// What the library holds is made on first play; it must be what synthesizing at once gives.
TEST(SoundSynth, SoundsMadeOnFirstPlayMatchTheOnesMadeAtOnce) {
  rt::SoundSynth synth(8000);
  for (const char* description : {"melody piano 120ms C4 - E4:2 G4 decay 40ms; noise 30ms at 50ms",
                                  "saw 300hz->900hz 75ms gain 0.9; triangle A3 40ms at 10ms"}) {
    rt::Sound now = synth.synthesize("x", description);
    auto later = synth.prepare("x", description);
    EXPECT_DOUBLE_EQ(later->length(), now.length()) << description;
    rt::Sound copy = *later;  // copies share the one rendering
    EXPECT_EQ(copy.samples(), now.samples()) << description;
    // Comparing addresses, not contents, proves that the copy and the original use one sample
    // buffer.
    EXPECT_EQ(&later->samples(), &copy.samples()) << description;
  }
  // A bad description fails in prepare already, not at the first play, where the error would
  // surface far from its cause.
  EXPECT_THROW(synth.prepare("x", "sine H4 1s"), std::invalid_argument);
}

TEST(SoundSynth, MelodyNotesFollowOneAnotherWithRests) {
  auto events = rt::parseSoundDescription("melody sine 100ms C4 - E4:2 G4 at 1s gain 0.2");
  // Five steps of 100 ms start at 1000: C4 takes one, the rest one, E4:2 two and G4 one. The rest
  // yields no event but moves the time on, so E4 starts at 1200 and G4 at 1400.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_DOUBLE_EQ(events[0].startMs, 1000);
  EXPECT_DOUBLE_EQ(events[1].startMs, 1200);
  EXPECT_DOUBLE_EQ(events[1].durationMs, 200);
  EXPECT_DOUBLE_EQ(events[2].startMs, 1400);
  EXPECT_NEAR(events[1].startHz, 329.63, 0.01);
  EXPECT_DOUBLE_EQ(events[2].gain, 0.2);
}

TEST(SoundSynth, NoteNamesUseEqualTemperament) {
  EXPECT_DOUBLE_EQ(rt::noteFrequency("A4"), 440);
  // C sharp and D flat are the same key in equal temperament; the tolerance only absorbs rounding.
  EXPECT_NEAR(rt::noteFrequency("C#4"), rt::noteFrequency("Db4"), 1e-9);
  EXPECT_NEAR(rt::noteFrequency("A3"), 220, 1e-9);
  auto slide = rt::parseSoundDescription("square 800hz->200hz 1s");
  EXPECT_DOUBLE_EQ(slide[0].startHz, 800);
  EXPECT_DOUBLE_EQ(slide[0].endHz, 200);
}

TEST(SoundSynth, BadDescriptionsAreRefused) {
  for (const char* bad : {"", "sine", "sine C4", "hum C4 1s", "sine H4 1s", "sine C4 1s gain 2",
                          "noise 10 ms", "noise 10ms loud", "melody sine 100ms", "sine C4 1s;",
                          "noise 10ms at"}) {
    // Each string breaks one rule, for instance a space between number and unit, a gain of 2, a
    // melody without notes, or a semicolon with no part after it.
    EXPECT_THROW(rt::parseSoundDescription(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
