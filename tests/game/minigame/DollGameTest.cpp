// The doll driven by press, move and release at the parts' screen positions.
#include "src/minigame/doll/DollGame.h"

#include <ostream>

#include "tests/game/minigame/MiniGameFixture.h"

namespace rt {
// Both operators stand in namespace rt so that argument-dependent lookup finds them from inside
// the test macros, the second one to print a failed comparison. Equality is exact, with no
// tolerance.
inline bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
inline std::ostream& operator<<(std::ostream& o, const Point& p) { return o << "(" << p.x << ", " << p.y << ")"; }
}  // namespace rt

namespace minigametest {
namespace {

class DollGameTest : public MiniGameTest {
 protected:
  // The doll gets the stage before it is reset and shown. It has to be shown before a test presses
  // anything, because parts are looked up by their path on the stage.
  void SetUp() override {
    MiniGameTest::SetUp();
    game = create<DollGame>("MiniGame_3");
    game->initGame(stage());
    game->reset();
    show(game);
  }
  static std::string path(const std::string& part) { return "MiniGame_3." + part; }
  // Presses a part, moves the pointer to (x, y) and releases there.
  void drag(const std::string& part, double x, double y) {
    // The centre is looked up at each call, so a part that was moved earlier is picked up where it
    // now lies.
    auto p = centreOf(path(part));
    h->press(p.x, p.y);
    h->move(x, y);
    h->release(x, y);
  }
  // Drops a part over the doll.
  void dress(const std::string& part) { drag(part, 300, 60); }
  rt::Point at(const std::string& part) const {
    auto p = game->part(part);
    return {p->x, p->y};
  }
  // The place a part returns to, in the same coordinates as at(), so the two can be compared
  // directly.
  rt::Point home(const std::string& part) const { return game->part(part)->zuobiao; }
  // The position of a named child of the panel, which a part in the matching slot takes over
  // exactly.
  rt::Point anchor(const char* name) const {
    auto a = game->getChildByName(name);
    return {a->x, a->y};
  }

