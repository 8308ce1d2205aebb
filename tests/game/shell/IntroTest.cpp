// The intro from the title's new-game button: both dialogues, or the skip button.
#include "src/play/Game.h"
#include "src/layer/TalkLayer.h"
#include "src/scene/GameStartAnimationSence.h"
#include "src/scene/GameStartSence.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {


class Intro : public ShellTest {
 protected:
  GameStartAnimationSence& intro() { return *q().introScene(); }
  TalkLayer& talk() { return *intro().talk_mc; }
  int frame() { return intro().currentFrame(); }
  void newGame() { d().tapObject(*q().startScene()->start_btn, "new game"); }
  void skip() { d().tapObject(*intro().skip_btn, "skip"); }
  bool playing() { return q().state() == "play"; }
};

TEST_F(Intro, BothDialoguesThenTheNewPlay) {
  newGame();
  EXPECT_EQ(q().state(), "start2");
  EXPECT_LE(frame(), 3);
  EXPECT_FALSE(talk().visible);
  tickUntil([&] { return frame() == 252; });
  h.tick(5);
  EXPECT_EQ(frame(), 252);
  ASSERT_TRUE(talk().visible);
  EXPECT_EQ(talk().currVO->strArray.size(), 6u);
  EXPECT_EQ(d().finishDialogue(), 6);
  EXPECT_GE(frame(), intro().frameOfLabel("f1"));
  EXPECT_LT(frame(), 495);
  tickUntil([&] { return frame() == 496; });
  h.tick(5);
  EXPECT_EQ(frame(), 496);
  ASSERT_TRUE(talk().visible);
  EXPECT_EQ(talk().currVO->strArray.size(), 16u);
  EXPECT_FALSE(playing());
  EXPECT_EQ(d().finishDialogue(), 16);
  EXPECT_TRUE(playing());
  EXPECT_EQ(frame(), 1);
  EXPECT_FALSE(intro().isPlaying());
  EXPECT_EQ(d().currentRoom(), "house_1");
  EXPECT_EQ(d().currentView(), "house1_1");
}

TEST_F(Intro, SkipStartsThePlayAtOnce) {
  newGame();
  h.tick(100);
  skip();
  EXPECT_TRUE(playing());
  EXPECT_EQ(frame(), 1);
  EXPECT_FALSE(intro().isPlaying());
}

// Skip in the middle of a dialogue closes it and drops its end callback: the next intro shows
// no stale dialogue and opens "gameStart" again at 252.
TEST_F(Intro, SkipDuringADialogueLeavesNothingBehind) {
  newGame();
  tickUntil([&] { return frame() == 252 && talk().visible; });
  tapNow(240, 160);  // one line on
  skip();
  ASSERT_TRUE(playing());
  EXPECT_FALSE(talk().visible);
  EXPECT_FALSE(talk().cb_talkOver);

  q().gameAnimation();  // a second new game in the same run
  EXPECT_EQ(frame(), 2);
  h.tick(100);
  EXPECT_FALSE(talk().visible);
  tickUntil([&] { return frame() == 252; });
  ASSERT_TRUE(talk().visible);
  EXPECT_EQ(talk().voIndex, 0);
  d().finishDialogue();
  EXPECT_EQ(q().state(), "start2");  // the first dialogue leads on in the intro, not into a play
}

// Continue with no save starts no play: the title stays and its button stays hidden.
TEST_F(Intro, ContinueWithoutASave) {
  q().gameContinue();
  EXPECT_EQ(q().getScene("play"), nullptr);
  EXPECT_EQ(q().state(), "start");
  EXPECT_FALSE(q().startScene()->start2_btn->visible);
  EXPECT_TRUE(h.logged("没有存档..."));
}

}  // namespace
}  // namespace shelltest
