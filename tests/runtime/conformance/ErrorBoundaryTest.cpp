// Each call of a handler is its own error boundary: the error reaches the uncaught-error event
// and everything else goes on as if the handler had returned.
#include <gtest/gtest.h>

#include "runtime/core/Timer.h"
#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// Collects the text of each uncaught error in errors, while note() collects handler runs in calls.
// Comparing the two shows both that a handler failed and that the work after it still took place.
class ErrorBoundaryTest : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    subs += runtime().application().on<rt::ErrorEvent>(rt::ErrorEvent::UNCAUGHT_ERROR,
                                                       [this](rt::ErrorEvent& e) { errors.push_back(e.text); });
  }
  // The filled rectangle gives the pointer something to hit: a box covers x to x + 50 and 0 to 50
  // vertically.
  std::shared_ptr<rt::Sprite> box(double x, const std::string& name) {
    auto s = rt::make<rt::Sprite>();
    s->name = name;
    s->x = x;
    s->graphics().drawRect(0, 0, 50, 50, 0x808080);
    stage().addChild(s);
    return s;
  }
  // The name is recorded before the throw, so a failing handler still appears in calls. what and
  // throws are captured by value because the listener outlives this call.
  void note(rt::EventDispatcher& d, const std::string& type, const std::string& what, bool throws = false) {
    subs += d.addEventListener(type, [this, what, throws](rt::Event&) {
      calls.push_back(what);
      if (throws) throw std::runtime_error(what + " failed");
    });
  }

  rt::Subscriptions subs;
  std::vector<std::string> calls;
  std::vector<std::string> errors;
};

TEST_F(ErrorBoundaryTest, AThrowingListenerLetsTheNextListenerAndTheBubbleRun) {
  auto outer = box(0, "outer");
  auto inner = rt::make<rt::Sprite>();
  outer->addChild(inner);
  note(*inner, "poke", "first", true);
  note(*inner, "poke", "second");
  note(*outer, "poke", "outer");
  // The true makes the event bubble, which is how it reaches outer after both listeners on inner.
  inner->dispatchEvent(rt::Event("poke", true));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "outer"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"first failed"}));
}

TEST_F(ErrorBoundaryTest, AThrowingMouseOutStillLetsTheNextObjectGetItsMouseOver) {
  auto a = box(0, "a");
  auto b = box(100, "b");
  note(*a, rt::MouseEvent::MOUSE_OUT, "a:out", true);
  note(*b, rt::MouseEvent::MOUSE_OVER, "b:over");
  stage().pointerMove(10, 10);
  // This one move leaves a, which covers 0 to 50, and enters b, which covers 100 to 150. Both
  // events come from the same call, so an escaping error would lose the second.
  stage().pointerMove(110, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:out", "b:over"}));
}

TEST_F(ErrorBoundaryTest, AThrowingMouseUpStillLetsTheClickHappen) {
  auto a = box(0, "a");
  note(*a, rt::MouseEvent::MOUSE_UP, "a:up", true);
  note(*a, rt::MouseEvent::CLICK, "a:click");
  stage().pointerDown(10, 10);
  // The click is raised by the same pointerUp, after the mouse-up handler has thrown.
  stage().pointerUp(10, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:up", "a:click"}));
}

TEST_F(ErrorBoundaryTest, ARepeatingTimerWhoseHandlerThrowsStillStopsWhenDone) {
  auto timer = rt::Timer::create(1000.0 / 24, 3);
  note(*timer, rt::TimerEvent::TIMER, "timer", true);
  note(*timer, rt::TimerEvent::TIMER_COMPLETE, "complete");
  timer->start();
  // Six ticks are more than the three repeats need, so a timer that failed to stop would show up
  // as further "timer" entries.
  tick(6);
  EXPECT_EQ(calls, (std::vector<std::string>{"timer", "timer", "timer", "complete"}));
  EXPECT_FALSE(timer->running());
  EXPECT_EQ(timer->currentCount(), 3);
}

// A child whose frame-1 script throws: the parent's frame is entered whole, and the child is
// made once, not again on every tick.
class Faulty : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
  // Counts constructions over the whole process, so a test has to reset it before use.
  static inline int made = 0;
  void construct() override {
    ++made;
    addFrameScript(1, [] { throw std::runtime_error("frame 1 failed"); });
  }
};

// The failing child is listed before after_mc, so an error that escaped its creation would keep
// the later sibling from being made. The ticks afterwards would expose a room that enters its
// frame again: made would rise above 1 or faulty_mc would be another object.
TEST_F(ErrorBoundaryTest, AChildsThrowingFrameScriptLeavesItsParentsFrameWhole) {
  auto& lib = rt::Library::instance();
  lib.registerClass<Faulty>("Faulty");
  lib.loadJson(R"({"symbols": {
    "Faulty": {"class": "Faulty"},
    "Room": {"frames": 3, "stops": [1], "children": [
      {"name": "faulty_mc", "symbol": "Faulty"},
      {"name": "after_mc", "look": [{"rect": [0, 0, 5, 5], "fill": "#000000"}]}
    ]}}})", "room.json");
  Faulty::made = 0;
  auto room = lib.create<rt::MovieClip>("Room");
  EXPECT_NE(room->getChildByName("after_mc"), nullptr);  // the later child is made
  EXPECT_FALSE(room->isPlaying());                       // the data's stop is applied
  auto faulty = room->getChildByName("faulty_mc");
  ASSERT_NE(faulty, nullptr);
  tick(3);
  EXPECT_EQ(room->getChildByName("faulty_mc"), faulty);
  EXPECT_EQ(Faulty::made, 1);
  EXPECT_EQ(errors, (std::vector<std::string>{"frame 1 failed"}));
}

TEST_F(ErrorBoundaryTest, AThrowingErrorHandlerIsReportedOnceAndNotLoopedBack) {
  // This second handler fails while "poke failed" is being reported. Its own error goes to the log
  // instead of a new UNCAUGHT_ERROR event, which would call the same handler again without end.
  // The fixture's listener therefore sees one error.
  subs += runtime().application().addEventListener(rt::ErrorEvent::UNCAUGHT_ERROR, [](rt::Event&) {
    throw std::runtime_error("the handler broke too");
  });
  note(stage(), "poke", "poke", true);
  stage().dispatchEvent(rt::Event("poke"));
  EXPECT_EQ(errors, (std::vector<std::string>{"poke failed"}));
  EXPECT_TRUE(logged("uncaught error in the error handler: the handler broke too"));
}

}  // namespace
