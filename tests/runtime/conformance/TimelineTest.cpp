// Timeline clips: frame scripts, gotos, labels, ticking off the list, frame-span children.
#include <gtest/gtest.h>

#include "runtime/display/Create.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using testsupport::RuntimeFixture;

class TimelineTest : public RuntimeFixture {
 protected:
  std::vector<std::string> calls;
};

// A clip whose construct() sets frame scripts, like a class bound to a symbol.
class ScriptedClip : public rt::MovieClip {
 public:
  ScriptedClip(rt::ClipKey key, std::vector<std::string>* calls, bool stopOnFirst)
      : MovieClip(key), calls(calls), stopOnFirst(stopOnFirst) {}
  std::vector<std::string>* calls;
  bool stopOnFirst;
  void construct() override {
    setTotalFrames(4);
    addFrameScript(1, [this] {
      calls->push_back("f1@" + std::to_string(currentFrame()));
      if (stopOnFirst) stop();
    });
    addFrameScript(3, [this] { calls->push_back("f3"); });
  }
};

std::shared_ptr<ScriptedClip> makeScripted(std::vector<std::string>& calls, bool stopOnFirst) {
  return rt::make<ScriptedClip>(&calls, stopOnFirst);
}

TEST_F(TimelineTest, FrameOneScriptRunsAtConstructionAndStopHoldsTheClip) {
  auto clip = makeScripted(calls, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"f1@1"}));  // before any tick
  tick(5);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimelineTest, ScriptsRunOnEnteringTheirFrameByTickAndByGoto) {
  auto clip = makeScripted(calls, false);
  tick(2);  // frames 2, 3
  EXPECT_EQ(calls, (std::vector<std::string>{"f1@1", "f3"}));
  tick(2);  // 4, then back to 1
  EXPECT_EQ(calls.back(), "f1@1");
  clip->gotoAndStop(3);
  EXPECT_EQ(calls.back(), "f3");
  auto before = calls.size();
  clip->gotoAndStop(3);  // the frame already shown runs nothing
  EXPECT_EQ(calls.size(), before);
  tick(3);
  EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(TimelineTest, TheLastGotoInsideAScriptWins) {
  auto clip = rt::make<rt::MovieClip>();
  clip->setTotalFrames(5);
  std::vector<int> entered;
  clip->addFrameScript(2, [&] {
    entered.push_back(2);
    clip->gotoAndStop(4);
  });
  clip->addFrameScript(4, [&] {
    entered.push_back(4);
    clip->gotoAndPlay(5);
  });
  clip->addFrameScript(5, [&] { entered.push_back(5); });
  tick();  // enters 2 by tick, then 4 and 5 by gotos from scripts
  EXPECT_EQ(entered, (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(clip->currentFrame(), 5);
  EXPECT_TRUE(clip->isPlaying());
}

TEST_F(TimelineTest, GotoFromAnotherClipsScriptCancelsThePendingScript) {
  auto a = rt::make<rt::MovieClip>();
  auto b = rt::make<rt::MovieClip>();
  a->setTotalFrames(3);
  b->setTotalFrames(3);
  std::vector<std::string> order;
  a->addFrameScript(2, [&] {
    order.push_back("a2");
    b->gotoAndStop(3);
  });
  b->addFrameScript(2, [&] { order.push_back("b2"); });
  b->addFrameScript(3, [&] { order.push_back("b3"); });
  tick();
  // a was created first, so its script runs first; it moves b on, so b's frame-2 script is void.
  EXPECT_EQ(order, (std::vector<std::string>{"a2", "b3"}));
}

TEST_F(TimelineTest, AllClipsAdvanceBeforeAnyEnteredFrameScriptRuns) {
  auto first = rt::make<rt::MovieClip>();
  auto second = rt::make<rt::MovieClip>();
  for (auto* c : {first.get(), second.get()}) c->setTotalFrames(3);
  first->addFrameScript(2, [&] { calls.push_back("first sees second at " + std::to_string(second->currentFrame())); });
  second->addFrameScript(2, [&] { calls.push_back("second sees first at " + std::to_string(first->currentFrame())); });
  tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"first sees second at 2", "second sees first at 2"}));
}

TEST_F(TimelineTest, LabelsAndClamping) {
  auto& lib = rt::Library::instance();
  lib.loadJson(R"({"symbols": {"Door": {"frames": 4, "labels": {"shut": 1, "open": 3}, "stops": [1, 3]}}})",
               "door.json");
  auto door = lib.create<rt::MovieClip>("Door");
  EXPECT_FALSE(door->isPlaying());  // a data stop on frame 1
  door->gotoAndPlay("open");
  EXPECT_EQ(door->currentFrame(), 3);
  EXPECT_FALSE(door->isPlaying());  // frame 3 stops too
  EXPECT_EQ(door->currentLabel(), "open");
  door->gotoAndStop(4);
  EXPECT_EQ(door->currentLabel(), "open");  // the nearest label before
  door->gotoAndStop(99);
  EXPECT_EQ(door->currentFrame(), 4);
  door->gotoAndStop(-3);
  EXPECT_EQ(door->currentFrame(), 1);
  EXPECT_THROW(door->gotoAndStop("missing"), std::invalid_argument);
}

// Only the library and rt::make build clips, so there is no clip the frame loop does not know.
class PlainClip : public rt::MovieClip {
 public:
  using MovieClip::MovieClip;
};
static_assert(!std::is_default_constructible_v<rt::MovieClip>);
static_assert(!std::is_default_constructible_v<PlainClip>);
static_assert(!std::is_default_constructible_v<rt::ClipKey>);

