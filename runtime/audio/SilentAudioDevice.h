#pragma once
// A device that plays nothing: the default, and what a platform falls back to without sound.
#include "runtime/audio/AudioDevice.h"

namespace rt {

class SilentAudioDevice final : public AudioDevice {
 public:
  PlayHandle play(const Sound&, int, double) override { return nextPlayHandle(); }
  void stop(PlayHandle) override {}
  void setVolume(PlayHandle, double) override {}
  bool isPlaying(PlayHandle) const override { return false; }
};

}  // namespace rt
