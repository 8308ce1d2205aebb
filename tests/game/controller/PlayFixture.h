#pragma once
// A play on the headless platform, driven directly through the controller: the real library
// (layers, panels, stand-in rooms, amulets), the zh-tw table, the room music and "kaimen"
// registered with a recording audio device, and an empty storage folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/harness/GameLibrary.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/loadSoundAssets.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "src/house/HouseBase.h"
#include "src/layer/SightLayer.h"
#include "src/layer/TalkLayer.h"
#include "src/layer/TextLayer.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/play/Game.h"
#include "src/play/ItemLibrary.h"
#include "src/play/OstrelSave.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/sound/SoundManager.h"
#include "tests/support/Harness.h"

namespace controllertest {

class PlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<testsupport::Harness>();
    gamesupport::loadGameLibrary();
    rt::loadSoundAssets(rt::SoundLibrary::instance());
    stringTable::StringTable::setCountry(stringTable::StringTable::COUNTRY_ZH_TW);
    tools::SoundManager::resetForTests();
    auto& sound = tools::SoundManager::instance();
    for (const char* m : {"moti_1", "moti_3", "moti_4"}) sound.addMusic(m);
    for (const char* s : {"kaimen", "addItemS"}) sound.addSound(s);
    sound.isMusicPlay(true);
    sound.isSoundPlay(true);
    OstrelSave::clearInstance();
  }
  void TearDown() override {
    if (auto g = Game::game()) g->dispose();
    Game::resetGame();
    harness.reset();
  }

  rt::Stage& stage() { return rt::Runtime::instance().stage(); }

  // A fresh play made as the document class makes one: built off the display list with the
  // stage handed in, then put on screen, then started.
  std::shared_ptr<Game> startPlay(bool isNew = true) {
    auto g = buildPlay();
    g->initGame(isNew);
    return g;
  }
  std::shared_ptr<Game> buildPlay() {
    Game::resetGame();
    auto g = Game::game();
    g->init(stage());
    stage().addChild(g);
    return g;
  }

  void tick(int n = 1) { harness->tick(n); }
  bool logged(const std::string& text) const { return harness->logged(text); }
  std::string caption(Game& g) const { return g.textLayer->text_txt->htmlText(); }
  void clearCaption(Game& g) const { g.textLayer->text_txt->setHtmlText(""); }
  static std::string text(const std::string& key) {
    const auto* t = stringTable::StringTable::getString(key).captionText();
    return t ? *t : "";
  }
  std::vector<std::string> played() { return harness->sound().playingNames(); }

  std::unique_ptr<testsupport::Harness> harness;
};

}  // namespace controllertest
