/*
 * Holds the process-wide audio device, starting with a silent one, and swaps it on request; a null
 * device selects a silent one again.
 */
#include "runtime/audio/AudioDevice.h"

#include "runtime/audio/SilentAudioDevice.h"

namespace rt {
namespace {
std::shared_ptr<AudioDevice>& slot() {
  static std::shared_ptr<AudioDevice> device = std::make_shared<SilentAudioDevice>();
  return device;
}
}  // namespace

AudioDevice& AudioDevice::current() { return *slot(); }

std::shared_ptr<AudioDevice> AudioDevice::setCurrent(std::shared_ptr<AudioDevice> device) {
  if (!device) device = std::make_shared<SilentAudioDevice>();
  std::shared_ptr<AudioDevice> previous = std::move(slot());
  slot() = std::move(device);
  return previous;
}

double clampVolume(double volume) {
  // Written as a negation so that NaN also gives 0.
  if (!(volume > 0)) return 0;
  return volume > 1 ? 1 : volume;
}

}  // namespace rt
