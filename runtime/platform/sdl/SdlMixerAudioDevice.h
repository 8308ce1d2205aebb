#pragma once
// The audio device on SDL_mixer. Each start takes a free mixer channel (more are allocated
// when all are busy); handles map to channels, so a handle whose channel has since been
// reused is ignored. Without a usable sound device (no sound card, CI) it says so once on
// the trace output and plays nothing.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio/AudioDevice.h"

struct Mix_Chunk;

namespace rt {

class SdlMixerAudioDevice final : public AudioDevice {
 public:
  // What opening SDL's audio and the mixer gave: the channels allocated, or why it failed.
  struct Opening {
    bool open = false;
    int channels = 0;
    std::string error;
  };
  // Opens SDL's audio and the mixer, writing nothing to the log, so it may run on a thread of
  // its own while the game's thread goes on (but starts or stops no SDL subsystem meanwhile).
  static Opening openMixer();
  // openMixer() as the whole work of a thread of its own, which ends after it.
  static Opening openMixerOnThisThread();

  // Opens the mixer now.
  SdlMixerAudioDevice();
  // The device over what openMixer gave, on the game's thread; says once when it is silent.
  explicit SdlMixerAudioDevice(Opening opened);
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  // Whether the mixer opened; false means the device is silent.
  bool isOpen() const { return open_; }

  PlayHandle play(const Sound& sound, int loops, double volume) override;
  void stop(PlayHandle handle) override;
  void setVolume(PlayHandle handle, double volume) override;
  bool isPlaying(PlayHandle handle) const override;

 private:
  Mix_Chunk* chunkFor(const Sound& sound);
  // A channel that plays nothing, allocating more channels when all are busy; -1 if none.
  int freeChannel();
  int channelOf(PlayHandle handle) const;

  bool open_ = false;
  std::unordered_map<std::uint64_t, Mix_Chunk*> chunks_;  // by Sound::serial()
  std::vector<PlayHandle> channelHandles_;                // the latest start on each channel
};

}  // namespace rt
