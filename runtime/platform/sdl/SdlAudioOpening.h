#pragma once
// Opens the mixer on a thread of its own: probing the sound systems (PulseAudio, then ALSA)
// takes tens of milliseconds, or more where a sound server is slow to answer, and the window
// shows its first frames meanwhile. Until then the game plays into a PendingAudioDevice;
// poll(), on the game's thread between frames, hands it the opened (or silent) device.
#include <future>
#include <memory>

#include "runtime/audio/PendingAudioDevice.h"
#include "runtime/platform/sdl/SdlMixerAudioDevice.h"

namespace rt {

class SdlAudioOpening {
 public:
  // Starts opening; SDL's video must be started already.
  SdlAudioOpening();
  // Waits for the opening to end; a device opened but never handed over is closed.
  ~SdlAudioOpening();
  SdlAudioOpening(const SdlAudioOpening&) = delete;
  SdlAudioOpening& operator=(const SdlAudioOpening&) = delete;

  // The device to install as the current one at once.
  const std::shared_ptr<PendingAudioDevice>& device() const { return device_; }
  // Hands the device over once the opening has ended; true once it has been.
  bool poll();

 private:
  std::shared_ptr<PendingAudioDevice> device_ = std::make_shared<PendingAudioDevice>();
  std::future<SdlMixerAudioDevice::Opening> opening_;
};

}  // namespace rt
