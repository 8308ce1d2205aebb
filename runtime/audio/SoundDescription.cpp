/*
 * Turns a text description into a flat list of sound events. The text is cut at semicolons, each
 * part is split into words, and its first word picks the melody, noise or tone reader, which
 * appends events to one shared output list. Words are views into the caller's text, so that text
 * must outlive the parsing; the events hold only numbers and a waveform. The first unreadable word
 * ends the whole parse with an exception.
 */
#include "runtime/audio/SoundDescription.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

using Words = std::vector<std::string_view>;

// Always throws, so callers use an optional's value straight after the check that calls it.
[[noreturn]] void fail(std::string_view what, std::string_view word) {
  throw std::invalid_argument("sound description: " + std::string(what) + " '" +
                              std::string(word) + "'");
}

Words splitWords(std::string_view text) {
  Words words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "5x" is refused, as are the "inf" and "nan" that
  // from_chars accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// True only with something before the suffix, so a bare "ms" or "hz" does not match itself.
bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

double parseDuration(std::string_view word) {
  std::optional<double> value;
  // Tested before "s", since "250ms" also ends in "s" and would leave the unreadable number
  // "250m".
  if (endsWith(word, "ms")) {
    value = parseNumber(word.substr(0, word.size() - 2));
  } else if (endsWith(word, "s")) {
    value = parseNumber(word.substr(0, word.size() - 1));
    if (value) *value *= 1000;
  }
  if (!value || *value < 0) fail("bad duration", word);
  return *value;
}

double parsePitch(std::string_view word) {
  if (endsWith(word, "hz")) {
    auto value = parseNumber(word.substr(0, word.size() - 2));
    if (!value || *value <= 0) fail("bad frequency", word);
    return *value;
  }
  return noteFrequency(word);
}

std::optional<Waveform> waveformOf(std::string_view word) {
  if (word == "sine") return Waveform::Sine;
  if (word == "square") return Waveform::Square;
  if (word == "triangle") return Waveform::Triangle;
  if (word == "saw") return Waveform::Saw;
  if (word == "piano") return Waveform::Piano;
  return std::nullopt;
}

Waveform parseWaveform(std::string_view word) {
  auto wave = waveformOf(word);
  if (!wave) fail("unknown waveform", word);
  return *wave;
}

bool isOption(std::string_view word) {
  return word == "at" || word == "gain" || word == "attack" || word == "release" ||
         word == "decay";
}

// Applies the options from words[i] on to the template event.
void parseOptions(const Words& words, std::size_t i, SoundEvent& event) {
  while (i < words.size()) {
    std::string_view key = words[i];
    if (!isOption(key)) fail("unknown word", key);
    if (i + 1 >= words.size()) fail("missing value after", key);
    std::string_view value = words[i + 1];
    if (key == "at") {
      event.startMs = parseDuration(value);
    } else if (key == "gain") {
      auto gain = parseNumber(value);
      if (!gain || *gain < 0 || *gain > 1) fail("bad gain", value);
      event.gain = *gain;
    } else if (key == "attack") {
      event.envelope.attackMs = parseDuration(value);
    } else if (key == "release") {
      event.envelope.releaseMs = parseDuration(value);
    } else {
      event.envelope.decayMs = parseDuration(value);
    }
    // Options come in key and value pairs; a repeated key overwrites the earlier value.
    i += 2;
  }
}

void parseTone(const Words& words, std::vector<SoundEvent>& out) {
  if (words.size() < 3) fail("a tone needs a pitch and a duration", words[0]);
  SoundEvent event;
  event.wave = parseWaveform(words[0]);
  std::string_view pitch = words[1];
  std::size_t arrow = pitch.find("->");
  // Without an arrow, find gives npos and substr takes the whole word, so the tone keeps one
  // pitch.
  event.startHz = parsePitch(pitch.substr(0, arrow));
  event.endHz =
      arrow == std::string_view::npos ? event.startHz : parsePitch(pitch.substr(arrow + 2));
  event.durationMs = parseDuration(words[2]);
  parseOptions(words, 3, event);
  out.push_back(event);
}

void parseNoise(const Words& words, std::vector<SoundEvent>& out) {
  if (words.size() < 2) fail("noise needs a duration", words[0]);
  SoundEvent event;
  event.wave = Waveform::Noise;
  event.durationMs = parseDuration(words[1]);
  parseOptions(words, 2, event);
  out.push_back(event);
}

// Reads the options first into a template event, then copies it for each note. With "melody sine
// 300ms C4 E4:2 - G4", C4 starts at 0 ms for 300, E4 at 300 for 600, the rest covers 900 to 1200,
// and G4 starts at 1200. A closing rest yields no event and so adds no length.
void parseMelody(const Words& words, std::vector<SoundEvent>& out) {
  if (words.size() < 4) fail("a melody needs a waveform, a beat and notes", words[0]);
  SoundEvent shape;
  shape.wave = parseWaveform(words[1]);
  double beatMs = parseDuration(words[2]);
  std::size_t i = 3;
  while (i < words.size() && !isOption(words[i])) ++i;
  parseOptions(words, i, shape);
  double offsetMs = 0;
  for (std::size_t n = 3; n < i; ++n) {
    std::string_view note = words[n];
    double beats = 1;
    std::size_t colon = note.find(':');
    if (colon != std::string_view::npos) {
      auto count = parseNumber(note.substr(colon + 1));
      if (!count || *count <= 0) fail("bad beat count", note);
      beats = *count;
      note = note.substr(0, colon);
    }
    double durationMs = beats * beatMs;
    if (note != "-") {
      SoundEvent event = shape;
      event.startHz = event.endHz = parsePitch(note);
      // shape.startMs holds the "at" value, so it shifts every note equally.
      event.startMs = shape.startMs + offsetMs;
      event.durationMs = durationMs;
      out.push_back(event);
    }
    offsetMs += durationMs;
  }
}

void parsePart(std::string_view part, std::vector<SoundEvent>& out) {
  Words words = splitWords(part);
  if (words.empty()) fail("empty part in", part);
  if (words[0] == "melody") {
    parseMelody(words, out);
  } else if (words[0] == "noise") {
    parseNoise(words, out);
  } else {
    parseTone(words, out);
  }
}

}  // namespace

// Works from the semitone above C plus 12 for each octave, counted so that A4 is 69: Bb3 is 11 - 1
// + 12 * 4 = 58, eleven semitones below A4, or about 233.08 Hz. The octave must be a whole number
// from 0 to 9.
double noteFrequency(std::string_view note) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2) fail("bad note", note);
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') fail("bad note", note);
  int semitone = kSemitones[letter - 'A'];
  std::size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    --semitone;
    ++i;
  }
  auto octave = parseNumber(note.substr(i));
  if (!octave || *octave != std::floor(*octave) || *octave < 0 || *octave > 9) {
    fail("bad note", note);
  }
  double midi = 12 * (*octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<SoundEvent> parseSoundDescription(std::string_view description) {
  std::vector<SoundEvent> events;
  std::size_t start = 0;
  // Including the position at the end makes an empty description, or one that ends in ";", yield
  // an empty part, which parsePart refuses.
  while (start <= description.size()) {
    std::size_t end = description.find(';', start);
    if (end == std::string_view::npos) end = description.size();
    parsePart(description.substr(start, end - start), events);
    start = end + 1;
  }
  return events;
}

}  // namespace rt
