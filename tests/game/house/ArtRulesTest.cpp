// The art rules' checker on small scenes: each rule it must catch, and a scene that keeps them all.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/display/Create.h"
#include "runtime/display/Sprite.h"
#include "src/house/ClickArea.h"
#include "tests/game/house/ArtRules.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// The tests change the scene by position in the view's look: 0 is the wall, 1 the chest, 2 the
// name. A primitive added in SetUp has to go after these.
class ArtRules : public testsupport::RuntimeFixture {
 public:
  // A dark view with a light chest (a hotspot over it) and its name written beside it.
  void SetUp() override {
    RuntimeFixture::SetUp();
    view = rt::make<rt::Sprite>();
    view->graphics().drawRect(0, 0, 480, 320, 0x202830);
    view->graphics().drawRect(100, 100, 60, 40, 0xD0B080);
    view->graphics().drawLabel(100, 150, 60, 14, "箱子", 0xFFFFFF, 12);
    stage().addChild(view);
    spot = rt::make<ClickArea>();
    // Alpha 0 gives the hotspot its size without painting anything.
    spot->graphics().drawRect(0, 0, 60, 40, 0, 0);
    spot->x = 100, spot->y = 100;
    spot->guId = "chest";
    view->addChild(spot);
  }
  std::vector<std::string> faults() {
    return arttest::artFaults(stage(), *view, arttest::hotspotTargets(*view), "view");
  }
  rt::Primitive& label() { return const_cast<rt::Primitive&>(view->graphics().items()[2]); }
  // Public, since the cases in EachBrokenRuleIsFound reach these through an ArtRules&, which C++
  // would refuse for protected members.
  std::shared_ptr<rt::Sprite> view;
  std::shared_ptr<ClickArea> spot;
};

TEST_F(ArtRules, AViewThatKeepsTheRulesHasNoFault) { EXPECT_EQ(faults(), std::vector<std::string>{}); }

TEST_F(ArtRules, EachBrokenRuleIsFound) {
  struct Case {
    std::string name;
    std::function<void(ArtRules&)> spoil;
    std::string fault;
  };
  // fault is only a part of the expected message, leaving out figures that depend on rendering.
  // The numbers behind some cases: a scale of 0.7 turns size 12 into 8.4 px; the label moved to y
  // 130 runs to 144 and crosses the chest's lower edge at 140; the wall-like fill has a contrast
  // of about 1.25.
  const std::vector<Case> cases = {
      {"small text", [](ArtRules& t) { t.label().fontSize = 8; }, "\"箱子\" (look) is 8.00 px high"},
      {"text shrunk by its parent", [](ArtRules& t) { t.view->scaleY = 0.7, t.view->scaleX = 0.7; },
       "px high, under 10"},
      {"dim text", [](ArtRules& t) { t.label().textColor = 0x505860; }, "\"箱子\" (look) has a contrast of"},
      {"text off the stage", [](ArtRules& t) { t.label().box.x = 455; }, "leaves the stage"},
      {"text over text", [](ArtRules& t) { t.view->graphics().drawLabel(110, 150, 60, 14, "木箱", 0xFFFFFF, 12); },
       "\"木箱\" (look) lies over text \"箱子\""},
      {"text partly over the object", [](ArtRules& t) { t.label().box.y = 130; }, "lies partly over chest"},
      {"text under a dark veil",
       [](ArtRules& t) {
         auto cover = rt::make<rt::Sprite>();
         // The veil darkens the text and the wall alike: white drops to about 0x33, still ink but
         // only about 1.6:1 against what lies behind it.
         cover->graphics().drawRect(90, 140, 80, 30, 0x000000, 0.8);
         t.view->addChild(cover);
       },
       "\"箱子\" (look) has a contrast of"},
      {"object too small",
       [](ArtRules& t) {
         auto& chest = const_cast<rt::Primitive&>(t.view->graphics().items()[1]);
         chest.box = {120, 110, 20, 6};
       },
       "chest [120,110 20x6] is drawn smaller than 16 x 16"},
      {"object lost in the wall",
       [](ArtRules& t) { const_cast<rt::Primitive&>(t.view->graphics().items()[1]).fill = 0x303840; },
       "chest [100,100 60x40] stands out by a contrast of"},
  };
  for (const auto& c : cases) {
    // Each case needs an unspoilt scene. gtest also runs SetUp and TearDown around the test body,
    // so both have to bear being called again.
    SetUp();
    c.spoil(*this);
    const auto found = faults();
    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                            [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
        << c.name << ": " << ::testing::PrintToString(found);
    TearDown();
  }
}

// The chest's hotspot reaches down over the name written under it; shrunk, it misses the name; as a
// strip over the chest's top, it misses most of the chest.
TEST_F(ArtRules, AHotspotTakesTapsOnItsObjectAndItsName) {
  const auto tapFaults = [this] {
    return arttest::tapAreaFaults(stage(), *view, arttest::hotspotTargets(*view), "view");
  };
  // Two pixels below the chest, within the 8 px that make a text its name; at 150 it would be too
  // far. The scaled hotspot ends at 158, past the label's 156.
  label().box.y = 142;
  spot->scaleY = 58 / 40.0;
  EXPECT_EQ(tapFaults(), std::vector<std::string>{});
  spot->scaleY = 1;
  const auto outside = tapFaults();
  ASSERT_EQ(outside.size(), 1u) << ::testing::PrintToString(outside);
  EXPECT_NE(outside[0].find("text \"箱子\""), std::string::npos);
  EXPECT_NE(outside[0].find("lies beside chest [100,100 60x40] but outside their tap areas"), std::string::npos);
  spot->x = 90, spot->scaleX = 2, spot->scaleY = 0.4;  // a strip over the chest's top and beyond it
  // The strip misses the name as well, so more than one message can come back and the test looks
  // for its own.
  const auto found = tapFaults();
  EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const std::string& f) {
    return f.find("chest [90,100 120x16] takes taps on 40% of what it marks") != std::string::npos;
  })) << ::testing::PrintToString(found);
}

TEST_F(ArtRules, TextWrittenWholeOnItsObjectIsItsInscription) {
  label().box = {100, 113, 60, 14};
  // Dark on the light chest gives about 9:1; the scene's white would reach only about 2:1 there
  // and break the contrast rule.
  label().textColor = 0x201008;
  EXPECT_EQ(faults(), std::vector<std::string>{});
}

}  // namespace
