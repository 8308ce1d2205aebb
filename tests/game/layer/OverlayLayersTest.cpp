// The HUD and the overlay layers of a play: centre tips, the room-change transition, tap
// blocking, the alert dialog, help pages and the mini-game layer's run list.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/harness/GameDriver.h"
#include "runtime/display/Create.h"
#include "src/layer/AlertLayer.h"
#include "src/layer/EffectsLayer.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/MiniGameLayer.h"
#include "src/layer/item/ItemBox.h"
#include "src/minigame/MiniGame.h"
#include "src/minigame/ball/BallGame.h"
#include "tests/game/controller/PlayFixture.h"

namespace layertest {
namespace {

// Steps the HUD and the overlay layers tick by tick and checks on which frame they show, call
// back, block taps or hide. The tick counts follow from the clips' frames, so a changed start or
// end frame shifts the expected numbers with it. Callbacks are tested for when they run and also
// for when their slot is emptied, since a slot left full would fire again on the next use. The
// last case uses a moving game piece to count how often the play's run list calls a mini-game.
class Overlays : public controllertest::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    g = startPlay(true);
    g->talkLayer->setVO(nullptr);
  }
  void tapCentreOf(const rt::DisplayObject& obj) {
    auto p = gamesupport::centreOf(obj);
    harness->press(p.x, p.y);
    harness->release(p.x, p.y);
  }
  std::shared_ptr<Game> g;
};

// A tip starts on frame 2. After 48 ticks it is on frame 50, and a new tip sends it back to 2.
// From there 67 ticks lead to frame 69, still visible, and the 68th hides it on frame 1.
TEST_F(Overlays, ATipLastsSixtyEightTicksAndANewTipRestartsIt) {
  auto& tips = *g->uiLayer->centerTips_mc;
  g->uiLayer->showCenterTips(std::string("x"));
  EXPECT_TRUE(tips.visible);
  EXPECT_EQ(tips.currentFrame(), 2);
  tick(48);  // frame 50
  g->uiLayer->showCenterTips(std::string("y"));
  EXPECT_EQ(tips.currentFrame(), 2);
  tick(67);
  EXPECT_TRUE(tips.visible);
  EXPECT_EQ(tips.currentFrame(), 69);
  tick(1);
  EXPECT_FALSE(tips.visible);
  EXPECT_EQ(tips.currentFrame(), 1);
  EXPECT_FALSE(tips.isPlaying());
}

TEST_F(Overlays, TheTransitionCallbackRunsOnceAtFrameTwentyOne) {
  auto& fx = *g->effectsLayer;
  std::vector<std::pair<int, std::optional<std::string>>> calls;
  // Notes the frame at the moment of the call, so the test can tell a call on frame 21 from one a
  // tick early or late.
  auto f = [&](const std::optional<std::string>& id) { calls.emplace_back(fx.currentFrame(), id); };
  fx.setSwitchFunction(f, std::string("house4_1"));
  fx.switchMap();
  // The transition starts on frame 11, so nine ticks reach frame 20 and the tenth reaches 21,
  // where the callback runs.
  tick(9);
  EXPECT_TRUE(calls.empty());
  tick(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (std::pair<int, std::optional<std::string>>{21, "house4_1"}));
  // Callback and room id are both emptied after the call. The next switchMap then plays as a mere
  // effect, and a callback set alone gets no id instead of the old one.
  EXPECT_FALSE(fx.cb_switchFunction);
  EXPECT_FALSE(fx.houseId);
  tick(10);
  EXPECT_EQ(fx.currentFrame(), 1);
  EXPECT_FALSE(fx.isPlaying());
  fx.switchMap();  // no new callback: no room change
  tick(25);
  EXPECT_EQ(calls.size(), 1u);
  fx.cb_switchFunction = f;  // only the callback: it gets none
  fx.switchMap();
  tick(12);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].second, std::nullopt);
}

