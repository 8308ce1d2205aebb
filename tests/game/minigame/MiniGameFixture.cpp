/*
 * Gives each panel test a freshly loaded library, registered sounds and a host that shows one
 * panel at a time. Showing a panel puts its frame entry in the run list and the panel on the
 * stage, and closing takes it off the stage but leaves the entry. The harness has to exist first
 * and go last, because the host's run manager is built on the stage.
 */
#include "tests/game/minigame/MiniGameFixture.h"

#include <algorithm>
#include <string_view>

#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Runtime.h"
#include "runtime/harness/InstancePath.h"
#include "runtime/library/Library.h"
#include "src/minigame/registerMiniGameClasses.h"
#include "src/tools/sound/SoundManager.h"

namespace library_assets {
std::string_view resource(std::string_view path);
}

namespace minigametest {

void FakeHost::closeMiniGame() {
  // Counted before the check, so closes also includes requests that mayClose turns down.
  ++closes;
  if (!MiniGame::mayClose(shown.get())) return;
  if (shown) {
    shown->isStart = false;
    if (auto* p = shown->parent()) p->removeChild(shown.get());
  }
  shown.reset();
}

void FakeHost::delWind(int n) {
  // Only the first match goes: with {6, 11, 6}, removing 6 leaves {11, 6}. A number that is not
  // there changes nothing.
  auto it = std::find(bottles.begin(), bottles.end(), n);
  if (it != bottles.end()) bottles.erase(it);
}

void FakeHost::show(const std::shared_ptr<MiniGame>& panel) {
  auto entry = [&](const std::shared_ptr<MiniGame>& p) { return tools::RunFunction::bind(p, &MiniGame::enterFrame); };
  // Runs only when another panel is still up. After a close, shown is null, so the closed panel's
  // entry stays in the list.
  if (shown && shown != panel) {
    runs->removeRunFunction(entry(shown));
    if (auto* p = shown->parent()) p->removeChild(shown.get());
  }
  shown = panel;
  // A panel shown again may still have its entry from before, and a second one would run
  // enterFrame twice a frame.
  if (!runs->hasRunFunction(entry(panel))) runs->addRunFunction(entry(panel));
  panel->isStart = true;
  rt::Runtime::instance().stage().addChild(panel);
  panel->showHelp();
}

void MiniGameTest::SetUp() {
  h = std::make_unique<testsupport::Harness>(7);
  auto& lib = rt::Library::instance();
  registerMiniGameClasses();
  lib.loadJson(std::string(library_assets::resource("minigames.json")), "assets/library/minigames.json");
  lib.check();
  rt::SoundLibrary::instance().clear();
  rt::loadSoundAssets(rt::SoundLibrary::instance());
  tools::SoundManager::resetForTests();
  auto& sm = tools::SoundManager::instance();
  sm.isSoundPlay(true);
  for (const char* id : {"PianoS1", "PianoS2", "PianoS3", "PianoS4", "PianoS5", "PianoS6", "PianoS7", "PianoS8",
                         "PianoS1Plus", "PianoS2Plus", "PianoS4Plus", "PianoS5Plus", "PianoS6Plus", "lianxian",
                         "jian", "shitou", "qiedangao", "diaoluo"})
    sm.addSound(id);
  host = std::make_shared<FakeHost>();
  host->runs = std::make_unique<tools::RunManager>(stage());
  host->runs->startRun();
}

void MiniGameTest::TearDown() {
  // The panel on show holds the host that holds it.
  if (host) host->shown.reset();
  // Releases the run manager while the harness still exists.
  host.reset();
  tools::SoundManager::resetForTests();
  h.reset();
}

rt::Stage& MiniGameTest::stage() { return rt::Runtime::instance().stage(); }

rt::Point MiniGameTest::centreOf(const std::string& path) { return rt::tapPointAt(stage(), path); }

void MiniGameTest::press(const std::string& path) {
  auto p = centreOf(path);
  h->press(p.x, p.y);
}

void MiniGameTest::moveTo(const std::string& path) {
  auto p = centreOf(path);
  h->move(p.x, p.y);
}

std::vector<std::string> MiniGameTest::sounds() const {
  std::vector<std::string> names;
  for (const auto& c : h->sound().calls())
    if (c.kind == rt::AudioCall::Kind::Play) names.push_back(c.name);
  return names;
}

}  // namespace minigametest
