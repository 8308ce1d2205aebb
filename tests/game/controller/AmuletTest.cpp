// The mother's amulets: what each use finds at the aim point, the magic circle's launch per
// door, and the guard while an animation runs. The rooms are synthetic: views holding the target
// clips the amulets look for, at known places, and completion members that record their calls.
#include "runtime/display/Create.h"
#include "src/amulet/AmuletBase.h"
#include "src/amulet/AmuletTargets.h"
#include "src/layer/MiniGameLayer.h"
#include "src/minigame/connection/ConnectionGame.h"
#include "tests/game/controller/PlayFixture.h"

namespace controllertest {
namespace {

// Starts with no views of its own making: place creates the ones a test needs. The completion
// overrides only note their names, so a test can tell which door a solved circle would open.
class TargetRoom : public HouseBase {
 public:
  std::vector<std::string> completions;

  // Puts a target clip (a 60 x 40 box at x, y of its view) at the path inside view n.
  void place(int n, const std::vector<std::string>& path, double x, double y) {
    // A reference to the room's own field, so the assignment below gives the room its view.
    auto& view = viewField(n);
    if (!view) view = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::DisplayObjectContainer> node = view;
    for (std::size_t i = 0; i < path.size(); ++i) {
      // Clips already on the path are reused, so two paths with a common start share their
      // parents.
      auto child = node->getChild<rt::DisplayObjectContainer>(path[i]);
      if (!child) {
        child = std::make_shared<rt::Sprite>();
        child->name = path[i];
        node->addChild(child);
      }
      node = child;
    }
    // Only the last clip of the path is moved and drawn on. Parents made on the way stay at 0, 0,
    // and the position counts from the direct parent.
    node->x = x;
    node->y = y;
    rt::Primitive box;
    box.box = {0, 0, 60, 40};
    box.fill = 0x808080;
    node->graphics().add(box);
  }
  rt::DisplayObject& target(int n, const std::vector<std::string>& path) {
    // The result of findTarget is dereferenced unchecked, so the path must have been placed
    // before.
    return *findTarget(*this, {n, path});
  }
  void complete() override { completions.push_back("complete"); }
  void completeGirl() override { completions.push_back("completeGirl"); }
  void completeBoy() override { completions.push_back("completeBoy"); }
  void completeShe() override { completions.push_back("completeShe"); }

 private:
  std::shared_ptr<rt::DisplayObjectContainer>& viewField(int n) {
    // Views are numbered from 1 to 5, as in the targets.
    std::shared_ptr<rt::DisplayObjectContainer>* fields[] = {&pic1, &pic2, &pic3, &pic4, &pic5};
    return *fields[n - 1];
  }
};

class Amulets : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    g = startPlay(true);
    g->talkLayer->setVO(nullptr);
    g->addPlayer(2);
    g->switchPlayer();
    for (int n = 1; n <= 8; ++n) {
      auto room = rt::make<TargetRoom>();
      room->build(g);
      rooms[n] = room;
      // Takes the place of the library's room under the same key, so enter, which goes by that
      // name, finds the synthetic one.
      g->houseObj["house_" + std::to_string(n)] = room;
      g->houseObj["house_" + std::to_string(n)]->houseID = "house_" + std::to_string(n);
    }
    // Door seals (every room with a seal), true-sight targets and the passage, all apart.
    rooms[1]->place(3, {"menfu_mc"}, 200, 90);
    rooms[1]->place(2, {"yuepuB_mc"}, 60, 90);
    rooms[1]->place(4, {"mask_mc"}, 150, 100);
    rooms[2]->place(3, {"menfu_mc"}, 200, 90);
    rooms[2]->place(1, {"yuepu1_mc"}, 60, 90);
    rooms[2]->place(5, {"dangao_mc"}, 300, 120);
    rooms[4]->place(2, {"menfu_mc"}, 260, 90);
    rooms[4]->place(1, {"menfu_mc"}, 120, 90);
    rooms[7]->place(5, {"xiangzi_mc"}, 180, 120);
    rooms[7]->place(2, {"yaoshiArea_mc"}, 300, 200);
    rooms[8]->place(3, {"shigao_mc", "menfu_mc"}, 40, 30);
    // The statue clip was made as a mere parent at 0, 0. Moved to 160, 70 it puts the seal inside
    // it, at 40, 30, at 200, 100 of the view.
    rooms[8]->pic3->getChildByName("shigao_mc")->x = 160;
    rooms[8]->pic3->getChildByName("shigao_mc")->y = 70;
  }
  void use(int amulet) {
    // Adding an amulet also makes it the current one, so a repeated use of the same amulet skips
    // this and only presses the button.
    if (g->itemsLayer->amuletIndex != amulet) g->addAmulet(amulet);
    g->onUserAmulet();
  }
  void enter(int room) { g->setCurrHouse("house_" + std::to_string(room)); }
  // Aims at the centre of a target, in its own view's coordinates.
  void aimAt(int room, const AmuletTarget& t) {
    auto& r = *rooms[room];
    const std::shared_ptr<rt::DisplayObjectContainer>* views[] = {&r.pic1, &r.pic2, &r.pic3, &r.pic4, &r.pic5};
    // Bounds are taken in the view's coordinates, which also covers nested targets. A clip placed
    // at 200, 90 with its 60 x 40 box gives the aim 230, 110.
    const auto b = r.target(t.pic, t.path).getBounds(views[t.pic - 1]->get());
    g->sightLayer->x = b.x + b.width / 2;
    g->sightLayer->y = b.y + b.height / 2;
  }
  bool launched() const { return g->miniGameLayer->currGame() == g->getMiniGame("mofazhen"); }
  std::shared_ptr<Game> g;
  std::map<int, std::shared_ptr<TargetRoom>> rooms;
};

