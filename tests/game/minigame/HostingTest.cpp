// The panel frame: help shown once per panel, the per-frame entry of a closed panel, the library's
// check of a panel's children, and completions that end after their panel was closed.
#include <functional>

#include "runtime/library/Library.h"
#include "src/minigame/ball/BallGame.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "src/minigame/doll/DollGame.h"
#include "src/minigame/light/LightGame.h"
#include "src/minigame/potion/PotionGame.h"
#include "src/minigame/tube/TubeGame.h"
#include "tests/game/minigame/MiniGameFixture.h"

namespace minigametest {
namespace {

class HostingTest : public MiniGameTest {
 protected:
  // A panel as the play builds it.
  std::shared_ptr<MiniGame> build(int n) {
    auto p = create<MiniGame>("MiniGame_" + std::to_string(n));
    if (auto d = std::dynamic_pointer_cast<DollGame>(p)) d->initGame(stage());
    if (auto c = std::dynamic_pointer_cast<ConnectionGame>(p)) c->initGame(stage());
    if (auto t = std::dynamic_pointer_cast<TubeGame>(p)) t->randomItem(stage());
    p->reset();
    return p;
  }
};

TEST_F(HostingTest, HelpOpensByItselfOnlyOnTheFirstShowingOfEachPanelAndAtEveryTapOfItsButton) {
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    host->helpClips.clear();
    auto panel = build(n);
    show(panel);
    ASSERT_EQ(host->helpClips.size(), 1u);
    ASSERT_TRUE(panel->helpMc);
    EXPECT_EQ(host->helpClips[0], panel->helpMc);
    EXPECT_GE(panel->helpMc->totalFrames(), 2) << "help pages";
    host->closeMiniGame();
    show(panel);
    EXPECT_EQ(host->helpClips.size(), 1u);
    tap("MiniGame_" + std::to_string(n) + ".help_btn");
    tap("MiniGame_" + std::to_string(n) + ".help_btn");
    EXPECT_EQ(host->helpClips.size(), 3u);
    host->closeMiniGame();
    show(build(n));  // the next play's panel
    EXPECT_EQ(host->helpClips.size(), 4u);
    host->closeMiniGame();
  }
}

TEST_F(HostingTest, AClosedPanelsEntryStaysButItsFrameWorkDoesNotRun) {
  auto ball = std::static_pointer_cast<BallGame>(build(4));
  show(ball);
  h->press(ball->ball_mc->x, ball->ball_mc->y);
  tick(5);
  double x = ball->hit_mc->x;
  ASSERT_GT(x, 0);
  host->closeMiniGame();
  tick(50);
  EXPECT_EQ(ball->hit_mc->x, x);
  EXPECT_TRUE(host->runs->hasRunFunction(tools::RunFunction::bind(std::shared_ptr<MiniGame>(ball), &MiniGame::enterFrame)));
}

TEST_F(HostingTest, APanelLackingAChildItsClassNamesFailsTheLibraryCheckNamingBoth) {
  struct Case {
    const char* json;
    const char* symbol;
    const char* child;
  };
  const Case cases[] = {
      {R"({"symbols": {"MiniGame_9": {"kind": "sprite", "class": "MiniGame_9", "children": [
          {"name": "help_btn", "symbol": "miniGame_help_btn"}, {"name": "cancel_btn", "symbol": "miniGame_cancel_btn"}]}}})",
       "MiniGame_9", "l_1_mc"},
      {R"({"symbols": {"brokenPiece": {"class": "TubeItem", "frames": 40}}})", "brokenPiece", "mc"},
      {R"({"symbols": {"brokenLamp": {"kind": "sprite", "class": "LightItem", "children": [{"name": "b_mc", "look": []}]}}})",
       "brokenLamp", "r_mc"},
  };
  for (const auto& c : cases) {
    rt::Library::instance().loadJson(c.json, "broken.json");
    try {
      rt::Library::instance().check();
      ADD_FAILURE() << c.symbol << " passed the check";
    } catch (const rt::LibraryError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(c.symbol), std::string::npos) << what;
      EXPECT_NE(what.find(c.child), std::string::npos) << what;
    }
    EXPECT_THROW(rt::Library::instance().create(c.symbol), rt::LibraryError);
    TearDown();  // a fresh library for the next case
    SetUp();
  }
}

// A room's completion: it applies its effects and closes the shown panel.
struct RoomReport {
  FakeHost* host;
  int calls = 0;
  bool afterDialogue = false;  // the close waits for the end of a dialogue
  void operator()() {
    ++calls;
    if (!afterDialogue) host->closeMiniGame();
  }
};

