// Pointer input: hit tests, click rules, over/out, enabled flags, hidden and masked areas.
#include <gtest/gtest.h>

#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using testsupport::RuntimeFixture;

// Shared tools for the pointer tests: named boxes with a filled area, and a log of the events that
// reach them as targets.
class PointerTest : public RuntimeFixture {
 protected:
  // The rectangle is drawn at the box's own origin, and x and y place it in the parent, or on the
  // stage when no parent is given. A box added later lies above its earlier siblings.
  std::shared_ptr<rt::Sprite> box(double x, double y, double w, double h, const std::string& name,
                                  rt::DisplayObjectContainer* parent = nullptr) {
    auto s = rt::make<rt::Sprite>();
    s->name = name;
    s->x = x;
    s->y = y;
    s->graphics().drawRect(0, 0, w, h, 0x808080);
    (parent ? *parent : static_cast<rt::DisplayObjectContainer&>(stage())).addChild(s);
    return s;
  }
  void record(rt::DisplayObject& obj, const std::string& type) {
    subs += obj.addEventListener(type, [this, type, &obj](rt::Event& e) {
      // Events bubbling up from a child are left out, so a panel is logged only when it is the
      // target itself. The listener keeps a reference to the object, which must outlive the input
      // sent to it.
      if (e.eventPhase() == rt::EventPhase::AtTarget) events.push_back(obj.name + ":" + type);
    });
  }
  // Where no object takes the point the target is the stage, whose name is empty unless a test
  // sets one, so "" in these tests means the stage.
  std::string targetName(double x, double y) { return stage().hitTarget(x, y)->name; }

  rt::Subscriptions subs;
  std::vector<std::string> events;
};

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameTarget) {
  auto a = box(0, 0, 50, 50, "a");
  auto b = box(100, 0, 50, 50, "b");
  for (auto* o : {a.get(), b.get()}) {
    record(*o, rt::MouseEvent::CLICK);
    record(*o, rt::MouseEvent::MOUSE_UP);
  }
  // Pressed on a and released on b: a hears the release first as the press target, then b as the
  // object under the pointer.
  stage().pointerDown(10, 10);
  stage().pointerUp(110, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"a:mouseUp", "b:mouseUp"})) << "no click, the press ends on a";
  events.clear();
  stage().pointerDown(10, 10);
  stage().pointerUp(20, 20);
  EXPECT_EQ(events, (std::vector<std::string>{"a:mouseUp", "a:click"}));
}

// Wherever the press ends, the object that took it, each of its ancestors and the stage hear the
// release once, at a point on the stage.
TEST_F(PointerTest, APressEndsWithOneReleaseToItsTargetWhereverThePointerIs) {
  struct Case {
    const char* what;
    double x, y;
    std::vector<std::string> heard;  // the nodes that heard MOUSE_UP, in order
    double stageX, stageY;
  };
  // The press is always at (10, 10) on a. Where the paths of the press target and the released-on
  // object meet, the shared ancestors are heard once, after both branches. The last case releases
  // at (900, -40), and the event's point is clamped to (480, 0).
  const Case cases[] = {
      {"over the press target", 10, 10, {"a", "panel", "stage"}, 10, 10},
      {"over a sibling", 60, 10, {"a", "b", "panel", "stage"}, 60, 10},
      {"over the parent's own area", 30, 80, {"a", "panel", "stage"}, 30, 80},
      {"over another panel", 250, 10, {"a", "panel", "other", "stage"}, 250, 10},
      {"outside the stage", 900, -40, {"a", "panel", "stage"}, 480, 0},
  };
  auto panel = box(0, 0, 200, 100, "panel");
  auto a = box(0, 0, 50, 50, "a", panel.get());
  auto b = box(55, 0, 50, 50, "b", panel.get());
  auto other = box(240, 0, 50, 50, "other");
  stage().name = "stage";
  std::vector<std::string> heard;
  std::vector<rt::Point> at;
  // Unlike record(), these listeners do not filter by phase, so the bubbling through panel and
  // stage is logged too.
  for (rt::DisplayObject* o :
       std::initializer_list<rt::DisplayObject*>{panel.get(), a.get(), b.get(), other.get(), &stage()})
    subs += o->on<rt::MouseEvent>(rt::MouseEvent::MOUSE_UP, [&heard, &at, o](rt::MouseEvent& e) {
      heard.push_back(o->name);
      at.push_back({e.stageX, e.stageY});
    });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    heard.clear();
    at.clear();
    stage().pointerDown(10, 10);
    stage().pointerUp(c.x, c.y);
    EXPECT_EQ(heard, c.heard);
    for (auto p : at) EXPECT_EQ(std::pair(p.x, p.y), std::pair(c.stageX, c.stageY));
    // The clamping applies to the event only: after the last case mouseX is still 900.
    EXPECT_EQ(stage().mouseX, c.x) << "the stage keeps the pointer's own position";
  }
}

