// Starts the game: in a window, or headless running a script.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/GameScriptCommands.h"
#include "app/Options.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/Script.h"
#include "runtime/library/Library.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/platform/sdl/SdlMixerAudioDevice.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "runtime/services/Settings.h"
#include "runtime/storage/Storage.h"
#include "src/Quenfold.h"
#include "tests/support/game/GameLibrary.h"

namespace {

void configure(const app::Options& o) {
  if (!o.storage.empty()) rt::Storage::setFolder(o.storage);
  rt::trace("storage folder: " + rt::Storage::folder());
  for (const auto& [k, v] : o.settings) {
    rt::Settings::instance().set(k, v);
    rt::trace("setting " + k + " given on the command line");
  }
  int symbols = gamesupport::loadGameLibrary();
  rt::trace("library: " + std::to_string(symbols) + " symbols");
  rt::loadSoundAssets(rt::SoundLibrary::instance());
}

// The document class is the root of the game: made once, on the stage for the whole run.
void startGame() {
  rt::Runtime::instance().stage().addChild(rt::make<Quenfold>());
  rt::trace("document class started");
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the script " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int runHeadless(const app::Options& o) {
  rt::trace("platform: headless");
  rt::HeadlessPlatform platform;
  rt::AudioDevice::setCurrent(std::make_shared<rt::RecordingAudioDevice>());
  startGame();
  app::installGameScriptCommands();
  rt::ScriptRunner runner(platform);
  runner.run(readFile(o.script), o.script);
  if (!o.snapshot.empty()) {
    platform.snapshot(o.snapshot);
    rt::trace("snapshot written: " + o.snapshot);
  }
  rt::trace("script finished after " + std::to_string(rt::Runtime::instance().tickCount()) + " frames");
  return 0;
}

int runWindow(const app::Options& o) {
  std::unique_ptr<rt::SdlPlatform> platform;
  try {
    platform = std::make_unique<rt::SdlPlatform>(rt::SdlWindowOptions{"Emberlorn", o.scale});
  } catch (const rt::NoDisplayError& e) {
    std::fprintf(stderr, "No display (%s). Run the game headless instead:\n"
                 "  emberlorn --headless --script assets/scripts/title.txt --snapshot title.png\n", e.what());
    return 2;
  }
  rt::AudioDevice::setCurrent(std::make_shared<rt::SdlMixerAudioDevice>());
  startGame();
  platform->run();
  rt::trace("exit");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::parseOptions(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "emberlorn: %s\n%s", e.what(), app::usage());
    return 2;
  }
  if (options.help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  try {
    rt::trace("emberlorn starting");
    configure(options);
    return options.headless ? runHeadless(options) : runWindow(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "emberlorn: %s\n", e.what());
    return 1;
  }
}