TEST_F(Overlays, TheEffectsLayerBlocksTapsOnlyWhileItDraws) {
  auto& fx = *g->effectsLayer;
  // On its resting frame 1 the layer draws nothing and lets taps through; if it blocked there, the
  // play could not be tapped between effects.
  auto blocked = [&] { return stage().hitTarget(240, 160) == &fx; };
  EXPECT_FALSE(blocked());
  fx.switchMap();
  tick(4);  // frame 15
  EXPECT_TRUE(blocked());
  tick(20);
  EXPECT_EQ(fx.currentFrame(), 1);
  EXPECT_FALSE(blocked());
  fx.light();
  // The burst starts on frame 2, so three ticks give frame 5 and five more bring the layer back to
  // its resting frame.
  tick(3);  // frame 5 of the burst of light
  EXPECT_TRUE(blocked());
  tick(5);
  EXPECT_EQ(fx.currentFrame(), 1);
  EXPECT_FALSE(blocked());
  g->showText(stringTable::StringValue(std::string("a caption")));
  auto* target = stage().hitTarget(240, 70);
  EXPECT_FALSE(g->textLayer->contains(target));
}

TEST_F(Overlays, OkDoesNotCloseTheAlertAndEachCallbackIsClearedOnlyByItsButton) {
  auto& alert = *g->alertLayer;
  int ok = 0, cancel = 0;
  alert.setText("問題");
  alert.cb_ok = [&] { ++ok; };
  alert.cb_cancel = [&] { ++cancel; };
  alert.show();
  tick(10);
  EXPECT_EQ(alert.currentFrame(), 10);
  tapCentreOf(*alert.ok_btn);
  // The first tap ran cb_ok and emptied it, so the second finds nothing to run and ok stays 1.
  tapCentreOf(*alert.ok_btn);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(alert.visible);
  EXPECT_EQ(alert.currentFrame(), 10);
  EXPECT_TRUE(alert.cb_cancel);
  EXPECT_TRUE(logged("ok click  cb_ok = "));

  alert.cb_ok = [&] { ++ok; };
  tapCentreOf(*alert.close_btn);
  EXPECT_EQ(cancel, 1);
  EXPECT_FALSE(alert.cb_cancel);
  // A cancelled prompt leaves its cb_ok in place, so whoever shows the alert next has to set both
  // callbacks or may inherit this one.
  EXPECT_TRUE(alert.cb_ok);
  EXPECT_TRUE(logged("cancel click  cb_cancel = "));
  tick(20);
  EXPECT_FALSE(alert.visible);
  EXPECT_EQ(alert.currentFrame(), 1);

  // cb_cancel was emptied by the earlier close. Without it the close button does not start the
  // closing frames, and the alert stays on frame 10.
  alert.show();  // close without cb_cancel: stays open
  tick(10);
  tapCentreOf(*alert.close_btn);
  tick(12);
  EXPECT_TRUE(alert.visible);
  EXPECT_EQ(alert.currentFrame(), 10);
}

TEST_F(Overlays, TheAlertWiresItselfOnceWhenItFirstReachesTheStage) {
  auto alert = rt::Library::instance().create<AlertLayer>("AlertLayer");
  auto count = [&] {
    int n = 0;
    for (const auto& l : harness->log()) n += l.find("AlertLayer  init.") != std::string::npos;
    return n;
  };
  // The log may already hold the line from the play's own alert, so only the difference counts.
  const int before = count();
  stage().addChild(alert);
  stage().removeChild(alert);
  stage().addChild(alert);
  EXPECT_EQ(count(), before + 1);
  // Its buttons answer, each tap once.
  int ok = 0, cancel = 0;
  alert->cb_ok = [&] { ++ok; };
  alert->cb_cancel = [&] { ++cancel; };
  alert->show();
  tick(10);
  // A button wired twice would still run its callback once, because the first run empties the
  // slot. The log line is written for each handled click, so counting it reveals a double
  // listener.
  const auto taps = [&](const std::string& line) {
    return std::count_if(harness->log().begin(), harness->log().end(),
                         [&](const std::string& l) { return l.find(line) != std::string::npos; });
  };
  const auto oks = taps("ok click"), cancels = taps("cancel click");
  tapCentreOf(*alert->ok_btn);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(taps("ok click"), oks + 1);
  tapCentreOf(*alert->close_btn);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(taps("cancel click"), cancels + 1);
  tick(20);
  EXPECT_FALSE(alert->visible);
}

