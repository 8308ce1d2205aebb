// Dispatch: phases, listener snapshots, subscriptions, and errors in handlers.
#include <gtest/gtest.h>

#include <map>

#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using testsupport::RuntimeFixture;
class EventsTest : public RuntimeFixture {};

// Each entry is the listener's name and the event phase: 1 for capture on the way down, 2 at the
// target, 3 while bubbling up.
TEST_F(EventsTest, CaptureTargetAndBubbleRunInOrder) {
  auto outer = rt::make<rt::Sprite>();
  auto inner = rt::make<rt::Sprite>();
  outer->addChild(inner);
  stage().addChild(outer);
  std::vector<std::string> order;
  auto note = [&](std::string what) {
    // what is copied because the returned listener outlives the parameter; order is shared by
    // reference so that all listeners write to one list.
    return [&order, what](rt::Event& e) {
      order.push_back(what + ":" + std::to_string(static_cast<int>(e.eventPhase())));
    };
  };
  rt::Subscriptions subs;
  subs += outer->addEventListener("poke", note("outer-capture"), {.useCapture = true});
  subs += outer->addEventListener("poke", note("outer"));
  subs += inner->addEventListener("poke", note("inner"));
  subs += stage().addEventListener("poke", note("stage"));
  inner->dispatchEvent(rt::Event("poke", true));
  EXPECT_EQ(order, (std::vector<std::string>{"outer-capture:1", "inner:2", "outer:3", "stage:3"}));

  order.clear();
  // Stopping lets the listeners of the current node finish, but no further node is reached.
  subs += outer->addEventListener("poke", [](rt::Event& e) { e.stopPropagation(); }, {.priority = 5});
  // The stopping listener has priority 5, so it runs before "outer" although it was added later.
  // "outer:3" still appears, being on the same node, while the stage is no longer reached.
  inner->dispatchEvent(rt::Event("poke", true));
  EXPECT_EQ(order, (std::vector<std::string>{"outer-capture:1", "inner:2", "outer:3"}));

  order.clear();
  inner->dispatchEvent(rt::Event("poke", false));  // no bubbling
  // The capture phase does not depend on the bubbling flag; only the way back up is left out.
  EXPECT_EQ(order, (std::vector<std::string>{"outer-capture:1", "inner:2"}));
}

TEST_F(EventsTest, ListenersAddedDuringDispatchWaitAndRemovedOnesAreNotCalled) {
  rt::EventDispatcher d;
  std::vector<std::string> calls;
  // Declared ahead of first because its handler refers to both. second is filled in before the
  // dispatch, late during it.
  rt::Subscription second, late;
  auto first = d.addEventListener("go", [&](rt::Event&) {
    calls.push_back("first");
    second.reset();  // removed before its turn: not called
    late = d.addEventListener("go", [&](rt::Event&) { calls.push_back("late"); });
  });
  second = d.addEventListener("go", [&](rt::Event&) { calls.push_back("second"); });
  d.dispatchEvent(rt::Event("go"));
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));  // snapshot: late waits
  calls.clear();
  // Without this, first would run again in the next dispatch and register yet another listener.
  first.reset();
  d.dispatchEvent(rt::Event("go"));
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventsTest, ADeadOwnersSubscriptionIsGoneAndAReleasedObjectIsNeverCalled) {
  rt::EventDispatcher d;
  int calls = 0;
  {
    // The subscription owns the listener: leaving this block removes it, so the second dispatch
    // finds nobody and calls stays at 1.
    rt::Subscription s = d.addEventListener("go", [&](rt::Event&) { ++calls; });
    d.dispatchEvent(rt::Event("go"));
  }
  d.dispatchEvent(rt::Event("go"));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(d.hasEventListener("go"));

  // An object listening to its own frame tick stops when it is released.
  int frames = 0;
  std::weak_ptr<rt::Sprite> weak;
  {
    auto s = rt::make<rt::Sprite>();
    // release() gives up the handle without removing the listener, which then lasts as long as the
    // sprite. The sprite is not on the stage, yet it receives the frame tick.
    s->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) { ++frames; }).release();
    weak = s;
    tick();
  }
  // Neither the frame loop nor the listener may keep the sprite alive. Once it is gone, three more
  // ticks leave frames at 1.
  EXPECT_TRUE(weak.expired());
  tick(3);
  EXPECT_EQ(frames, 1);

  // A subscription outliving its dispatcher is harmless.
  rt::Subscription orphan;
  {
    rt::EventDispatcher gone;
    orphan = gone.addEventListener("go", [](rt::Event&) {});
  }
  // The dispatcher died first, so the subscription reports itself inactive and the reset has
  // nothing to reach.
  EXPECT_FALSE(orphan.active());
  orphan.reset();
}

