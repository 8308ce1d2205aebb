#pragma once
// Where sounds are played: effects and music alike (the caller decides which is music).
// The platform installs its device with setCurrent; until then a silent device serves.
#include <memory>

#include "runtime/audio/PlayHandle.h"
#include "runtime/audio/Sound.h"

namespace rt {

class AudioDevice {
 public:
  // The loop count that never ends.
  static constexpr int LOOP_FOREVER = 2147483647;

  virtual ~AudioDevice() = default;

  // Starts the sound from its beginning. loops is the number of passes (1 plays once,
  // LOOP_FOREVER without end; below 1 counts as 1); volume runs from 0 to 1 and is clamped.
  // May throw when the platform refuses; the handle is fresh and never reused.
  virtual PlayHandle play(const Sound& sound, int loops, double volume) = 0;
  // Stops that start; a finished, stopped or unknown handle is ignored.
  virtual void stop(PlayHandle handle) = 0;
  // Changes the volume of that start (0 to 1, clamped); ignored like stop.
  virtual void setVolume(PlayHandle handle, double volume) = 0;
  virtual bool isPlaying(PlayHandle handle) const = 0;

  // The device in use.
  static AudioDevice& current();
  // Installs a device and returns the previous one; null reinstalls a silent device.
  static std::shared_ptr<AudioDevice> setCurrent(std::shared_ptr<AudioDevice> device);
};

// Clamps a volume into 0 to 1 (NaN counts as 0).
double clampVolume(double volume);

}  // namespace rt