TEST_F(Overlays, TheHudShowsTheControlsOfEachPlayerAndKeepsTheGlowOnUnknownPlaces) {
  auto& ui = *g->uiLayer;
  struct Row {
    int type;
    bool items, amulets;
  };
  const Row rows[] = {{1, true, false}, {2, false, true}, {3, false, false}, {4, false, false}};
  for (const auto& r : rows) {
    ui.setType(r.type);
    EXPECT_EQ(ui.itemList_mc->visible, r.items) << r.type;
    EXPECT_EQ(ui.currItem_mc->visible, r.items) << r.type;
    EXPECT_EQ(ui.amuletList_mc->visible, r.amulets) << r.type;
    EXPECT_EQ(ui.userAmulet_btn->visible, r.amulets) << r.type;
  }
  // Place 2 puts the glow at 447, 34. Place 0 is unknown and must leave it there instead of moving
  // it.
  ui.setLightLocation(2);
  ui.setLightLocation(0);
  EXPECT_EQ(ui.huanrenguang_mc->x, 447);
  EXPECT_EQ(ui.huanrenguang_mc->y, 34);
  EXPECT_FALSE(ui.qiehuan_btn->visible);
}

TEST_F(Overlays, HelpPagesReopenWhereTheyWereLeft) {
  auto& help = *g->helpLayer;
  auto pages = [](int n) {
    auto clip = rt::make<rt::MovieClip>();
    clip->setTotalFrames(n);
    clip->stop();
    return clip;
  };
  auto five = pages(5);
  // The page is the clip's own current frame, and setBody does not rewind it. That is how help
  // reopens on the page where it was left.
  five->gotoAndStop(3);
  help.setBody(five);
  EXPECT_TRUE(help.visible);
  EXPECT_EQ(five->currentFrame(), 3);
  EXPECT_TRUE(help.prev_btn->visible);
  EXPECT_TRUE(help.next_btn->visible);
  tick(4);
  tapCentreOf(*help.next_btn);
  // From page 3 two taps reach page 5, the last, where the next button goes away.
  tapCentreOf(*help.next_btn);
  EXPECT_EQ(five->currentFrame(), 5);
  EXPECT_TRUE(help.prev_btn->visible);
  EXPECT_FALSE(help.next_btn->visible);
  // After closing, the layer lets go of the clip but does not reset its page.
  tapCentreOf(*help.close_btn);
  tick(4);
  EXPECT_FALSE(help.visible);
  EXPECT_FALSE(help.body());
  EXPECT_EQ(help.currentFrame(), 1);

  help.setBody(pages(1));
  EXPECT_FALSE(help.prev_btn->visible);
  EXPECT_FALSE(help.next_btn->visible);
}

TEST_F(Overlays, EachMiniGameHasOneRunEntryAndAReshownGameKeepsIt) {
  auto& layer = *g->miniGameLayer;
  auto* runs = g->runManager();
  auto a = std::dynamic_pointer_cast<BallGame>(g->getMiniGame("qiu"));  // its strip moves a step a frame
  auto b = g->getMiniGame("wawa");
  // A fresh bind for the same game and method matches the entry already in the list, so the test
  // can ask for an entry it did not add itself.
  auto entry = [](const std::shared_ptr<MiniGame>& m) { return tools::RunFunction::bind(m, &MiniGame::enterFrame); };
  // The strip moves one unit per call, so the distance counts calls: 3 for three ticks, 0 for a
  // closed game, and 6 if the game were entered twice.
  auto steps = [&](int ticks) {
    const double x = a->hit_mc->x;
    tick(ticks);
    return a->hit_mc->x - x;
  };
  layer.setCurrGame(a);
  EXPECT_EQ(steps(3), 3);
  layer.setCurrGame(nullptr);
  EXPECT_FALSE(a->isStart);
  EXPECT_TRUE(runs->hasRunFunction(entry(a)));  // a closed game's entry stays
  EXPECT_EQ(steps(3), 0);
  layer.setCurrGame(a);
  EXPECT_TRUE(a->isStart);
  layer.setCurrGame(b);  // a's entry goes after the pass
  // Removal is queued and takes effect after a pass over the run list, so one tick must go by
  // before the entry is gone.
  tick();
  EXPECT_EQ(steps(2), 0);
  EXPECT_FALSE(runs->hasRunFunction(entry(a)));
  EXPECT_TRUE(runs->hasRunFunction(entry(b)));
  layer.setCurrGame(a);
  layer.setCurrGame(b);
  // The queued removal of a must not take away the game now being shown, nor may showing it again
  // add a second entry; exactly 2 steps in two ticks rules out both.
  layer.setCurrGame(a);  // shown again before the queued removal drained
  EXPECT_EQ(steps(2), 2);
  EXPECT_TRUE(runs->hasRunFunction(entry(a)));
  EXPECT_EQ(layer.currGame(), a);
  EXPECT_EQ(layer.numChildren(), 1);
}

}  // namespace
}  // namespace layertest
