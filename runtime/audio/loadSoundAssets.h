#pragma once
// Fills a sound library with the placeholder sounds described in assets/sounds/sounds.json
// (built into the program): every effect and music track, each under its sound id.
#include "runtime/audio/SoundLibrary.h"

namespace rt {

// Synthesises every described sound and adds it to the library. Throws std::runtime_error
// when the built-in descriptions are missing or malformed.
void loadSoundAssets(SoundLibrary& library);

}  // namespace rt
