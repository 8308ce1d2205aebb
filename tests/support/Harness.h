#pragma once
// Drives the program as a player does, on the headless platform: a fresh runtime and library,
// a temporary storage folder, a manual clock, a seeded random source, recorded sound and URL
// opener, and the trace captured. Input goes through the runtime's input queue, like real input.
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/services/UrlOpener.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempStorage.h"

namespace testsupport {

class Harness {
 public:
  explicit Harness(std::uint64_t seed = 1);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void tick(int n = 1);
  // Press and release on the instance at the path (one frame each); throws when it is absent
  // or cannot be tapped now.
  void tap(const std::string& path);
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void back();
  void snapshot(const std::string& path);
  // Runs a headless script (see runtime/harness/Script.h).
  void runScript(const std::string& script);

  std::shared_ptr<rt::DisplayObject> find(const std::string& path) const;
  bool logged(const std::string& text) const;

  const std::vector<std::string>& log() const { return log_; }
  rt::RecordingAudioDevice& sound() { return *sound_; }
  std::vector<rt::RecordingUrlOpener::Call>& openedUrls() { return urls_->calls; }
  const std::string& storageRoot() const { return storage_->root; }

 private:
  // Every layer's process-wide state back to its start.
  static void resetAll();
  std::unique_ptr<TempStorage> storage_;
  std::unique_ptr<rt::HeadlessPlatform> platform_;
  std::shared_ptr<rt::RecordingAudioDevice> sound_;
  rt::RecordingUrlOpener* urls_ = nullptr;
  std::vector<std::string> log_;
};

}  // namespace testsupport