class LateCompletionTest : public HostingTest {
 protected:
  // Starts a panel's completion animation, closes the panel with its cancel button, opens the
  // lamps, and lets the animation end.
  void closeMidAnimationThenOpenAnother(const std::shared_ptr<MiniGame>& panel, int n, const std::function<void()>& start,
                                        const std::function<bool()> ended) {
    show(panel);
    start();
    tap("MiniGame_" + std::to_string(n) + ".cancel_btn");
    auto lamps = build(9);
    show(lamps);
    for (int i = 0; i < 400 && !ended(); ++i) tick();
    EXPECT_EQ(report.calls, 1) << "the completion still counts";
    EXPECT_EQ(host->shown, lamps) << "the lamps stay open";
    EXPECT_TRUE(lamps->isStart);
    EXPECT_TRUE(lamps->stage());
  }
  // Pours the seven bottles of the mixing panel in order, each pour but the last to its end, so
  // the last pour is playing when this returns.
  void pourAllSeven(PotionGame& potion) {
    potion.refreshJiu();
    for (int i = 1; i <= 7; ++i) {
      tap("MiniGame_8.j_" + std::to_string(i) + "_mc");
      if (i < 7)
        while (potion.isPlaying) tick();
    }
  }
  RoomReport report{nullptr};
};

TEST_F(LateCompletionTest, PipesBallEndingAfterTheirPanelClosed) {
  report.host = host.get();
  auto pipes = std::static_pointer_cast<TubeGame>(build(1));
  pipes->cb_complete = std::ref(report);
  closeMidAnimationThenOpenAnother(pipes, 1,
      [&] {
        // Bring the tested pieces to 0 turn by turn; the last turn's end starts the ball.
        for (int i = 1; i <= 12; ++i) {
          auto& item = *pipes->itemArray[i - 1];
          while (i != 9 && i != 10 && item.state() != 0) {
            item.nextState();
            while (item.isPlay()) tick();
          }
        }
        if (pipes->ball_mc->currentFrame() == 1) {
          auto& nine = *pipes->itemArray[8];
          nine.nextState();
          while (nine.isPlay()) tick();
        }
        ASSERT_GT(pipes->ball_mc->currentFrame(), 1);
      },
      [&] { return report.calls > 0; });
}

TEST_F(LateCompletionTest, MagicCircleAnimationEndingAfterItsPanelClosed) {
  report.host = host.get();
  auto circle = std::static_pointer_cast<ConnectionGame>(build(2));
  circle->rightArray = std::vector<int>{1, 2, 3};
  circle->cb_complete = std::ref(report);
  closeMidAnimationThenOpenAnother(circle, 2,
      [&] {
        press("MiniGame_2.handArea_1_mc");
        moveTo("MiniGame_2.handArea_2_mc");
        moveTo("MiniGame_2.handArea_3_mc");
        h->release(20, 300);
        ASSERT_TRUE(circle->isComp);
      },
      [&] { return report.calls > 0; });
  EXPECT_FALSE(circle->cb_complete);
}

TEST_F(LateCompletionTest, PourEndingAfterItsPanelClosed) {
  report.host = host.get();
  auto potion = std::static_pointer_cast<PotionGame>(build(8));
  host->bottles = {6, 11, 16, 8, 10, 14, 1};
  potion->cb_complete = std::ref(report);
  closeMidAnimationThenOpenAnother(potion, 8,
      [&] {
        pourAllSeven(*potion);
        ASSERT_TRUE(potion->isPlaying);
      },
      [&] { return !potion->isPlaying; });
}

TEST_F(LateCompletionTest, AClosePutOffUntilTheEndOfADialogueIsStillTheCompletionsOwn) {
  report.host = host.get();
  report.afterDialogue = true;
  auto potion = std::static_pointer_cast<PotionGame>(build(8));
  host->bottles = {6, 11, 16, 8, 10, 14, 1};
  potion->cb_complete = std::ref(report);
  closeMidAnimationThenOpenAnother(potion, 8,
      [&] { pourAllSeven(*potion); },
      [&] { return !potion->isPlaying; });
  auto lamps = host->shown;
  host->closeMiniGame();  // the dialogue has ended
  EXPECT_EQ(host->shown, lamps);
  tap("MiniGame_9.cancel_btn");  // the player's own close
  EXPECT_FALSE(host->shown);
}

TEST_F(LateCompletionTest, ACompletionWhileItsOwnPanelIsShownClosesIt) {
  report.host = host.get();
  auto circle = std::static_pointer_cast<ConnectionGame>(build(2));
  circle->rightArray = std::vector<int>{5, 6};
  circle->cb_complete = std::ref(report);
  show(circle);
  press("MiniGame_2.handArea_5_mc");
  moveTo("MiniGame_2.handArea_6_mc");
  tick(60);
  EXPECT_EQ(report.calls, 1);
  EXPECT_FALSE(host->shown);
  EXPECT_FALSE(circle->isStart);
}

}  // namespace
}  // namespace minigametest