TEST_F(TimelineTest, OffListAndInvisibleClipsAdvance) {
  auto offList = rt::make<rt::MovieClip>();
  auto hidden = rt::make<rt::MovieClip>();
  offList->setTotalFrames(10);
  hidden->setTotalFrames(10);
  hidden->visible = false;
  stage().addChild(hidden);
  tick(3);
  EXPECT_EQ(offList->currentFrame(), 4);
  EXPECT_EQ(hidden->currentFrame(), 4);
}

TEST_F(TimelineTest, FrameSpanChildrenAreRecreatedOnReEntryAndPersistentOnesKept) {
  auto& lib = rt::Library::instance();
  lib.loadJson(R"({"symbols": {
    "Lamp": {"frames": 3, "children": [
      {"name": "base_mc", "look": [{"rect": [0, 0, 10, 10], "fill": "#333333"}], "keys": {"2": {"x": 5}}},
      {"name": "glow_mc", "frames": [2, 2], "look": [{"circle": [5, 5, 4], "fill": "#FFFF00"}]},
      {"name": "top_mc", "look": [{"rect": [0, 0, 2, 2], "fill": "#000000"}]}
    ]}}})", "lamp.json");
  auto lamp = lib.create<rt::MovieClip>("Lamp");
  auto base = lamp->getChildByName("base_mc");
  EXPECT_EQ(lamp->getChildByName("glow_mc"), nullptr);
  base->alpha = 0.5;  // state that must survive
  tick();
  auto glow = lamp->getChildByName("glow_mc");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(lamp->getChildIndex(glow.get()), 1);  // between its neighbours in the data
  EXPECT_EQ(base->x, 5);  // keyframed
  glow->alpha = 0.1;
  tick();
  EXPECT_EQ(lamp->getChildByName("glow_mc"), nullptr);
  tick(2);  // frame 1, then 2 again
  auto again = lamp->getChildByName("glow_mc");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, glow);
  EXPECT_EQ(again->alpha, 1);  // fresh
  EXPECT_EQ(lamp->getChildByName("base_mc"), base);
  EXPECT_EQ(base->alpha, 0.5);
}

// Code takes over from the timeline.
const char* kRoom = R"({"symbols": {
  "Room": {"frames": 3, "children": [
    {"name": "base_mc", "x": 10, "look": [{"rect": [0, 0, 10, 10], "fill": "#333333"}],
     "keys": {"2": {"x": 50, "rotation": 45}}},
    {"name": "key_mc", "look": [{"rect": [0, 0, 4, 4], "fill": "#FFCC00"}]},
    {"name": "glow_mc", "frames": [2, 3], "look": [{"circle": [5, 5, 4], "fill": "#FFFF00"}]}
  ]}}})";

TEST_F(TimelineTest, AChildThatCodeRemovesOrMovesIsNotMadeAgainWhileInItsSpan) {
  rt::Library::instance().loadJson(kRoom, "room.json");
  auto room = rt::Library::instance().create<rt::MovieClip>("Room");
  room->removeChild(room->getChildByName("key_mc").get());  // picked up
  tick();
  auto glow = room->getChildByName("glow_mc");
  ASSERT_NE(glow, nullptr);
  stage().addChild(glow);  // moved away by code
  tick();                  // frame 3: still in the glow's span
  EXPECT_EQ(room->getChildByName("glow_mc"), nullptr);
  tick(2);  // frame 1 leaves the span, frame 2 enters it anew
  auto fresh = room->getChildByName("glow_mc");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, glow);
  EXPECT_EQ(glow->parent(), &stage());
  tick(6);
  EXPECT_EQ(room->getChildByName("key_mc"), nullptr);  // its span is the whole clip
}

TEST_F(TimelineTest, APropertySetByCodeIsNoLongerKeyedAndLoopingRestoresTheRest) {
  rt::Library::instance().loadJson(kRoom, "room.json");
  auto room = rt::Library::instance().create<rt::MovieClip>("Room");
  auto base = room->getChildByName("base_mc");
  base->rotation = 10;  // code's, before the key that sets it
  tick();
  EXPECT_EQ(base->x, 50);
  EXPECT_EQ(base->rotation, 10);
  base->visible = false;  // scenes hide persistent children by code
  tick(2);                // frame 3, then back to frame 1
  EXPECT_EQ(room->currentFrame(), 1);
  EXPECT_EQ(base->x, 10);  // frame 1's placement again
  EXPECT_EQ(base->rotation, 10);
  EXPECT_FALSE(base->visible);
  base->x = 77;  // code wins over the keys from now on
  tick();
  EXPECT_EQ(base->x, 77);
  room->gotoAndStop(1);
  EXPECT_EQ(base->x, 77);  // and over the return to frame 1
}

TEST_F(TimelineTest, AReleasedClipNeverTicksAgain) {
  std::weak_ptr<rt::MovieClip> weak;
  int calls = 0;
  {
    auto clip = rt::make<rt::MovieClip>();
    clip->setTotalFrames(2);
    clip->addFrameScript(2, [&calls] { ++calls; });
    weak = clip;
    tick();
    EXPECT_EQ(calls, 1);
  }
  EXPECT_TRUE(weak.expired());
  tick(4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(runtime().liveClipCount(), 0u);
}

}  // namespace
