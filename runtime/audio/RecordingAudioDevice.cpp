/*
 * Keeps one ordered list of calls and one set of handles that were started and not yet stopped.
 * Playing a sound adds to both, stopping removes from the set but still adds to the list, and the
 * text log and the playing names are worked out from the two on demand.
 */
#include "runtime/audio/RecordingAudioDevice.h"

#include <cstdio>
#include <stdexcept>

namespace rt {
namespace {
std::string volumeText(double volume) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", volume);
  return buffer;
}
}  // namespace

PlayHandle RecordingAudioDevice::play(const Sound& sound, int loops, double volume) {
  // The refusal comes before a handle is drawn, so a failed play uses up no number and leaves both
  // collections as they were.
  if (failPlay_) throw std::runtime_error("RecordingAudioDevice: play refused");
  PlayHandle handle = nextPlayHandle();
  calls_.push_back({AudioCall::Kind::Play, handle, sound.name(), loops, volume});
  playing_.insert(handle);
  return handle;
}

void RecordingAudioDevice::stop(PlayHandle handle) {
  // Recorded even for an unknown or already stopped handle, for which the erase does nothing.
  calls_.push_back({AudioCall::Kind::Stop, handle, {}, 0, 0});
  playing_.erase(handle);
}

void RecordingAudioDevice::setVolume(PlayHandle handle, double volume) {
  calls_.push_back({AudioCall::Kind::SetVolume, handle, {}, 0, volume});
}

bool RecordingAudioDevice::isPlaying(PlayHandle handle) const {
  return playing_.count(handle) != 0;
}

std::vector<std::string> RecordingAudioDevice::log() const {
  std::vector<std::string> lines;
  lines.reserve(calls_.size());
  for (const AudioCall& call : calls_) lines.push_back(describe(call));
  return lines;
}

std::vector<std::string> RecordingAudioDevice::playingNames() const {
  std::vector<std::string> names;
  for (const AudioCall& call : calls_) {
    if (call.kind == AudioCall::Kind::Play && playing_.count(call.handle) != 0) {
      names.push_back(call.name);
    }
  }
  return names;
}

void RecordingAudioDevice::clear() {
  calls_.clear();
  playing_.clear();
}

// Numbers a call by counting Play entries up to the one with its handle: with handles 7 and 9
// started, a stop of 9 reads "stop #2". The count restarts after clear, and a handle started
// before it then reads "#?".
std::string RecordingAudioDevice::describe(const AudioCall& call) const {
  std::string id = "#?";
  std::size_t starts = 0;
  for (const AudioCall& earlier : calls_) {
    if (earlier.kind != AudioCall::Kind::Play) continue;
    ++starts;
    if (earlier.handle == call.handle) {
      id = "#" + std::to_string(starts);
      break;
    }
  }
  switch (call.kind) {
    case AudioCall::Kind::Play:
      return "play " + id + " " + call.name + " loops=" + std::to_string(call.loops) +
             " volume=" + volumeText(call.volume);
    case AudioCall::Kind::Stop:
      return "stop " + id;
    case AudioCall::Kind::SetVolume:
      return "volume " + id + " " + volumeText(call.volume);
  }
  return {};
}

}  // namespace rt
