/*
 * Drives the runtime by explicit ticks, on a manual clock and with silent audio.
 */
#include "runtime/platform/headless/HeadlessPlatform.h"

#include "runtime/audio/SilentAudioDevice.h"
#include "runtime/core/Runtime.h"

namespace rt {

HeadlessPlatform::HeadlessPlatform(ApplicationNames names) : Platform(std::move(names)) {
  Runtime& rt = Runtime::instance();
  // A ManualClock already in place is kept, along with the time it has reached.
  if (!dynamic_cast<const ManualClock*>(&rt.clock())) rt.setClock(std::make_unique<ManualClock>());
}

std::shared_ptr<AudioDevice> HeadlessPlatform::openAudio() { return std::make_shared<SilentAudioDevice>(); }

void HeadlessPlatform::tick(int n) {
  for (int i = 0; i < n; ++i) Runtime::instance().tick();
}

}  // namespace rt
