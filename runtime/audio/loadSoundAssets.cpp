/*
 * Reads the built-in JSON text and adds one prepared sound per entry of its "effects" and "music"
 * objects to the library. Effects go in first, so a music entry of the same name replaces the
 * effect.
 */
#include "runtime/audio/loadSoundAssets.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/audio/SoundSynth.h"
#include "runtime/core/Trace.h"

namespace sound_assets {
std::string_view resource(std::string_view path);  // generated from assets/sounds
}

namespace rt {
namespace {

constexpr std::string_view kDescriptionFile = "sounds.json";

// Each sound is synthesized on its first play: a start-up makes none of them.
std::size_t addSection(const nlohmann::json& section, const SoundSynth& synth, SoundLibrary& library) {
  for (const auto& [name, description] : section.items()) {
    // Parses the description now, so a malformed one stops the load; a value that is not a string
    // throws too.
    library.add(synth.prepare(name, description.get<std::string>()));
  }
  return section.size();
}

}  // namespace

void loadSoundAssets(SoundLibrary& library) {
  std::string_view text = sound_assets::resource(kDescriptionFile);
  if (text.empty()) throw std::runtime_error("loadSoundAssets: sounds.json is not built in");
  try {
    nlohmann::json root = nlohmann::json::parse(text);
    SoundSynth synth(root.value("sampleRate", SoundSynth::DEFAULT_SAMPLE_RATE));
    std::size_t effects = addSection(root.at("effects"), synth, library);
    std::size_t music = addSection(root.at("music"), synth, library);
    trace("sounds: " + std::to_string(effects) + " effects and " + std::to_string(music) +
          " music loops described, each synthesized on its first play");
  } catch (const std::exception& error) {
    // Gives JSON, sample rate and description errors one exception type; sounds added before the
    // failure stay in the library.
    throw std::runtime_error(std::string("loadSoundAssets: ") + error.what());
  }
}

}  // namespace rt
