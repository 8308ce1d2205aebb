#include "runtime/audio/loadSoundAssets.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/audio/SoundSynth.h"

namespace sound_assets {
std::string_view resource(std::string_view path);  // generated from assets/sounds
}

namespace rt {
namespace {

constexpr std::string_view kDescriptionFile = "sounds.json";

void addSection(const nlohmann::json& section, const SoundSynth& synth, SoundLibrary& library) {
  for (const auto& [name, description] : section.items()) {
    library.add(std::make_shared<const Sound>(
        synth.synthesize(name, description.get<std::string>())));
  }
}

}  // namespace

void loadSoundAssets(SoundLibrary& library) {
  std::string_view text = sound_assets::resource(kDescriptionFile);
  if (text.empty()) throw std::runtime_error("loadSoundAssets: sounds.json is not built in");
  try {
    nlohmann::json root = nlohmann::json::parse(text);
    SoundSynth synth(root.value("sampleRate", SoundSynth::DEFAULT_SAMPLE_RATE));
    addSection(root.at("effects"), synth, library);
    addSection(root.at("music"), synth, library);
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("loadSoundAssets: ") + error.what());
  }
}

}  // namespace rt