TEST_F(EventsTest, StageEventsReachEachDescendantOnceEvenWhenAHandlerAddsChildren) {
  auto parent = rt::make<rt::Sprite>();
  auto kept = rt::make<rt::Sprite>();
  auto taken = rt::make<rt::Sprite>();
  auto late = rt::make<rt::Sprite>();
  parent->addChild(kept);
  parent->addChild(taken);
  std::map<std::string, int> added, removed;
  rt::Subscriptions subs;
  auto count = [&](rt::Sprite& s, const std::string& name) {
    subs += s.addEventListener(rt::Event::ADDED_TO_STAGE, [&added, name](rt::Event&) { ++added[name]; });
    subs += s.addEventListener(rt::Event::REMOVED_FROM_STAGE, [&removed, name](rt::Event&) { ++removed[name]; });
  };
  count(*kept, "kept");
  count(*taken, "taken");
  count(*late, "late");
  // Changes the child list in the middle of the stage notification: one child joins and one leaves
  // before its turn. late could be told twice, once for being added to a parent on the stage and
  // once by the walk over the children, so its count must be exactly 1.
  subs += parent->addEventListener(rt::Event::ADDED_TO_STAGE, [&](rt::Event&) {
    parent->addChild(late);
    parent->removeChild(taken);
  });
  stage().addChild(parent);
  // taken left before its turn: no ADDED_TO_STAGE, and its own removal (from a parent on the
  // stage) told it so.
  EXPECT_EQ(added, (std::map<std::string, int>{{"kept", 1}, {"late", 1}}));
  EXPECT_EQ(removed, (std::map<std::string, int>{{"taken", 1}}));
  stage().removeChild(parent);
  // taken is no longer a child here, so its count stays at 1 while kept and late each receive
  // their single removal.
  EXPECT_EQ(removed, (std::map<std::string, int>{{"kept", 1}, {"late", 1}, {"taken", 1}}));
}

TEST_F(EventsTest, AnExceptionInAHandlerReachesTheUncaughtErrorEventAndTheLoopGoesOn) {
  std::vector<std::string> errors;
  auto onError = runtime().application().on<rt::ErrorEvent>(
      rt::ErrorEvent::UNCAUGHT_ERROR, [&](rt::ErrorEvent& e) { errors.push_back(e.text); });
  int frames = 0;
  auto s = rt::make<rt::Sprite>();
  // Throws on each frame. Two ticks giving two errors show that a failing listener stays
  // subscribed.
  auto bad = s->addEventListener(rt::Event::ENTER_FRAME, [&](rt::Event&) {
    ++frames;
    throw std::runtime_error("broken handler");
  });
  // A second object in the same loop, to show that the tick is carried through after the error:
  // from frame 1, two ticks bring it to frame 3.
  auto clip = rt::make<rt::MovieClip>();
  clip->setTotalFrames(3);
  tick();
  tick();
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"broken handler", "broken handler"}));
  EXPECT_EQ(clip->currentFrame(), 3);  // the clip step still ran
  // The error is logged as well, even though a listener received it.
  EXPECT_TRUE(logged("uncaught error: broken handler"));
}

}  // namespace
