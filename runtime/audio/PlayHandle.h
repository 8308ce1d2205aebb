#pragma once
// Identifies one start of a sound on an audio device. Handles come from one process-wide
// counter, so a handle is never reused, also not across devices: stopping a stale handle can
// never stop another sound.
#include <cstdint>

namespace rt {

using PlayHandle = std::uint64_t;

// Returns a handle no earlier call returned (the first is 1; 0 is never handed out).
PlayHandle nextPlayHandle();

}  // namespace rt
