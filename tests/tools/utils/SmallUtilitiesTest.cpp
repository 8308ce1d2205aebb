// Maths helpers, the screen shake, the progress bar, social links and clearChildren.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "runtime/display/Create.h"
#include "runtime/services/Settings.h"
#include "runtime/services/UrlOpener.h"
#include "src/tools/bar/SimpleBar.h"
#include "src/tools/utils/ExtMath.h"
#include "src/tools/utils/PopularSites.h"
#include "src/tools/utils/ScreenShake.h"
#include "src/tools/utils/clearChildren.h"
#include "tests/support/ToolsFixture.h"

namespace {

using testsupport::ToolsFixture;
using tools::ExtMath;
class SmallUtilitiesTest : public ToolsFixture {};

// With both bounds included, 0 to 3 gives four values, so 4000 draws should land near 1000 each.
// The spread of such a count is about 27, so a margin of 150 rarely fails by chance yet still
// catches a lopsided range.
TEST_F(SmallUtilitiesTest, ExtMath) {
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[ExtMath::getRandom(0, 3)];
  ASSERT_EQ(seen.size(), 4u);
  for (auto& [v, n] : seen) EXPECT_NEAR(n, 1000, 150) << v;
  EXPECT_EQ(ExtMath::getRandom(4, 4), 4);
  // The angle comes out slightly above the exact one and callers get that value. The margin of
  // 1e-7 is smaller than the excess of 7.6e-7, so an exact 90 would fail here.
  EXPECT_NEAR(ExtMath::angleOfLine(0, 0, 0, 10), 90.00000076, 1e-7);
  EXPECT_NE(ExtMath::angleOfLine(0, 0, 0, 10), 90.0);
  EXPECT_NEAR(ExtMath::angleOfLine(0, 0, -10, 0), 180.0000015, 1e-6);
  EXPECT_DOUBLE_EQ(ExtMath::countDistance(0, 0, 3, 4), 5);
}

TEST_F(SmallUtilitiesTest, AShakeDecaysOverFiveFramesAndRestsOnTheSixth) {
  auto obj = rt::make<rt::Sprite>();
  obj->x = 100;
  obj->y = 50;
  tools::ScreenShake::shake(obj, 5);
  std::vector<double> offsets;
  for (int i = 0; i < 6; ++i) {
    tick();
    // Only the distance from the resting point is checked, which leaves the direction of each jolt
    // free.
    offsets.push_back(std::hypot(obj->x - 100, obj->y - 50));
    if (i == 2) tools::ScreenShake::shake(obj, 50);  // a second call does not restart it
  }
  // Each frame keeps 0.8 of the radius before it: 5 gives 4, then 3.2, down to 1.6384. The sixth
  // would be 1.31072, but the object is put back at rest instead. Had the second call restarted
  // the shake, the fourth entry would be 40.
  const double expected[] = {4, 3.2, 2.56, 2.048, 1.6384, 0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(offsets[static_cast<std::size_t>(i)], expected[i], 1e-9) << i;
  EXPECT_EQ(obj->x, 100);
  EXPECT_FALSE(tools::ScreenShake::isShaking(obj.get()));
  tools::ScreenShake::shake(obj, 1);
  tick();
  EXPECT_EQ(obj->x, 100);  // radius 1 rests on its first frame
}

TEST_F(SmallUtilitiesTest, AShakeKeepsItsObjectAliveUntilItEnds) {
  std::weak_ptr<rt::Sprite> weak;
  {
    auto obj = rt::make<rt::Sprite>();
    weak = obj;
    // Leaving this block drops the test's only owning pointer, so from here on the shake alone
    // keeps the sprite alive.
    tools::ScreenShake::shake(obj, 5);
  }
  EXPECT_FALSE(weak.expired());
  // Six frames are what a radius of 5 needs to come to rest and let go of the sprite.
  tick(6);
  EXPECT_TRUE(weak.expired());
}

TEST_F(SmallUtilitiesTest, SimpleBarScalesItsFill) {
  auto& lib = rt::Library::instance();
  lib.registerClass<tools::SimpleBar>("SimpleBar", {"bar_mc"});
  lib.loadJson(R"({"symbols": {"Bar": {"class": "SimpleBar", "kind": "sprite", "children": [
    {"name": "bar_mc", "look": [{"rect": [0, 0, 140.7, 10], "fill": "#00FF00"}]}]}}})", "bar.json");
  auto bar = lib.create<tools::SimpleBar>("Bar");
  auto fill = bar->getChildByName("bar_mc");
  bar->setValue(3);  // no maximum yet: ignored
  EXPECT_NEAR(fill->width(), 140.7, 1e-9);
  EXPECT_THROW(bar->setValueMax(0), std::invalid_argument);
  bar->setValueMax(7);
  bar->setValue(3);
  // The width per unit is a whole number: 140.7 / 7 is 20.1, cut to 20, so 3 units give 60 and not
  // 60.3. For the same reason a full bar measures 140, a little less than the drawn 140.7.
  EXPECT_NEAR(fill->width(), 60, 1e-9);
  bar->setValue(0);
  EXPECT_NEAR(fill->width(), 0, 1e-9);
  bar->setValue(14);
  EXPECT_NEAR(fill->width(), 280, 1e-9);  // not clamped
  EXPECT_THROW(bar->setValueMax(-1), std::invalid_argument);
  bar->setValue(7);
  EXPECT_NEAR(fill->width(), 140, 1e-9);  // the maximum stayed 7
}

TEST_F(SmallUtilitiesTest, SocialPagesOpenTheSetAddressPlusThePage) {
  auto recorder = std::make_unique<rt::RecordingUrlOpener>();
  // Taken before the move, because the unique_ptr is empty afterwards. The recorder itself stays
  // at the same address while it is the current opener.
  auto* calls = &recorder->calls;
  rt::UrlOpener::setCurrent(std::move(recorder));
  rt::Settings::instance().set("popular.sina", "https://social.example/");
  tools::PopularSites::gotoFacebook("Emberlorn");
  tools::PopularSites::gotoSina("emberlorn; rm -rf /");
  ASSERT_EQ(calls->size(), 2u);
  EXPECT_EQ((*calls)[0].url, "https://www.facebook.com/Emberlorn");
  EXPECT_EQ((*calls)[0].window, "_blank");
  EXPECT_EQ((*calls)[1].url, "https://social.example/emberlorn; rm -rf /");  // one argument, no shell
}

TEST_F(SmallUtilitiesTest, ClearChildren) {
  auto c = rt::make<rt::Sprite>();
  tools::clearChildren(*c);
  c->addChild(rt::make<rt::Shape>());
  c->addChild(rt::make<rt::Shape>());
  // Two children are needed to expose a loop that skips one when the indexes shift after a
  // removal.
  tools::clearChildren(*c);
  EXPECT_EQ(c->numChildren(), 0);
}

}  // namespace