TEST_F(Amulets, TheSealBreakerLaunchesTheMagicCircleForEachBreakableDoor) {
  // The switches to set, the place to aim at, and what the circle must then hold: its solution,
  // the frame of its emblem and the completion it calls.
  struct Row {
    int room;
    std::vector<const char*> on;
    AmuletTarget aim;
    const std::vector<int>* sequence;
    int emblem;
    const char* completion;
  };
  const Row rows[] = {
      {1, {"1_3_menF"}, {3, {"menfu_mc"}}, &Game::men_xiezi, 1, "complete"},
      {2, {"2_3_menF"}, {3, {"menfu_mc"}}, &Game::men_zhizhu, 2, "complete"},
      {4, {"4_2_menF"}, {2, {"menfu_mc"}}, &Game::men_qingwa, 3, "completeGirl"},
      {4, {"4_1_menF", "7_1_guoguan"}, {1, {"menfu_mc"}}, &Game::men_wugong, 4, "completeBoy"},
      {8, {"8_3_menF"}, {3, {"shigao_mc", "menfu_mc"}}, &Game::men_she, 5, "completeShe"},
  };
  for (const auto& row : rows) {
    // Each row starts from reset switches and with no panel on show; otherwise launched would
    // still be true from the row before.
    g->switchInit(false);
    g->showMiniGame(std::nullopt);
    for (const char* id : row.on) g->upDateSwitch(id, true);
    rooms[row.room]->target(row.aim.pic, row.aim.path).visible = false;  // hidden seals count too
    enter(row.room);
    aimAt(row.room, row.aim);
    use(1);
    ASSERT_TRUE(launched()) << row.room << " " << row.emblem;
    EXPECT_EQ(g->mofazhen->rightArray, *row.sequence);
    EXPECT_FALSE(g->mofazhen->isComp);
    EXPECT_EQ(g->mofazhen->donghua_mc->getChild<rt::MovieClip>("mc_mc")->currentFrame(), row.emblem);
    // A launch plays no animation, so the button stays live.
    EXPECT_FALSE(g->amulet_1->visible);
    EXPECT_FALSE(g->isAmuleting());
    ASSERT_TRUE(g->mofazhen->cb_complete);
    // Room 4 serves two rows, so its list is emptied first. The callback is then called directly,
    // in place of solving the circle.
    rooms[row.room]->completions.clear();
    g->mofazhen->cb_complete();
    EXPECT_EQ(rooms[row.room]->completions, std::vector<std::string>{row.completion});
  }
}