TEST_F(PointerTest, APressTargetTakenOffTheStageStillHearsItsRelease) {
  auto panel = box(0, 0, 100, 100, "panel");
  auto a = box(0, 0, 50, 50, "a", panel.get());
  int ups = 0;
  subs += a->addEventListener(rt::MouseEvent::MOUSE_UP, [&](rt::Event&) { ++ups; });
  stage().pointerDown(10, 10);
  // The local pointers keep panel and a alive off the stage. The release point now has nothing but
  // the stage under it, so a can hear it only as the remembered press target.
  stage().removeChild(panel);
  stage().pointerUp(10, 10);
  EXPECT_EQ(ups, 1);
}

TEST_F(PointerTest, OverAndOutAlsoWhileThePointerIsHeld) {
  auto a = box(0, 0, 50, 50, "a");
  auto b = box(100, 0, 50, 50, "b");
  for (auto* o : {a.get(), b.get()}) {
    record(*o, rt::MouseEvent::MOUSE_OVER);
    record(*o, rt::MouseEvent::MOUSE_OUT);
  }
  // The press itself brings the first mouseOver, with no move before it. The next move leaves a
  // before it enters b, and the second move stays inside b and adds nothing.
  stage().pointerDown(10, 10);
  stage().pointerMove(110, 10);
  stage().pointerMove(120, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"a:mouseOver", "a:mouseOut", "b:mouseOver"}));
}

TEST_F(PointerTest, TheTopmostOfOverlappingObjectsTakesTheTap) {
  auto lowPanel = box(0, 0, 100, 100, "lowPanel");
  auto highPanel = box(50, 0, 100, 100, "highPanel");
  auto bottom = box(0, 0, 40, 40, "bottom", lowPanel.get());
  auto top = box(20, 20, 40, 40, "top", lowPanel.get());
  for (auto* o : {bottom.get(), top.get(), lowPanel.get(), highPanel.get()}) record(*o, rt::MouseEvent::CLICK);
  // The point (30, 30) lies in bottom (0 to 40) and in top (20 to 60), but left of highPanel,
  // which starts at x = 50.
  stage().pointerDown(30, 30);  // both children of one container
  stage().pointerUp(30, 30);
  stage().pointerDown(70, 50);  // two containers on the stage
  stage().pointerUp(70, 50);
  stage().pointerDown(10, 10);  // only the bottom child
  stage().pointerUp(10, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"top:click", "highPanel:click", "bottom:click"}));
}

TEST_F(PointerTest, AnObjectScaledToZeroHitsNothing) {
  auto under = box(0, 0, 100, 100, "under");
  auto bar = box(0, 0, 100, 100, "bar");
  auto kid = box(10, 10, 20, 20, "kid", bar.get());
  // A zero scale on either axis leaves a matrix with no inverse, so a stage point cannot be mapped
  // back into the bar. The point (0, 0) is the bar's origin, where its collapsed area still lies,
  // and (15, 15) would be inside kid at full size.
  for (auto [sx, sy] : {std::pair{0.0, 1.0}, {1.0, 0.0}, {0.0, 0.0}}) {
    bar->scaleX = sx;
    bar->scaleY = sy;
    EXPECT_EQ(targetName(0, 0), "under");
    EXPECT_EQ(targetName(15, 15), "under");
    EXPECT_FALSE(bar->hitTestPoint(0, 0, true));
    EXPECT_FALSE(kid->hitTestPoint(15, 15, true));
  }
}

TEST_F(PointerTest, MouseEnabledAndMouseChildrenAreSeparate) {
  auto panel = box(0, 0, 200, 200, "panel");
  auto child = box(10, 10, 50, 50, "child", panel.get());
  auto shape = rt::make<rt::Shape>();
  shape->graphics().drawRect(100, 100, 20, 20, 0);
  panel->addChild(shape);
  EXPECT_EQ(targetName(20, 20), "child");
  EXPECT_EQ(targetName(110, 110), "panel");  // a plain shape's parent takes the tap
  // With mouseChildren off, a tap on the child still counts, but the panel becomes its target.
  panel->mouseChildren = false;
  EXPECT_EQ(targetName(20, 20), "panel");
  panel->mouseChildren = true;
  panel->mouseEnabled = false;
  EXPECT_EQ(targetName(20, 20), "child");  // children still targets
  EXPECT_EQ(targetName(150, 150), "");     // its own area lets the tap through to the stage
  panel->mouseChildren = false;
  EXPECT_EQ(targetName(20, 20), "");  // nothing of it is a target now
  EXPECT_EQ(stage().hitTarget(20, 20), &stage());
}

