/*
 * Queues starts until deliver supplies a device, then replays them and forwards later calls.
 * Before that, stop and setVolume edit the queue, so a stopped start never reaches the device and
 * a changed one begins at its latest volume.
 */
#include "runtime/audio/PendingAudioDevice.h"

#include <algorithm>
#include <exception>
#include <string>

#include "runtime/audio/SilentAudioDevice.h"
#include "runtime/core/Trace.h"

namespace rt {

PlayHandle PendingAudioDevice::play(const Sound& sound, int loops, double volume) {
  if (device_) return device_->play(sound, loops, volume);
  PlayHandle handle = nextPlayHandle();
  kept_.push_back({handle, sound, loops, clampVolume(volume)});
  return handle;
}

PendingAudioDevice::Kept* PendingAudioDevice::kept(PlayHandle handle) {
  auto it = std::find_if(kept_.begin(), kept_.end(), [handle](const Kept& k) { return k.handle == handle; });
  return it == kept_.end() ? nullptr : &*it;
}

// If handle 5 was queued and the device answered 9, stop(5) becomes stop(9). Handles the device
// issued itself pass through unchanged, and cannot clash with queued ones because all come from
// one counter.
PlayHandle PendingAudioDevice::onDevice(PlayHandle handle) const {
  auto it = begun_.find(handle);
  return it == begun_.end() ? handle : it->second;
}

void PendingAudioDevice::stop(PlayHandle handle) {
  if (device_) return device_->stop(onDevice(handle));
  std::erase_if(kept_, [handle](const Kept& k) { return k.handle == handle; });
}

void PendingAudioDevice::setVolume(PlayHandle handle, double volume) {
  if (device_) return device_->setVolume(onDevice(handle), volume);
  if (Kept* k = kept(handle)) k->volume = clampVolume(volume);
}

bool PendingAudioDevice::isPlaying(PlayHandle handle) const {
  if (device_) return device_->isPlaying(onDevice(handle));
  return std::any_of(kept_.begin(), kept_.end(), [handle](const Kept& k) { return k.handle == handle; });
}

void PendingAudioDevice::deliver(std::shared_ptr<AudioDevice> device) {
  device_ = device ? std::move(device) : std::make_shared<SilentAudioDevice>();
  std::vector<Kept> starts = std::move(kept_);
  kept_.clear();
  for (const Kept& k : starts) {
    // Caught per start, so one refusal does not keep the rest from beginning; the refused handle
    // gets no entry in begun_.
    try {
      begun_[k.handle] = device_->play(k.sound, k.loops, k.volume);
    } catch (const std::exception& e) {
      trace("audio: the start of " + k.sound.name() + " made before the device opened failed: " + e.what());
    }
  }
}

}  // namespace rt