TEST_F(Amulets, TheCorridorTriesTheFrogDoorFirstAndTheCentipedeNeedsTheSonsPuzzle) {
  // Both seals over the same spot of the screen.
  auto& centipede = rooms[4]->target(1, {"menfu_mc"});
  const auto& frog = rooms[4]->target(2, {"menfu_mc"});
  // Each clip moves within its own view, and one aim point now lies in both. With both doors
  // breakable, only the order of the tests decides which is launched.
  centipede.x = frog.x;
  centipede.y = frog.y;
  enter(4);
  aimAt(4, {2, {"menfu_mc"}});
  g->upDateSwitch("4_2_menF", true);
  g->upDateSwitch("4_1_menF", true);
  g->upDateSwitch("7_1_guoguan", true);
  use(1);
  ASSERT_TRUE(launched());
  EXPECT_EQ(g->mofazhen->rightArray, Game::men_qingwa);

  g->showMiniGame(std::nullopt);
  // The frog door now counts as open and the centipede's puzzle as unsolved, so the same aim finds
  // nothing to launch.
  g->upDateSwitch("4_2_menK", true);
  g->upDateSwitch("7_1_guoguan", false);
  use(1);
  EXPECT_FALSE(launched());
  EXPECT_TRUE(g->amulet_1->visible);
  EXPECT_TRUE(g->isAmuleting());
  EXPECT_TRUE(g->talkLayer->visible);
  EXPECT_EQ(g->talkLayer->currVO, stringTable::StringTable::getString("h7_noMen").dialogue());
}

TEST_F(Amulets, AMissInARoomWithASealIsGuardedUntilTheAnimationEnds) {
  struct Row {
    int room;
    const char* open;  // the door is already open: a miss
    AmuletTarget aim;
  };
  // The basement answers like the bedroom, the hall and the corridor.
  const Row rows[] = {{1, "1_3_menK", {3, {"menfu_mc"}}}, {4, "4_2_menK", {2, {"menfu_mc"}}},
                      {8, "8_3_menK", {3, {"shigao_mc", "menfu_mc"}}}};
  for (const auto& row : rows) {
    // Each row ends with an animation still running. Forty ticks outlast it, so its guard cannot
    // swallow this row's first press.
    tick(40);
    enter(row.room);
    g->upDateSwitch(row.open, true);
    aimAt(row.room, row.aim);
    clearCaption(*g);
    use(1);
    EXPECT_FALSE(launched());
    EXPECT_TRUE(g->amulet_1->visible) << row.room;
    EXPECT_EQ(g->amulet_1->currentFrame(), 2);
    EXPECT_TRUE(g->isAmuleting()) << row.room;
    EXPECT_EQ(caption(*g), text("mama_noJiefeng"));
    tick(5);
    // Emptied so that the second press can be seen to say nothing: the first press's caption would
    // otherwise still stand.
    clearCaption(*g);
    use(1);
    // Frame 2 after the press plus five ticks is 7; a restart would show 2 again. Nineteen more
    // ticks reach 26.
    EXPECT_EQ(g->amulet_1->currentFrame(), 7);  // not restarted
    EXPECT_EQ(caption(*g), "");
    tick(19);  // frame 26: the clip ends
    EXPECT_FALSE(g->amulet_1->visible);
    EXPECT_FALSE(g->isAmuleting());
    use(1);
    EXPECT_TRUE(g->amulet_1->visible);
  }
}

TEST_F(Amulets, InRoomsWithoutASealASecondPressReplaysTheMiss) {
  for (int room : {3, 5, 6, 7}) {
    tick(40);
    enter(room);
    use(1);
    // The miss plays here without setting the guard, so the next press is let through. After five
    // ticks the clip would stand at frame 7, and frame 2 shows that it began anew.
    EXPECT_FALSE(g->isAmuleting()) << room;
    tick(5);
    clearCaption(*g);
    use(1);
    EXPECT_EQ(g->amulet_1->currentFrame(), 2) << room;
    EXPECT_EQ(caption(*g), text("mama_noJiefeng"));
  }
}

