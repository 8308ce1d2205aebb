#pragma once
// The registry's record of one music track.
#include <cstdint>

#include "src/tools/sound/SoundObj.h"

namespace tools {

struct MusicObj : SoundObj {
  double startVol = 0;     // not used by the registry
  double endVol = 0;       // not used by the registry
  double currTime = 0;     // reset to 0 when the switch or deactivation stops the track
  double totalTime = 0;    // the track's length in milliseconds
  bool isPlay = false;     // current, from being chosen until stopped
  std::int32_t loops = 0;  // the loop count it was last chosen with
};

}  // namespace tools
