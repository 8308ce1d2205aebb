// The run list as the frame loop drives it: additions during a walk, queued removals, pause,
// and attachment to the tick.
#include <gtest/gtest.h>

#include "runtime/display/Create.h"
#include "src/tools/game/GameBase.h"
#include "src/tools/manager/RunManager.h"
#include "tests/support/ToolsFixture.h"

namespace {

using testsupport::ToolsFixture;
using tools::RunFunction;
using tools::RunManager;

// Functions made by fn share one owner and log their name to calls, so the tests read the order of
// a walk from that vector.
class RunManagerTest : public ToolsFixture {
 protected:
  std::vector<std::string> calls;
  std::shared_ptr<int> owner = std::make_shared<int>(0);
  // Identity here is owner plus name: fn("a") called twice gives two equal functions, which lets a
  // test remove an entry it kept no copy of. The name is logged before extra runs, so it is
  // recorded even when extra throws.
  RunFunction fn(const std::string& name, std::function<void()> extra = nullptr) {
    return RunFunction::make(owner, name, [this, name, extra] {
      calls.push_back(name);
      if (extra) extra();
    });
  }
};

TEST_F(RunManagerTest, AdditionsRunInTheSameWalkAndRemovalsWaitForItsEnd) {
  RunManager rm(stage());
  rm.startRun();
  rm.startRun();  // twice attaches once
  auto c = fn("c");
  auto b = fn("b");
  bool firstWalk = true;
  // The list starts as a, b. In the first walk a appends c, which that same walk reaches, and
  // queues b, which still runs: a, b, c. In the second walk a appends c once more, giving a, c, c.
  rm.addRunFunction(fn("a", [&] {
    rm.addRunFunction(c);
    rm.removeRunFunction(b);
    // Only the first walk can find b, since the drain at its end takes b out and nothing adds it
    // again.
    if (firstWalk) {
      EXPECT_TRUE(rm.hasRunFunction(b));  // still present until the drain
    }
    firstWalk = false;
  }));
  rm.addRunFunction(b);
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(rm.hasRunFunction(b));
  calls.clear();
  // A removal made between ticks is queued as well: a runs in the next walk and leaves at its end.
  rm.removeRunFunction(fn("a"));  // equal by owner and key
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c"}));  // removed after this walk
  calls.clear();
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "c"}));
}

