/*
 * Runs the mixer's opening as an async task and passes its result to the pending device, from
 * poll() or, if that never happened, to the destructor for closing.
 */
#include "runtime/platform/sdl/SdlAudioOpening.h"

#include <chrono>

namespace rt {

SdlAudioOpening::SdlAudioOpening() : opening_(std::async(std::launch::async, SdlMixerAudioDevice::openMixerOnThisThread)) {}

SdlAudioOpening::~SdlAudioOpening() {
  if (!opening_.valid()) return;
  SdlMixerAudioDevice::Opening opened = opening_.get();
  // The temporary device exists only so that its destructor shuts the mixer down.
  if (opened.open) SdlMixerAudioDevice closing(std::move(opened));
}

bool SdlAudioOpening::poll() {
  if (device_->ready()) return true;
  if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  device_->deliver(std::make_shared<SdlMixerAudioDevice>(opening_.get()));
  return true;
}

}  // namespace rt
