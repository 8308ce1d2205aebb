// The frame loop's lists keep the order of registration through many additions and removals:
// enter-frame delivery, clip advance (and so frame scripts), timer firing, and the listeners
// of one dispatcher.
#include <gtest/gtest.h>

#include "runtime/core/Timer.h"
#include "runtime/display/Create.h"
#include "tests/support/RuntimeFixture.h"

namespace {

class RegistrationOrderTest : public testsupport::RuntimeFixture {
 protected:
  std::vector<std::string> calls;
  rt::Subscriptions subs;

  // 1,000 registrations of objects that then go away (with their subscriptions).
  template <class Register>
  void churn(Register reg) {
    for (int i = 0; i < 1000; ++i) reg();
    tick();  // the list is pruned
  }
};

TEST_F(RegistrationOrderTest, EnterFrameDeliveryKeepsItsOrder) {
  std::vector<std::shared_ptr<rt::Sprite>> kept;
  auto watch = [&](const std::string& name) {
    kept.push_back(rt::make<rt::Sprite>());
    subs += kept.back()->addEventListener(rt::Event::ENTER_FRAME, [this, name](rt::Event&) { calls.push_back(name); });
  };
  auto passing = [] {
    auto s = rt::make<rt::Sprite>();
    s->addEventListener(rt::Event::ENTER_FRAME, [](rt::Event&) {}).release();
  };
  watch("a");
  churn(passing);
  watch("b");
  churn(passing);
  watch("c");
  calls.clear();
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RegistrationOrderTest, ClipsAdvanceAndRunTheirScriptsInTheOrderTheyWereMade) {
  std::vector<std::shared_ptr<rt::MovieClip>> kept;
  auto clip = [&](const std::string& name) {
    kept.push_back(rt::make<rt::MovieClip>());
    kept.back()->setTotalFrames(2);
    kept.back()->addFrameScript(2, [this, name] { calls.push_back(name); });
  };
  clip("a");
  churn([] { rt::make<rt::MovieClip>(); });
  clip("b");
  churn([] { rt::make<rt::MovieClip>(); });
  clip("c");
  calls.clear();
  for (auto& c : kept) c->gotoAndStop(1);
  for (auto& c : kept) c->play();
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RegistrationOrderTest, TimersDueOnOneTickFireInTheOrderTheyStarted) {
  std::vector<std::shared_ptr<rt::Timer>> kept;
  auto timer = [&](const std::string& name) {
    kept.push_back(rt::Timer::create(1000, 1));
    subs += kept.back()->addEventListener(rt::TimerEvent::TIMER, [this, name](rt::Event&) { calls.push_back(name); });
    kept.back()->start();
  };
  auto passing = [] { rt::Timer::create(1000)->start(); };
  timer("c");  // the names say nothing of the order: start order does
  churn(passing);
  timer("a");
  churn(passing);
  timer("b");
  kept[0]->stop();
  kept[0]->start();  // a restart keeps its place
  for (auto& t : kept) {
    t->stop();
    t->start();  // all due on the same tick
  }
  tick(24);
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(RegistrationOrderTest, ListenersOfOneDispatcherKeepTheirOrderThroughManyRemovals) {
  rt::EventDispatcher d;
  auto listen = [&](const std::string& name) {
    subs += d.addEventListener("go", [this, name](rt::Event&) { calls.push_back(name); });
  };
  auto passing = [&] { auto dropped = d.addEventListener("go", [](rt::Event&) {}); };
  listen("a");
  churn(passing);
  listen("b");
  churn(passing);
  listen("c");
  d.dispatchEvent(rt::Event("go"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(d.hasEventListener("go"));
  subs.clear();
  EXPECT_FALSE(d.hasEventListener("go"));
}

TEST_F(RegistrationOrderTest, RemoveChildrenTellsEachChildInOrderAndLetsAHandlerKeepOne) {
  auto parent = rt::make<rt::Sprite>();
  stage().addChild(parent);
  auto other = rt::make<rt::Sprite>();
  std::vector<std::shared_ptr<rt::Sprite>> kids;
  for (const char* name : {"k0", "k1", "k2"}) {
    kids.push_back(rt::make<rt::Sprite>());
    kids.back()->name = name;
    parent->addChild(kids.back());
    subs += kids.back()->addEventListener(rt::Event::REMOVED_FROM_STAGE, [this, name](rt::Event&) { calls.push_back(name); });
  }
  bool rescued = false;
  subs += kids[1]->addEventListener(rt::Event::REMOVED, [&](rt::Event& e) {
    if (e.target() != kids[1].get() || rescued) return;
    rescued = true;  // moving it removes it once more, from inside this removal
    other->addChild(kids[1]);  // to a container off the stage
  });
  parent->removeChildren();
  EXPECT_EQ(calls, (std::vector<std::string>{"k0", "k1", "k2"}));  // k1 once, by its move
  EXPECT_EQ(parent->numChildren(), 0);
  EXPECT_EQ(kids[0]->parent(), nullptr);
  EXPECT_EQ(kids[1]->parent(), other.get());
}

}  // namespace
