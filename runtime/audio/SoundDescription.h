#pragma once
// The short text form in which placeholder sounds are described. A description is a list of
// parts separated by ';', mixed together; every part starts at time 0 unless it says "at".
//
//   tone:    <wave> <pitch>[-><pitch>] <duration> [options]     "sine 800hz->200hz 250ms"
//   noise:   noise <duration> [options]                          "noise 30ms decay 8ms"
//   melody:  melody <wave> <beat> <note>... [options]            "melody sine 300ms C4 E4:2 - G4"
//
// wave:     sine, square, triangle, saw or piano (a fundamental with two softer overtones)
// pitch:    a note name with octave (C4, F#4, Bb3; A4 = 440 Hz, equal temperament) or "<n>hz"
// duration: "<n>ms" or "<n>s"
// note:     a pitch or "-" (a rest), optionally ":<beats>" (default one beat)
// options:  at <duration>       start offset of the part
//           gain <0..1>         peak amplitude (default 0.5)
//           attack <duration>   linear fade-in (default 5ms)
//           release <duration>  linear fade-out before the end (default 10ms)
//           decay <duration>    exponential decay, the time to fall to 1/e (default none)
// In a melody the envelope options shape every note; "at" moves the whole melody.
#include <string_view>
#include <vector>

namespace rt {

enum class Waveform { Sine, Square, Triangle, Saw, Piano, Noise };

struct Envelope {
  double attackMs = 5;
  double releaseMs = 10;
  double decayMs = 0;  // 0: no decay
};

// One sounding event: a tone (possibly sliding) or a noise burst.
struct SoundEvent {
  Waveform wave = Waveform::Sine;
  double startHz = 0;  // unused for noise
  double endHz = 0;
  double startMs = 0;
  double durationMs = 0;
  double gain = 0.5;
  Envelope envelope;
};

// Parses a description into its events (a melody yields one event per note). Throws
// std::invalid_argument naming the offending word.
std::vector<SoundEvent> parseSoundDescription(std::string_view description);

// The frequency of a note name such as "C4", "F#4" or "Bb3"; throws std::invalid_argument.
double noteFrequency(std::string_view note);

}  // namespace rt