  std::shared_ptr<DollGame> game;
};

TEST_F(DollGameTest, APartFollowsThePointerInWholePixelsFromWhereItWasPressed) {
  auto p = centreOf(path("a_2_mc"));
  auto start = at("a_2_mc");
  h->press(p.x, p.y);
  h->move(p.x + 10.7, p.y - 4.8);
  // Offsets are cut towards zero: 10.7 gives 10 and -4.8 gives -4, where rounding down would give
  // -5.
  EXPECT_EQ(at("a_2_mc"), (rt::Point{start.x + 10, start.y - 4}));
  h->move(p.x - 3.9, p.y + 20.2);
  // The second move is again measured from the press and not from the first move, so cut-off
  // fractions do not add up.
  EXPECT_EQ(at("a_2_mc"), (rt::Point{start.x - 3, start.y + 20}));
}

TEST_F(DollGameTest, APartDroppedOnTheDollTakesItsSlotAndSendsTheOldOneHome) {
  dress("a_2_mc");
  EXPECT_EQ(game->occupant(2), game->part("a_2_mc"));
  EXPECT_EQ(at("a_2_mc"), anchor("tou_mc"));
  dress("b_1_mc");  // also a head
  EXPECT_EQ(game->occupant(2), game->part("b_1_mc"));
  EXPECT_EQ(at("b_1_mc"), anchor("tou_mc"));
  EXPECT_EQ(at("a_2_mc"), home("a_2_mc"));
  // Dropping the occupant on its own slot must not count as a replacement, or the part would be
  // sent home by its own arrival.
  drag("b_1_mc", 180, 230);  // its own slot again, elsewhere over the doll
  EXPECT_EQ(game->occupant(2), game->part("b_1_mc"));
  EXPECT_EQ(at("b_1_mc"), anchor("tou_mc"));
}

TEST_F(DollGameTest, DraggingAnOccupantOffTheDollEmptiesItsSlot) {
  dress("a_7_mc");
  // The slot has to be filled first, or finding it empty after the drag would prove nothing.
  ASSERT_EQ(game->occupant(3), game->part("a_7_mc"));
  // This point is on the screen but off the doll, so the part leaves its slot without going home.
  drag("a_7_mc", 330, 290);
  EXPECT_FALSE(game->occupant(3));
  auto lying = at("a_7_mc");
  EXPECT_NE(lying, home("a_7_mc")) << "it lies where it was dropped";
  dress("a_7_mc");
  drag("a_7_mc", -5, 150);  // off the screen: home
  EXPECT_FALSE(game->occupant(3));
  EXPECT_EQ(at("a_7_mc"), home("a_7_mc"));
}

TEST_F(DollGameTest, OkAcceptsTheRightDollWithOrWithoutTheTail) {
  struct Case {
    const char* what;
    std::vector<std::string> parts;
    bool accepted;
  };
  // The parts that are needed and suffice. The cases below add to this list or leave out a_7_mc,
  // the body.
  const std::vector<std::string> right{"a_1_mc", "a_2_mc", "a_7_mc", "a_3_mc", "a_4_mc", "a_5_mc", "a_6_mc"};
  auto with = [&](std::vector<std::string> extra) {
    auto v = right;
    v.insert(v.end(), extra.begin(), extra.end());
    return v;
  };
  // Extra parts are dropped last. The tail adds to the seven, whereas b_1_mc pushes a_2_mc out of
  // the head slot, so that doll has no empty place and is refused for the wrong head alone.
  const Case cases[] = {{"the seven right parts", right, true},
                        {"with the tail", with({"d_4_mc"}), true},
                        {"a wrong head", with({"b_1_mc"}), false},
                        {"the body missing", {"a_1_mc", "a_2_mc", "a_3_mc", "a_4_mc", "a_5_mc", "a_6_mc"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one panel and one host, so the doll, the captions and the counter have to
    // start afresh each time.
    game->reset();
    host->captions.clear();
    host->wawaOvers = 0;
    for (const auto& p : c.parts) dress(p);
    tap("MiniGame_3.ok_btn");
    EXPECT_EQ(host->wawaOvers, c.accepted ? 1 : 0);
    EXPECT_EQ(host->captions, c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"common_noComp"});
  }
}

TEST_F(DollGameTest, OkDoesNothingOnceTheDollIsDone) {
  // With this switch set, OK neither accepts nor refuses. The doll is empty here, so without the
  // switch the tap would bring the refusal caption.
  host->switches.insert("6_2_wawa");
  tap("MiniGame_3.ok_btn");
  EXPECT_EQ(host->wawaOvers, 0);
  EXPECT_TRUE(host->captions.empty());
}

TEST_F(DollGameTest, ResetSendsEveryPartHomeAndEmptiesTheSlots) {
  // One part sits in a slot and the other lies loose off the doll, so both ways of being away from
  // home are covered.
  dress("a_2_mc");
  drag("c_3_mc", 330, 290);
  game->reset();
  for (const char* p : {"a_2_mc", "c_3_mc"}) EXPECT_EQ(at(p), home(p));
  for (int slot = 1; slot <= 8; ++slot) EXPECT_FALSE(game->occupant(slot));
}

// The stage outlives a play: a replaced play's doll must be unsubscribed from it, not called.
TEST_F(DollGameTest, AReplacedPlaysDollLeavesNoListenerOnTheStage) {
  host->closeMiniGame();
  // The host has let go of the panel and the next line drops the fixture's own pointer. If the
  // weak pointer has then expired, neither a stage listener nor the frame entry that closing
  // leaves behind was keeping the doll alive.
  std::weak_ptr<DollGame> old = game;
  game.reset();
  EXPECT_TRUE(old.expired());
  EXPECT_FALSE(stage().hasEventListener(rt::MouseEvent::MOUSE_UP));
  auto fresh = create<DollGame>("MiniGame_3");
  fresh->initGame(stage());
  show(fresh);
  h->press(100, 100);
  h->release(100, 100);  // only the live doll hears it
  EXPECT_TRUE(stage().hasEventListener(rt::MouseEvent::MOUSE_UP));
}

}  // namespace
}  // namespace minigametest
