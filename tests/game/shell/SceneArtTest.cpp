// The art of the title, the intro and both endings as a player sees it at 1x, frame by frame at
// the moments a player reads: each text readable and clear of the others, each button big
// enough and in contrast with what lies around it.
#include <cstdlib>

#include "runtime/core/Runtime.h"
#include "src/layer/TalkLayer.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/scene/GameOverScene.h"
#include "src/scene/GameStartAnimationSence.h"
#include "src/scene/GameStartSence.h"
#include "tests/game/house/ArtRules.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

class SceneArt : public ShellTest {
 protected:
  void check(rt::DisplayObject& root, const std::string& where) {
    for (auto& f : arttest::artFaults(rt::Runtime::instance().stage(), root, arttest::buttonTargets(root), where))
      faults.push_back(f);
    if (const char* dir = std::getenv("ART_SNAP_DIR")) h.snapshot(std::string(dir) + "/" + where + ".png");
  }
  void TearDown() override {
    for (auto& f : faults) ADD_FAILURE() << f;
  }
  void tapThrough(TalkLayer& talk) {
    while (talk.visible) tapNow(240, 160);
  }
  std::vector<std::string> faults;
};

TEST_F(SceneArt, TitleAndIntro) {
  h.tick(24);
  check(*q().startScene(), "title");
  // the credits over the title, and the cloud's wait panel
  tapNow(*q().startScene()->credit_btn);
  h.tick(60);
  check(*q().startScene()->mulu_mc, "credits");
  tapNow(*q().startScene()->mulu_mc->getChildByName("back_btn"));
  h.tick(2);
  q().nimbrelWait()->setTips("正在與服務器通信...");
  h.tick(2);
  check(*q().nimbrelWait(), "cloud_wait");
  q().nimbrelWait()->hide();
  h.tick(2);
  h.tap("start_btn");
  auto& intro = *q().introScene();
  // one moment in each caption's span, and each dialogue as it opens
  for (int at : {40, 130, 220}) {
    tickUntil([&] { return intro.currentFrame() >= at; });
    check(intro, "intro_" + std::to_string(at));
  }
  tickUntil([&] { return intro.talk_mc->visible; });
  check(intro, "intro_dialogue1");
  tapThrough(*intro.talk_mc);
  for (int at : {300, 450}) {
    tickUntil([&] { return intro.currentFrame() >= at; });
    check(intro, "intro_" + std::to_string(at));
  }
  tickUntil([&] { return intro.talk_mc->visible; });
  h.tick(2);
  check(intro, "intro_dialogue2");
}

TEST_F(SceneArt, Endings) {
  auto& over = *q().overScene();
  auto playTo = [&](int f) { tickUntil([&] { return over.currentFrame() == f; }); };
  auto tapScene = [&] { tapNow(240, 160); };
  for (const bool good : {false, true}) {
    const std::string name = good ? "good" : "bad";
    good ? q().gameWin() : q().gameOver();
    // a caption of each part, read once it has faded in, and each wait for a tap
    const int waits[] = {462, 726, 1004};
    const int reads[] = {80, 500, 760};
    for (int i = 0; i < 3; ++i) {
      playTo(reads[i]);
      check(over, name + "_" + std::to_string(reads[i]));
      playTo(waits[i]);
      check(over, name + "_" + std::to_string(waits[i]));
      tapScene();
    }
    h.tick(12);
    check(over, name + "_dialogue");
    tapThrough(*over.talk_mc);
    if (!good) {
      playTo(1492);
      check(over, "bad_1492");
      tapScene();
      playTo(1592);
      check(over, "bad_end");
    } else {
      playTo(1700);
      check(over, "good_1700");
      playTo(1897);
      check(over, "good_1897");
      tapScene();
      playTo(1914);
      h.tick(2);
      check(over, "good_dialogue2");
      tapThrough(*over.talk_mc);
      playTo(2069);
      check(over, "good_end");
    }
    tapNow(*over.back_btn);
    h.tick(24);
  }
}

}  // namespace
}  // namespace shelltest