TEST_F(Amulets, TrueSightTestsTheRoomsTargetsInOrderWhateverViewIsShown) {
  enter(7);
  g->upDateSwitch("7_5_taluoShow", true);
  g->upDateSwitch("7_2_yinguangShow", true);
  // The close-up's box and the silver glint over one spot; neither view is on screen.
  auto& box = rooms[7]->target(5, {"xiangzi_mc"});
  auto& glint = rooms[7]->target(2, {"yaoshiArea_mc"});
  glint.x = box.x;
  glint.y = box.y;
  // One unit inside the shared corner: the box is at 180, 120, so the aim 181, 121 lies in both
  // clips.
  g->sightLayer->x = box.x + 1;
  g->sightLayer->y = box.y + 1;
  clearCaption(*g);
  use(2);
  EXPECT_TRUE(g->switchObj.get("7_2_yinView"));
  EXPECT_EQ(caption(*g), "");
  EXPECT_TRUE(g->amulet_2->visible);
  tick(40);
  use(2);  // the box is revealed and so is the glint: nothing left
  EXPECT_EQ(caption(*g), text("mama_noYan"));

  // The earlier animation must end before the next press counts. Room 3 was given no targets, so
  // true sight can only miss there.
  tick(40);
  enter(3);
  clearCaption(*g);
  use(2);
  EXPECT_EQ(caption(*g), text("mama_noYan"));
}

TEST_F(Amulets, TrueSightSetsARevealedTargetAgainWithoutACaption) {
  enter(2);
  // Already set before the press. That no miss caption follows shows that the target still counts
  // as found.
  g->upDateSwitch("2_1_yuepuAShow", true);
  aimAt(2, {1, {"yuepu1_mc"}});
  clearCaption(*g);
  use(2);
  EXPECT_TRUE(g->switchObj.get("2_1_yuepuAShow"));
  EXPECT_EQ(caption(*g), "");
  tick(40);
  aimAt(2, {5, {"dangao_mc"}});
  use(2);
  EXPECT_TRUE(g->switchObj.get("2_1_dangaoView"));
}

TEST_F(Amulets, ThePassageOpensOnceInTheBedroomEvenOnAnUnseenHiddenLayer) {
  rooms[1]->target(4, {"mask_mc"}).visible = false;
  enter(1);
  aimAt(1, passageTarget());
  use(3);
  EXPECT_TRUE(g->switchObj.get("1_4_dixiashi"));
  EXPECT_TRUE(g->amulet_3->visible);
  tick(30);
  EXPECT_FALSE(g->isAmuleting());
  clearCaption(*g);
  // Same room and same aim, but the passage is already open, so this use is a miss. Room 2 below
  // misses as well.
  use(3);
  EXPECT_EQ(caption(*g), text("mama_noDong"));
  tick(30);
  enter(2);
  clearCaption(*g);
  use(3);
  EXPECT_EQ(caption(*g), text("mama_noDong"));
}

TEST_F(Amulets, AnyClipThatEndsClearsTheGuard) {
  enter(3);
  use(2);
  ASSERT_TRUE(g->isAmuleting());
  // Started without a press, so this clip did not set the guard. The hidden one no longer runs to
  // its end, and the guard is cleared by the end of the third amulet's clip.
  g->showAmulet(g->amulet_3);  // hides the running true sight
  tick(28);
  EXPECT_FALSE(g->isAmuleting());
}

TEST_F(Amulets, TheBagCyclesInOrderAndRefusesUnknownAmulets) {
  // The amulets are numbered 1 to 3; the numbers just outside are logged and leave the bag empty.
  g->addAmulet(0);
  g->addAmulet(4);
  EXPECT_TRUE(g->itemsLayer->amuletBag.empty());
  EXPECT_TRUE(logged("addAmulet"));
  g->onUserAmulet();  // no current amulet: nothing plays
  EXPECT_FALSE(g->amulet_1->visible || g->amulet_2->visible || g->amulet_3->visible);
  g->addAmulet(2);
  // With a single amulet the click comes round to the same one.
  g->onCurrAmuletClick();
  EXPECT_EQ(g->itemsLayer->amuletIndex, 2);
  g->itemsLayer->clearAll();
  for (int a : {1, 2, 3}) g->addAmulet(a);
  EXPECT_EQ(g->itemsLayer->amuletIndex, 3);
  // The last one added, 3, is current, so the first click wraps round to 1.
  for (int expected : {1, 2, 3}) {
    g->onCurrAmuletClick();
    EXPECT_EQ(g->itemsLayer->amuletIndex, expected);
  }
}

}  // namespace
}  // namespace controllertest
