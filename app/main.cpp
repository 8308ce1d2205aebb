// Starts the game: in a window, or headless running a script.
#include <cstdio>
#include <memory>

#include "app/GameScriptCommands.h"
#include "app/Options.h"
#include "app/SettingsFile.h"
#include "app/harness/GameLibrary.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/RecordingAudioDevice.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/core/escaped.h"
#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/Script.h"
#include "runtime/library/Library.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/platform/WindowPlatformLoading.h"
#include "runtime/services/Settings.h"
#include "runtime/storage/Storage.h"
#include "src/nimbrel/NimbrelSettings.h"
#include "src/shell/Quenfold.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/save/SaveBin.h"
#include "src/tools/utils/PopularSites.h"

namespace {

const rt::ApplicationNames kNames{"Emberlorn", "emberlorn"};

std::vector<rt::SettingInfo> knownSettings() {
  std::vector<rt::SettingInfo> all = tools::PopularSites::settings();
  const auto& cloud = nimbrel::NimbrelSettings::settings();
  all.insert(all.end(), cloud.begin(), cloud.end());
  return all;
}

// The script's text; a file that cannot be read is refused before anything starts.
std::string readScript(const std::string& path) {
  try {
    return rt::readScriptFile(path);
  } catch (const rt::ScriptError& e) {
    throw std::runtime_error("cannot read the script " + path + ": " + e.what());
  }
}

// The storage folder and the save folder beside it must exist or be made, and take files. What
// saves cut short left there is cleared away.
void prepareStorage(const app::Options& o) {
  if (!o.storage.empty()) rt::Storage::setFolder(o.storage);
  rt::trace("storage folder: " + rt::Storage::folder());
  rt::Storage::prepareFolder(rt::Storage::folder());
  rt::Storage::prepareFolder(tools::SaveBin::folder());
  rt::trace("saves go to " + tools::SaveBin::folder());
  tools::SaveBin::removeStaleTemporaries();
}

void configure(const app::Options& o) {
  prepareStorage(o);
  for (const auto& [k, v] : o.fileSettings) {
    if (o.settings.count(k)) continue;
    rt::Settings::instance().set(k, v);
    rt::trace("setting " + k + " read from the settings file");
  }
  for (const auto& [k, v] : o.settings) {
    rt::Settings::instance().set(k, v);
    rt::trace("setting " + k + " given on the command line");
  }
  int symbols = gamesupport::loadGameLibrary();
  rt::trace("library: " + std::to_string(symbols) + " symbols");
  rt::loadSoundAssets(rt::SoundLibrary::instance());
}

// The document class is the root of the game: made once, on the stage for the whole run, once
// configure() has run. audio replaces the platform's own device when given.
void start(rt::Platform& platform, std::shared_ptr<rt::AudioDevice> audio = nullptr) {
  rt::trace("platform: " + std::string(platform.kind()));
  rt::AudioDevice::setCurrent(audio ? std::move(audio) : platform.openAudio());
  rt::Runtime::instance().stage().addChild(rt::make<Quenfold>());
  rt::trace("document class started");
}

int runHeadless(const app::Options& o) {
  const std::string script = readScript(o.script);
  if (!o.testLanguage.empty()) {
    // Before the document class starts: the table it picks at start-up then stays unused.
    stringTable::StringTable::pinTable(o.testLanguage);
    rt::trace("string table " + o.testLanguage + " pinned for the test");
  }
  rt::HeadlessPlatform platform(kNames);
  platform.setInputLog(true);
  configure(o);
  // A silent device that keeps what was played, for the scripts' expect-sound.
  start(platform, std::make_shared<rt::RecordingAudioDevice>());
  app::installGameScriptCommands();
  rt::ScriptRunner runner(platform);
  runner.run(script, o.script);
  if (!o.snapshot.empty()) {
    platform.snapshot(o.snapshot);
    rt::trace("snapshot written: " + o.snapshot);
  }
  rt::trace("script finished after " + std::to_string(rt::Runtime::instance().tickCount()) + " frames");
  return 0;
}

int runWindow(const app::Options& o) {
  // The window platform's module loads while the game reads its data.
  rt::WindowPlatformLoading loading;
  configure(o);
  std::unique_ptr<rt::WindowPlatform> platform;
  try {
    platform = loading.make(kNames, o.scale);
  } catch (const rt::NoDisplayError& e) {
    std::fprintf(stderr, "No display (%s). Run the game headless instead:\n"
                 "  emberlorn --headless --script assets/scripts/title.txt --snapshot title.png\n", e.what());
    return 2;
  }
  start(*platform);
  platform->run();
  rt::trace("exit");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto known = knownSettings();
  app::Options options;
  try {
    options = app::parseOptions(argc, argv, known);
    if (!options.help) {
      bool given = !options.settingsFile.empty();
      options.fileSettings =
          app::readSettingsFile(given ? options.settingsFile : app::defaultSettingsFile(), given, known);
    }
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "emberlorn: %s\n%s", rt::escaped(e.what()).c_str(), app::usage(known).c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(app::usage(known).c_str(), stdout);
    return 0;
  }
  try {
    rt::trace("emberlorn starting");
    return options.headless ? runHeadless(options) : runWindow(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "emberlorn: %s\n", rt::escaped(e.what()).c_str());
    return 1;
  }
}
