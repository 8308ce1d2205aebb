/*
 * Runs a whole headless game inside the test process and takes it down again. The constructor
 * clears the process-wide state, puts its own key store, sound device and URL opener in place,
 * loads the library and then, if asked, boots the shell. Trace lines flow through a sink into
 * log_, which the log queries search. The installed services are shared by the process, so two
 * harnesses must not be alive at once.
 */
#include "tests/support/game/GameHarness.h"

#include "app/GameScriptCommands.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/Script.h"
#include "runtime/library/Library.h"
#include "src/play/Game.h"
#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/sound/SoundManager.h"
#include "app/harness/GameLibrary.h"
#include "runtime/core/ResetRuntime.h"
#include "runtime/storage/CredentialStore.h"
#include "src/tools/resetTools.h"

namespace gamesupport {

GameHarness::GameHarness(bool bootNow, std::uint64_t seed) {
  rt::resetRuntimeState();
  tools::resetToolsState();
  // A test never reaches the desktop's keyring.
  rt::CredentialStore::setCurrent(std::make_unique<rt::MemoryCredentialStore>());
  rt::Runtime::instance().random().seed(seed);
  // The sink holds `this`, so it must be removed before log_ goes; the destructor does that as its
  // last step, and lines traced during teardown still have a place to land.
  rt::setTraceSink([this](std::string_view line) { log_.emplace_back(line); });
  storage_ = std::make_unique<testsupport::TempStorage>();
  platform_ = std::make_unique<rt::HeadlessPlatform>();
  driver_ = std::make_unique<GameDriver>(*platform_);
  sound_ = std::make_shared<rt::RecordingAudioDevice>();
  rt::AudioDevice::setCurrent(sound_);
  auto urls = std::make_unique<rt::RecordingUrlOpener>();
  urls_ = urls.get();
  rt::UrlOpener::setCurrent(std::move(urls));
  OstrelSave::clearInstance();
  loadGameLibrary();
  rt::loadSoundAssets(rt::SoundLibrary::instance());
  app::installGameScriptCommands();
  if (bootNow) boot();
}

// The two static handles on Quenfold would outlive the shell, so they are let go first. The driver
// was built on a reference to the platform and has to be destroyed before it.
GameHarness::~GameHarness() {
  Quenfold::exitDialog.reset();
  Quenfold::nimbrelCloud.reset();
  rt::UrlOpener::setCurrent(nullptr);
  rt::AudioDevice::setCurrent(nullptr);
  driver_.reset();
  platform_.reset();
  OstrelSave::clearInstance();
  rt::resetRuntimeState();
  tools::resetToolsState();
  rt::setTraceSink(nullptr);
}

void GameHarness::boot() {
  auto q = rt::make<Quenfold>();
  shell_ = q;
  rt::Runtime::instance().stage().addChild(q);
}

Quenfold& GameHarness::shell() {
  auto q = shell_.lock();
  // The lock fails before boot() and also after the shell has been freed, since the harness keeps
  // only a weak reference.
  if (!q) throw std::logic_error("the game has not started: call boot()");
  return *q;
}

void GameHarness::back() {
  platform_->backKey();
  platform_->tick();
}

void GameHarness::runScript(const std::string& script) {
  rt::ScriptRunner runner(*platform_);
  runner.run(script, "script");
}

bool GameHarness::logged(const std::string& text) const {
  for (const auto& l : log_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::string> GameHarness::logFrom(const std::string& from) const {
  std::vector<std::string> out;
  bool on = false;
  for (const auto& l : log_) {
    // Once set, `on` stays set: a log of a, b, c, b searched from "b" gives b, c, b. No match
    // gives an empty list.
    on = on || l.find(from) != std::string::npos;
    if (on) out.push_back(l);
  }
  return out;
}

}  // namespace gamesupport
