#pragma once
// Boots the real document class on the headless platform for a test: fresh runtime and
// library, a temporary storage folder, a manual clock, a seeded random source, recorded sound
// and URL opener, the trace captured. The driver plays; the harness also reads the logs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/services/UrlOpener.h"
#include "tests/support/TempStorage.h"
#include "app/harness/GameDriver.h"

class Quenfold;

namespace gamesupport {

class GameHarness {
 public:
  // With boot false, the storage folder is ready but the game has not started: a test can
  // place files first and then call boot().
  explicit GameHarness(bool boot = true, std::uint64_t seed = 1);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Makes the document class and puts it on the stage (its start-up runs now).
  void boot();

  Quenfold& shell();
  GameDriver& driver() { return *driver_; }
  rt::HeadlessPlatform& platform() { return *platform_; }

  void tick(int n = 1) { driver_->tick(n); }
  void tap(const std::string& path) { driver_->tap(path); }
  void back();
  void snapshot(const std::string& path) { platform_->snapshot(path); }
  // Runs a headless script with the game's commands.
  void runScript(const std::string& script);

  const std::vector<std::string>& log() const { return log_; }
  bool logged(const std::string& text) const;
  // The log lines from the first one holding `from` on.
  std::vector<std::string> logFrom(const std::string& from) const;
  rt::RecordingAudioDevice& sound() { return *sound_; }
  std::vector<rt::RecordingUrlOpener::Call>& openedUrls() { return urls_->calls; }
  const std::string& storageRoot() const { return storage_->root; }

 private:
  std::unique_ptr<testsupport::TempStorage> storage_;
  std::unique_ptr<rt::HeadlessPlatform> platform_;
  std::unique_ptr<GameDriver> driver_;
  std::shared_ptr<rt::RecordingAudioDevice> sound_;
  rt::RecordingUrlOpener* urls_ = nullptr;
  std::vector<std::string> log_;
  std::weak_ptr<Quenfold> shell_;
};

}  // namespace gamesupport