TEST_F(PointerTest, HiddenAndMaskedOutAreasNeverHitAndZeroAlphaFillsDo) {
  auto under = box(0, 0, 100, 100, "under");
  auto top = box(0, 0, 100, 100, "top");
  top->visible = false;
  EXPECT_EQ(targetName(50, 50), "under");
  top->visible = true;
  // The opaque fill from box() has to go first, or it would take the hit and the zero-alpha fill
  // would prove nothing.
  top->graphics().clear();
  top->graphics().drawRect(0, 0, 100, 100, 0, 0.0);  // invisible but hits
  EXPECT_EQ(targetName(50, 50), "top");
  auto mask = rt::make<rt::Shape>();
  mask->graphics().drawRect(0, 0, 30, 30, 0);
  // The mask is now the topmost child at (10, 10), but while it serves as a mask it takes no tap
  // itself, so top is still the target there.
  stage().addChild(mask);
  top->setMask(mask);
  EXPECT_EQ(targetName(10, 10), "top");
  EXPECT_EQ(targetName(50, 50), "under");  // masked out
  EXPECT_FALSE(top->hitTestPoint(50, 50, true));
  EXPECT_TRUE(top->hitTestPoint(50, 50, false));  // the bounding box ignores the mask
}

TEST_F(PointerTest, OneMaskMasksSeveralObjects) {
  auto mask = rt::make<rt::Shape>();
  // The circle reaches 20 from (50, 50), and (5, 5) is about 64 away, so both boxes are masked out
  // there and the stage is hit.
  mask->graphics().drawCircle(50, 50, 20, 0);
  stage().addChild(mask);
  auto a = box(0, 0, 100, 100, "a");
  auto b = box(0, 0, 100, 100, "b");
  a->setMask(mask);
  b->setMask(mask);
  EXPECT_TRUE(mask->isUsedAsMask());
  EXPECT_EQ(targetName(50, 50), "b");
  EXPECT_EQ(targetName(5, 5), "");
  EXPECT_TRUE(a->hitTestPoint(50, 50, true));
  EXPECT_FALSE(a->hitTestPoint(5, 5, true));
  // Taking the mask off b must not end its use by a, so the mask's state has to depend on all the
  // objects that use it.
  b->setMask(nullptr);
  EXPECT_EQ(targetName(5, 5), "b");
  EXPECT_TRUE(mask->isUsedAsMask());  // still a's mask
}

TEST_F(PointerTest, BoundsOfOffListInvisibleAndTransformedClips) {
  auto clip = rt::make<rt::MovieClip>();
  clip->graphics().drawRect(0, 0, 20, 10, 0);
  auto kid = rt::make<rt::Shape>();
  kid->graphics().drawRect(0, 0, 5, 5, 0);
  kid->x = 30;
  kid->visible = false;
  clip->addChild(kid);
  clip->x = 100;
  clip->y = 50;
  clip->scaleX = 2;
  auto b = clip->getBounds(nullptr);  // off the list: its own root space
  EXPECT_DOUBLE_EQ(b.x, 100);
  EXPECT_DOUBLE_EQ(b.width, 70);  // (30 + 5) * 2, the invisible child included
  EXPECT_DOUBLE_EQ(b.height, 10);
  clip->visible = false;
  stage().addChild(clip);
  EXPECT_TRUE(clip->hitTestPoint(110, 55, false));
  EXPECT_FALSE(clip->hitTestPoint(110, 55, true));  // invisible: no shape hit
  // Rotation turns the 70 by 10 box about the clip's origin at (100, 50). It now spans x from 90
  // to 100 and y from 50 to 120, so width and height change places.
  clip->rotation = 90;
  b = clip->getBounds(&stage());
  EXPECT_NEAR(b.x, 90, 1e-9);
  EXPECT_NEAR(b.height, 70, 1e-9);
  EXPECT_NEAR(clip->width(), 10, 1e-9);
  clip->rotation = 0;
  // The width is 70 at scale 2, so asking for 35 brings scaleX to 1. The hidden child counts here
  // too: the clip's own drawing is only 20 wide.
  clip->setWidth(35);
  EXPECT_NEAR(clip->width(), 35, 1e-9);
  EXPECT_NEAR(clip->scaleX, 1, 1e-9);
}

}  // namespace
