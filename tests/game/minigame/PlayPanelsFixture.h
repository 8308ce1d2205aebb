#pragma once
// A real play for the panels' tests: the controller's fixture, the puzzles' sounds registered,
// and the new game's opening dialogue tapped through as a player does, so the stage is free.
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/TalkLayer.h"
#include "tests/game/controller/PlayFixture.h"

namespace minigametest {

class PlayPanelsFixture : public controllertest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    auto& sound = tools::SoundManager::instance();
    for (const char* s : {"PianoS1", "PianoS2", "PianoS3", "PianoS4", "PianoS5", "PianoS6", "PianoS7", "PianoS8",
                          "PianoS1Plus", "PianoS2Plus", "PianoS4Plus", "PianoS5Plus", "PianoS6Plus", "lianxian",
                          "jian", "shitou", "qiedangao", "diaoluo"})
      sound.addSound(s);
    g = startPlay();
    for (int i = 0; i < 200 && g->talkLayer->visible; ++i) {
      harness->press(240, 300);
      harness->release(240, 300);
    }
    ASSERT_FALSE(g->talkLayer->visible);
  }
  // The centre of an object on the stage.
  static rt::Point middle(const rt::DisplayObject& obj) {
    auto b = obj.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  std::shared_ptr<Game> g;
};

}  // namespace minigametest
