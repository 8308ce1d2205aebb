// The ending scene: its tap course, the dialogue gate and the back button, for both endings.
#include "src/layer/TalkLayer.h"
#include "runtime/text/TextField.h"
#include "src/scene/GameOverScene.h"
#include "src/scene/TextAnimation.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/sound/SoundManager.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {


class Ending : public ShellTest {
 protected:
  GameOverScene& over() { return *q().overScene(); }
  TalkLayer& talk() { return *over().talk_mc; }
  int frame() { return over().currentFrame(); }
  int label(const char* name) { return over().frameOfLabel(name); }
  void tapScene() { tapNow(240, 160); }
  void playTo(int f) {
    tickUntil([&] { return frame() == f; });
  }
  // From the start of an ending to the open "gameOver" dialogue.
  void toTheDialogue() {
    playTo(462);
    tapScene();
    playTo(726);
    tapScene();
    playTo(1004);
    tapScene();
  }
  void finishTalk() {
    while (talk().visible) tapScene();
  }
};

struct EarlyTap {
  int at;        // the frame the tap lands on
  int expected;  // the frame right after the tap (0: no jump)
};

TEST_F(Ending, EarlyTapsFollowTheArmedState) {
  const EarlyTap cases[] = {{200, 0}, {400, 463}, {462, 463}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    q().gameOver();
    EXPECT_EQ(q().state(), "over");
    EXPECT_EQ(over().type, GameOverScene::TYPE_BADEND);
    EXPECT_EQ(frame(), 2);
    EXPECT_FALSE(over().back_btn->visible);
    playTo(c.at);
    tapScene();
    EXPECT_EQ(frame(), c.expected ? c.expected : c.at);
    EXPECT_EQ(over().state, 0);
    h.tick();
    EXPECT_EQ(frame(), (c.expected ? c.expected : c.at) + 1);
  }
  // Without a tap it waits at 462.
  q().gameOver();
  h.tick(600);
  EXPECT_EQ(frame(), 462);
  EXPECT_EQ(over().state, 1);
}

TEST_F(Ending, DialogueGateThenBadEnding) {
  q().gameOver();
  toTheDialogue();
  EXPECT_EQ(frame(), label("state3"));
  EXPECT_EQ(over().state, 0);
  ASSERT_TRUE(talk().visible);
  EXPECT_EQ(talk().voIndex, 0);
  tapScene();  // the second tap turns a line and nothing else
  EXPECT_EQ(talk().voIndex, 1);
  EXPECT_EQ(frame(), label("state3"));
  playTo(1009);
  h.tick(5);
  EXPECT_EQ(frame(), 1009);
  EXPECT_EQ(over().state, 4);
  finishTalk();
  EXPECT_EQ(frame(), label("badend"));
  EXPECT_EQ(over().state, 4);

  playTo(1492);
  h.tick(3);
  EXPECT_EQ(frame(), 1492);
  EXPECT_EQ(over().state, 5);
  EXPECT_FALSE(over().back_btn->visible);
  tapScene();
  EXPECT_EQ(frame(), label("badend2"));
  playTo(1592);
  h.tick(3);
  EXPECT_EQ(frame(), 1592);
  EXPECT_TRUE(over().back_btn->visible);

  d().tapObject(*over().back_btn, "back");
  EXPECT_EQ(q().state(), "start");
}

TEST_F(Ending, DialogueGateThenGoodEnding) {
  q().gameWin();
  EXPECT_EQ(over().type, GameOverScene::TYPE_GOODEND);
  toTheDialogue();
  finishTalk();
  EXPECT_EQ(frame(), label("goodend"));
  EXPECT_EQ(over().state, 4);
  playTo(1897);
  EXPECT_EQ(over().state, 6);
  EXPECT_FALSE(over().back_btn->visible);
  tapScene();
  EXPECT_EQ(frame(), label("goodend3"));
  playTo(1914);
  h.tick(3);
  EXPECT_EQ(frame(), 1914);
  ASSERT_TRUE(talk().visible);
  EXPECT_EQ(talk().currVO->strArray.size(), 49u);
  EXPECT_EQ(over().state, 0);
  finishTalk();
  EXPECT_EQ(frame(), label("goodend2"));
  playTo(2069);
  h.tick(3);
  EXPECT_EQ(frame(), 2069);
  EXPECT_TRUE(over().back_btn->visible);
}

// A room's track gives way to the title music at the ending; the title keeps it going.
TEST_F(Ending, EndingsBringBackTheTitleMusic) {
  tools::SoundManager::instance().playMusic("moti_3", tools::SoundManager::PLAY_CYCLE);
  h.sound().clear();
  q().gameWin();
  EXPECT_TRUE(h.logged("start good end ."));
  EXPECT_EQ(h.sound().playingNames(), (std::vector<std::string>{"moti_1"}));
  auto starts = h.sound().log();
  ASSERT_EQ(starts.size(), 2u);  // moti_3 stopped, moti_1 started
  EXPECT_NE(starts[1].find("moti_1 loops=2147483647"), std::string::npos);
  q().gameStart();
  q().gameOver();
  EXPECT_TRUE(h.logged("start bad end ."));
  EXPECT_EQ(h.sound().log().size(), 2u);
}

// The captions of the ending show their texts as they come up.
TEST_F(Ending, CaptionsShowTheirTextsAgainInASecondEnding) {
  auto shownCount = [&] {
    int n = 0;
    for (const auto& l : h.log()) n += l.find("显示文字 over_1_1") != std::string::npos;
    return n;
  };
  q().gameOver();
  playTo(30);
  EXPECT_EQ(shownCount(), 1);
  auto caption = [&]() -> std::shared_ptr<TextAnimation> {
    for (const auto& c : over().children())
      if (auto t = std::dynamic_pointer_cast<TextAnimation>(c)) return t;
    return nullptr;
  }();
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->key(), "over_1_1");
  EXPECT_EQ(caption->txt_mc->getChild<rt::TextField>("txt_txt")->text(),
            stringTable::StringTable::getString("over_1_1").caption());
  q().gameStart();
  q().gameWin();
  playTo(30);
  EXPECT_EQ(shownCount(), 2);
}

}  // namespace
}  // namespace shelltest
