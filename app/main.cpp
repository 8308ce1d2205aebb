// Starts the game: in a window, or headless running a script.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/harness/Script.h"
#include "runtime/library/Library.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/platform/sdl/SdlMixerAudioDevice.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "runtime/services/Settings.h"
#include "runtime/storage/Storage.h"

namespace library_assets {
std::string_view resource(std::string_view path);
std::vector<std::string_view> resourceNames();
}  // namespace library_assets

namespace {

void configure(const app::Options& o) {
  rt::Storage::setApplicationName("emberlorn");
  if (!o.storage.empty()) rt::Storage::setFolder(o.storage);
  rt::trace("storage folder: " + rt::Storage::folder());
  for (const auto& [k, v] : o.settings) {
    rt::Settings::instance().set(k, v);
    rt::trace("setting " + k + " given on the command line");
  }
  auto& lib = rt::Library::instance();
  for (auto name : library_assets::resourceNames())
    lib.loadJson(std::string(library_assets::resource(name)), "assets/library/" + std::string(name));
  lib.check();
  rt::trace("library: " + std::to_string(lib.symbolNames().size()) + " symbols");
  rt::loadSoundAssets(rt::SoundLibrary::instance());
}

// Until the document class exists, the game shows the library's root symbol.
void showRoot() {
  auto& lib = rt::Library::instance();
  auto root = lib.create(lib.rootSymbol());
  rt::Runtime::instance().stage().addChild(root);
  rt::trace("showing " + lib.rootSymbol());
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
  showRoot();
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
  showRoot();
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
