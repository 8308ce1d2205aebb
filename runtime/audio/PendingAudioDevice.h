#pragma once
// The device in use while the platform's own is still opening (slow sound systems are opened
// off the game's thread). Starts made meanwhile are kept, with their later volume changes and
// stops; when the opened device is handed over they begin on it, and every call after that
// goes to it. Handles given out before the hand-over keep working afterwards.
#include <map>
#include <memory>
#include <vector>

#include "runtime/audio/AudioDevice.h"

namespace rt {

class PendingAudioDevice final : public AudioDevice {
 public:
  PlayHandle play(const Sound& sound, int loops, double volume) override;
  void stop(PlayHandle handle) override;
  void setVolume(PlayHandle handle, double volume) override;
  // A kept start counts as playing until it is stopped.
  bool isPlaying(PlayHandle handle) const override;

  // Whether the opened device has been handed over.
  bool ready() const { return device_ != nullptr; }
  // Hands over the opened device (on the game's thread) and begins the kept starts on it, in
  // the order they were made. A start the device refuses is dropped with a line in the log.
  // Null hands over a silent device.
  void deliver(std::shared_ptr<AudioDevice> device);

 private:
  struct Kept {
    PlayHandle handle;
    Sound sound;
    int loops;
    double volume;
  };
  // The device's handle for a handle given out before the hand-over (or the handle itself).
  PlayHandle onDevice(PlayHandle handle) const;
  Kept* kept(PlayHandle handle);

  std::shared_ptr<AudioDevice> device_;
  std::vector<Kept> kept_;
  std::map<PlayHandle, PlayHandle> begun_;  // handles given out before the hand-over -> device's
};

}  // namespace rt
