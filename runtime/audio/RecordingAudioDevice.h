#pragma once
// A device for tests: plays nothing and records every call. A start counts as playing until
// it is stopped (time is not modelled).
#include <set>
#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"

namespace rt {

struct AudioCall {
  enum class Kind { Play, Stop, SetVolume };
  Kind kind;
  PlayHandle handle;
  std::string name;  // the sound's name (Play only)
  int loops = 0;     // Play only
  double volume = 0; // Play and SetVolume
};

class RecordingAudioDevice final : public AudioDevice {
 public:
  PlayHandle play(const Sound& sound, int loops, double volume) override;
  void stop(PlayHandle handle) override;
  void setVolume(PlayHandle handle, double volume) override;
  bool isPlaying(PlayHandle handle) const override;

  // While set, play throws std::runtime_error and records nothing.
  void setFailPlay(bool fail) { failPlay_ = fail; }

  const std::vector<AudioCall>& calls() const { return calls_; }
  // The calls as lines, each start named by its number on this device (1 for the first):
  // "play #3 kaimen loops=1 volume=0.5", "stop #3", "volume #3 0.25"; a handle this device
  // never gave reads "#?".
  std::vector<std::string> log() const;
  // The names of the starts still playing, in start order.
  std::vector<std::string> playingNames() const;
  // Forgets every call and start.
  void clear();

 private:
  std::string describe(const AudioCall& call) const;

  std::vector<AudioCall> calls_;
  std::set<PlayHandle> playing_;
  bool failPlay_ = false;
};

}  // namespace rt
