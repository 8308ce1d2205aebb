#pragma once
// The platform without a window: a manual clock that moves one frame per tick, scripted
// pointer and Back-key input (see Platform), PNG snapshots of the stage, and no sound.
#include "runtime/platform/Platform.h"

namespace rt {

class HeadlessPlatform : public Platform {
 public:
  // Installs a manual clock in the current runtime unless it already has one.
  explicit HeadlessPlatform(ApplicationNames names = {});

  std::string_view kind() const override { return "headless"; }
  // A silent device.
  std::shared_ptr<AudioDevice> openAudio() override;

  void tick(int n = 1);
};

}  // namespace rt