TEST_F(RunManagerTest, AFunctionAddedTwiceRunsTwiceAndOneRemovalTakesOneEntry) {
  RunManager rm(stage());
  rm.startRun();
  auto a = fn("a");
  rm.addRunFunction(a);
  rm.addRunFunction(a);
  rm.addRunFunction(RunFunction());  // an empty entry is skipped
  tick();
  EXPECT_EQ(calls.size(), 2u);
  // Both removals wait in the queue. The unknown one matches no entry and must not disturb the
  // list.
  rm.removeRunFunction(a);
  rm.removeRunFunction(fn("never-added"));
  // This walk still runs a twice and then drains. Its calls are cleared, so the last tick shows
  // what is left: one a.
  tick();
  calls.clear();
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(RunManagerTest, PauseHoldsWalksAndRemovalsAndStopDetaches) {
  RunManager rm(stage());
  rm.startRun();
  auto a = fn("a");
  rm.addRunFunction(a);
  // The pause stops the walk and with it the drain, so a stays listed through the three ticks
  // below. Additions are not held: "late" joins the list and runs in the first walk after the
  // pause.
  rm.setIsPause(true);
  rm.removeRunFunction(a);
  rm.addRunFunction(fn("late"));
  tick(3);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(rm.hasRunFunction(a));
  rm.setIsPause(false);
  // One tick runs a and "late", and only then takes a out, as the removal was queued before this
  // walk.
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
  EXPECT_FALSE(rm.hasRunFunction(a));
  calls.clear();
  rm.stopRun();
  tick();
  EXPECT_TRUE(calls.empty());
}

TEST_F(RunManagerTest, AFreedRunListIsNeverCalledAgain) {
  auto rm = std::make_unique<RunManager>(stage());
  rm->startRun();
  rm->addRunFunction(fn("a"));
  tick();
  // Destroying a started RunManager without stopRun must end its tie to the stage's tick, so the
  // two later ticks add no call.
  rm.reset();
  tick(2);
  EXPECT_EQ(calls.size(), 1u);
}

// Two methods of the same signature, so that a comparison can differ by the function alone.
class Member {
 public:
  int runs = 0;
  void run() { ++runs; }
  void other() {}
};

TEST_F(RunManagerTest, BoundMembersCompareByObjectAndFunction) {
  auto m1 = std::make_shared<Member>();
  auto m2 = std::make_shared<Member>();
  std::weak_ptr<Member> w1 = m1;
  // The same object reached by a shared and by a weak pointer is one owner, and the two bindings
  // are equal.
  EXPECT_EQ(RunFunction::bind(m1, &Member::run), RunFunction::bind(w1, &Member::run));
  EXPECT_FALSE(RunFunction::bind(m1, &Member::run) == RunFunction::bind(m2, &Member::run));
  EXPECT_FALSE(RunFunction::bind(m1, &Member::run) == RunFunction::bind(m1, &Member::other));
  // The two lambdas are different objects, so equality here rests on owner and key and not on the
  // callable.
  EXPECT_EQ(RunFunction::make(m1, "k", [] {}), RunFunction::make(w1, "k", [] {}));
}

// Its run method belongs to the derived class, while weak_from_this yields a pointer to the base.
class Player : public rt::Sprite {
 public:
  int runs = 0;
  void run() { ++runs; }
};

TEST_F(RunManagerTest, AMethodBindsThroughTheBasePointerThatWeakFromThisGives) {
  RunManager rm(stage());
  rm.startRun();
  auto p = rt::make<Player>();
  std::weak_ptr<rt::DisplayObject> asBase = p->weak_from_this();
  // Binding has to get from the DisplayObject pointer to the Player that declares run, and still
  // count as the same entry as a binding made from p itself.
  auto f = RunFunction::bind(asBase, &Player::run);
  EXPECT_EQ(f, RunFunction::bind(p, &Player::run));  // one object, one method
  rm.addRunFunction(f);
  tick();
  EXPECT_EQ(p->runs, 1);
  auto notAPlayer = rt::make<rt::Sprite>();
  // The owner's real type is checked when binding: a plain Sprite is no Player, so this throws at
  // once instead of failing later in a walk.
  EXPECT_THROW(RunFunction::bind(std::static_pointer_cast<rt::DisplayObject>(notAPlayer), &Player::run),
               std::invalid_argument);
}

TEST_F(RunManagerTest, AnEntryWhoseOwnerIsFreedIsSkippedAndDropped) {
  RunManager rm(stage());
  rm.startRun();
  auto gone = std::make_shared<Member>();
  auto stays = std::make_shared<Member>();
  // The binding does not keep its owner alive, which is why the reset below frees the Member
  // although both the list and goneRun still refer to it.
  auto goneRun = RunFunction::bind(gone, &Member::run);
  rm.addRunFunction(goneRun);
  rm.addRunFunction(RunFunction::bind(stays, &Member::run));
  tick();
  EXPECT_EQ(gone->runs, 1);
  gone.reset();  // freed while listed: the next walk must not reach it
  EXPECT_TRUE(goneRun.expired());
  tick();
  EXPECT_EQ(stays->runs, 2);
  // The walk that skipped the dead entry also took it off the list, with no removal asked for.
  EXPECT_FALSE(rm.hasRunFunction(goneRun));
  // A new object, maybe at the freed address, is not the old entry.
  auto fresh = std::make_shared<Member>();
  EXPECT_FALSE(RunFunction::bind(fresh, &Member::run) == goneRun);
}

TEST_F(RunManagerTest, AThrowingFunctionStillLetsTheQueuedRemovalsDrain) {
  RunManager rm(stage());
  rm.startRun();
  auto b = fn("b");
  rm.addRunFunction(fn("a", [&] {
    rm.removeRunFunction(b);
    // The exception does not leave tick(): its text goes to the log, and the removal queued just
    // before the throw is still carried out.
    throw std::runtime_error("boom");
  }));
  rm.addRunFunction(b);
  tick();
  EXPECT_TRUE(logged("boom"));
  EXPECT_FALSE(rm.hasRunFunction(b));
}

TEST_F(RunManagerTest, GameBaseNeedsInitAndDrivesItsRunList) {
  auto game = rt::make<tools::GameBase>();
  // Starting and pausing need the run list that init creates. The score does not, so setScore and
  // reset work before init.
  EXPECT_THROW(game->startRun(), std::logic_error);
  EXPECT_THROW(game->setIsPause(false), std::logic_error);
  game->setScore(7);
  game->reset();
  EXPECT_EQ(game->score(), 0);
  game->init(stage());
  EXPECT_NE(game->runManager(), nullptr);
  game->runManager()->addRunFunction(fn("x"));
  tick();
  EXPECT_TRUE(calls.empty());  // not attached yet
  game->startRun();
  tick();
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace

namespace {

TEST_F(RunManagerTest, ACancelledRemovalKeepsTheEntryListed) {
  RunManager rm(stage());
  rm.startRun();
  auto a = fn("a");
  rm.addRunFunction(a);
  rm.addRunFunction(fn("remover", [&] {
    rm.removeRunFunction(a);
    EXPECT_TRUE(rm.isRemovalPending(a));
    // The cancel comes in the same walk as the removal, before the drain, so the queue no longer
    // holds a when the walk ends and the second tick repeats the first.
    rm.cancelRemoval(a);
    EXPECT_FALSE(rm.isRemovalPending(a));
  }));
  tick();
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "remover", "a", "remover"}));
}

}  // namespace
