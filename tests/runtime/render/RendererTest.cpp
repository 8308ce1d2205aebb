// Pixel checks of small display trees: looks, transforms, alpha, masks, hidden objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/SimpleButton.h"
#include "tests/runtime/render/RenderFixture.h"

namespace {

using namespace rendertest;

// One parametrised test runs a table of cases: each builds a small tree on the stage, has it drawn
// once, and lists points with the colour expected there. The build functions use the helpers of
// RenderFixture, and the comparison allows for rounding through near(). To add a check, add an
// entry to cases(); its name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores. The scale test at the end stands alone because the table draws
// at scale 1.
struct Probe {
  int x, y;
  std::uint32_t argb;  // unpremultiplied
};

struct Case {
  std::string name;
  // The table exists before any fixture does, so the running test passes itself in. The functions
  // must keep no state of their own.
  std::function<void(RenderFixture&)> build;
  std::vector<Probe> probes;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }


// RenderFixture already brings the GoogleTest base class, so only the parameter interface is
// added. TestWithParam would bring that base in a second time.
class RendererTest : public RenderFixture, public ::testing::WithParamInterface<Case> {};

std::shared_ptr<rt::Sprite> spriteOn(rt::DisplayObjectContainer& parent, double x = 0, double y = 0) {
  auto s = rt::make<rt::Sprite>();
  s->x = x;
  s->y = y;
  parent.addChild(s);
  return s;
}

// Red squares in the stage's top corners, under what a case draws next.
void redCorners(RenderFixture& f) {
  f.rect(0, 0, 20, 20, 0xFF0000);
  // The stage is 480 wide, so this square reaches its right edge.
  f.rect(460, 0, 20, 20, 0xFF0000);
}

const std::vector<Case>& cases() {
  // The table is a static inside a function, so it is built on the first call. The instantiation
  // below needs it while tests are being registered, and this way it does not depend on the order
  // in which globals are set up.
  static const std::vector<Case> all = {
      {"RectDrawsWhereItIs",
       [](RenderFixture& f) { f.rect(10, 10, 20, 20, 0xFF0000); },
       {{15, 15, kRed}, {10, 10, kRed}, {29, 29, kRed}, {5, 5, 0}, {30, 30, 0}, {35, 15, 0}}},
      {"AlphaHalves",
       [](RenderFixture& f) { f.rect(10, 10, 20, 20, 0xFF0000)->alpha = 0.5; },
       {{15, 15, 0x80FF0000}}},
      {"AlphaMultipliesDownTheTree",
       [](RenderFixture& f) {
         auto outer = f.rect(0, 0, 0, 0, 0);
         // The rect's own shape is removed so that the outer sprite contributes nothing but its
         // alpha. The inner rect then shows at 0.5 * 0.5 = 0.25, which is 0x40.
         outer->graphics().clear();
         outer->alpha = 0.5;
         f.rect(10, 10, 20, 20, 0xFF0000, outer.get())->alpha = 0.5;
       },
       {{15, 15, 0x40FF0000}}},
      {"FadedGroupShowsOnlyItsTopPartWhereItsPartsOverlap",
       [](RenderFixture& f) {
         auto group = spriteOn(f.stage());
         // The parts overlap at x 20 to 29. Fading each part by itself would let red through there
         // and give an alpha of about 0.75; fading the finished group gives plain blue at 0x80.
         group->alpha = 0.5;
         f.rect(10, 10, 20, 20, 0xFF0000, group.get());
         f.rect(20, 10, 20, 20, 0x0000FF, group.get());
       },
       {{15, 15, 0x80FF0000}, {25, 15, 0x800000FF}, {35, 15, 0x800000FF}}},
      {"RotationTurnsClockwiseAboutTheOrigin",
       [](RenderFixture& f) { f.rect(100, 100, 40, 10, 0xFF0000)->rotation = 90; },
       {{95, 120, kRed}, {95, 138, kRed}, {120, 105, 0}, {105, 120, 0}}},
      {"ScaleStretchesFromTheOrigin",
       [](RenderFixture& f) {
         // The 10 by 10 shape becomes 20 wide and 5 high, so it covers x 50 to 69 and y 0 to 4.
         // The probes sit just inside and outside those limits.
         auto s = f.rect(50, 0, 10, 10, 0xFF0000);
         s->scaleX = 2;
         s->scaleY = 0.5;
       },
       {{65, 2, kRed}, {69, 4, kRed}, {75, 2, 0}, {65, 7, 0}}},
      {"ZeroScaleDrawsNothingAndBreaksNothing",
       [](RenderFixture& f) {
         // A zero scale leaves a matrix that cannot be inverted. The second rect shows that
         // drawing goes on normally afterwards.
         f.rect(0, 0, 10, 10, 0x0000FF)->scaleX = 0;
         f.rect(20, 0, 10, 10, 0xFF0000);
       },
       {{2, 2, 0}, {25, 5, kRed}}},
      {"InvisibleObjectIsNotDrawn",
       [](RenderFixture& f) { f.rect(10, 10, 20, 20, 0xFF0000)->visible = false; },
       {{15, 15, 0}}},
      {"MaskClipsAndIsNotDrawn",
       [](RenderFixture& f) {
         auto content = f.rect(0, 0, 100, 100, 0xFF0000);
         // The mask is blue and drawn later, so if it were painted as well, the point (25, 25)
         // would be blue and not red.
         auto mask = f.rect(20, 20, 10, 10, 0x0000FF);
         content->setMask(mask);
       },
       {{25, 25, kRed}, {50, 50, 0}, {15, 25, 0}}},
      {"OneMaskMasksTwoObjects",
       [](RenderFixture& f) {
         auto left = f.rect(0, 0, 50, 100, 0xFF0000);
         auto right = f.rect(50, 0, 50, 100, 0x0000FF);
         // The band covers y 40 to 59 across both rects, so each keeps its own colour inside it
         // and vanishes above and below.
         auto band = f.rect(0, 40, 100, 20, 0x00FF00);
         left->setMask(band);
         right->setMask(band);
       },
       {{25, 50, kRed}, {75, 50, kBlue}, {25, 20, 0}, {75, 80, 0}}},
      {"MaskOfSeveralPartsIsTheirUnionAlsoWhenOneIsMirrored",
       [](RenderFixture& f) {
         auto content = f.rect(0, 0, 200, 100, 0xFF0000);
         auto mask = spriteOn(f.stage());
         f.rect(10, 10, 20, 20, 0, mask.get());
         auto mirrored = f.rect(60, 10, 20, 20, 0, mask.get());
         // Mirroring reverses the direction of the outline. Where it overlaps the next part, at x
         // 50 to 59, opposite directions could cancel out and leave a hole, which the probe at
         // (55, 15) would catch.
         mirrored->scaleX = -1;  // covers x 40..60
         auto overlapping = f.rect(50, 10, 20, 20, 0, mask.get());  // overlaps the mirrored part
         (void)overlapping;
         content->setMask(mask);
       },
       {{15, 15, kRed}, {45, 15, kRed}, {55, 15, kRed}, {65, 15, kRed}, {35, 15, 0}, {75, 15, 0}}},
      {"MaskInsideATransformedParentUsesItsOwnPlace",
       [](RenderFixture& f) {
         auto parent = spriteOn(f.stage(), 100, 0);
         // On the stage the mask covers x 110 to 119, its own 10 plus the parent's 100. Ignoring
         // the parent would show red at (15, 15) instead.
         auto mask = f.rect(10, 10, 10, 10, 0, parent.get());
         auto content = f.rect(0, 0, 200, 60, 0xFF0000);
         content->setMask(mask);
       },
       {{115, 15, kRed}, {15, 15, 0}}},
      {"VectorShapes",
       [](RenderFixture& f) {
         auto s = spriteOn(f.stage());
         // Each shape has a probe inside it and one that only its bounding box would cover or that
         // lies just beyond it. The point (11, 11) is about 12.7 from the circle's centre, and
         // (87, 27) is past the triangle's slanted side. The line of width 4 covers y 48 to 51.
         s->graphics().drawCircle(20, 20, 10, 0xFF0000);
         s->graphics().drawRoundRect(40, 10, 20, 20, 8, 0x0000FF);
         s->graphics().drawPolygon({{70, 10}, {90, 10}, {70, 30}}, 0xFF0000);
         s->graphics().drawLine({{0, 50}, {100, 50}}, 0x0000FF, 4);
       },
       {{20, 20, kRed}, {11, 11, 0},
        {50, 20, kBlue}, {40, 10, 0},
        {73, 13, kRed}, {87, 27, 0},
        {50, 49, kBlue}, {50, 51, kBlue}, {50, 54, 0}}},
      {"StrokeOnlyRectLeavesItsInsideEmpty",
       [](RenderFixture& f) {
         rt::Primitive p;
         p.box = {10, 10, 40, 40};
         // Only a stroke is set and no fill, so the edge is red and the middle at (30, 30) stays
         // empty.
         p.stroke = 0xFF0000;
         p.strokeWidth = 4;
         spriteOn(f.stage())->graphics().add(p);
       },
       {{10, 30, kRed}, {30, 30, 0}}},
      {"ButtonDrawsItsCurrentState",
       [](RenderFixture& f) {
         auto button = rt::make<rt::SimpleButton>();
         auto up = rt::make<rt::Sprite>();
         up->graphics().drawRect(0, 0, 10, 10, 0xFF0000);
         auto down = rt::make<rt::Sprite>();
         down->graphics().drawRect(0, 0, 10, 10, 0x0000FF);
         // Both states cover the same place in different colours, so the probe tells which one was
         // drawn. No pointer has touched the button, so it is the up state.
         button->upState = up;
         button->downState = down;
         button->x = 30;
         f.stage().addChild(button);
       },
       {{35, 5, kRed}}},
      {"BitmapPaintsItsPixels",
       [](RenderFixture& f) {
         // The bitmap covers x 40 to 47 on the stage, so the probe at 49 lies just past its edge.
         auto data = std::make_shared<rt::BitmapData>(8, 8, true, 0xFF0000FF);
         auto bitmap = rt::make<rt::Bitmap>(data);
         bitmap->x = 40;
         bitmap->y = 40;
         f.stage().addChild(bitmap);
       },
       {{44, 44, kBlue}, {49, 44, 0}}},
      // A drawing may start at the last rect that hides the whole stage; whatever does not
      // quite hide it must leave what lies under it showing.
      {"AStageSizedRectHidesWhatIsUnderItNotWhatComesAfter",
       [](RenderFixture& f) {
         f.rect(10, 10, 20, 20, 0xFF0000);
         auto room = spriteOn(f.stage());
         // The covering rect is a child of room, so a drawing that starts at it begins partway
         // down the tree. It must still draw the rest of room and then what follows room on the
         // stage.
         f.rect(0, 0, 480, 320, 0x0000FF, room.get());
         f.rect(100, 100, 20, 20, 0xFF0000, room.get());
         f.rect(200, 100, 20, 20, 0xFF0000);
       },
       {{15, 15, kBlue}, {470, 310, kBlue}, {105, 105, kRed}, {205, 105, kRed}}},
      {"ARectAPixelShortOfTheStageIsNoCover",
       [](RenderFixture& f) {
         redCorners(f);
         // The rect starts at x = 1, so only column 0 still shows the red below it.
         f.rect(1, 0, 479, 320, 0x0000FF);
       },
       {{0, 10, kRed}, {10, 10, kBlue}}},
      {"ARoundedStageSizedRectIsNoCover",
       [](RenderFixture& f) {
         redCorners(f);
         // The corner's curve is centred on (40, 40) with radius 40. The point (10, 10) is about
         // 42 away from there, so it lies outside and stays red.
         spriteOn(f.stage())->graphics().drawRoundRect(0, 0, 480, 320, 40, 0x0000FF);
       },
       {{0, 0, kRed}, {10, 10, kRed}, {100, 100, kBlue}}},
      {"ATurnedStageSizedRectIsNoCover",
       [](RenderFixture& f) {
         redCorners(f);
         // One degree lowers the top edge by about 8 pixels at x = 475, so the red at (475, 2) is
         // uncovered.
         f.rect(0, 0, 480, 320, 0x0000FF)->rotation = 1;
       },
       {{475, 2, kRed}, {100, 100, kBlue}}},
      {"ATranslucentStageSizedRectIsNoCover",
       [](RenderFixture& f) {
         redCorners(f);
         auto parent = spriteOn(f.stage());
         // The rect itself is opaque and only its parent is faded, so the alpha has to be followed
         // down the tree. Half blue over opaque red gives 0x80 of each.
         parent->alpha = 0.5;
         f.rect(0, 0, 480, 320, 0x0000FF, parent.get());
       },
       {{10, 10, 0xFF800080}}},
      {"AMaskedStageSizedRectIsNoCover",
       [](RenderFixture& f) {
         redCorners(f);
         // The rect fills the stage but shows only inside the 10 by 10 mask, so the red corners
         // remain visible.
         f.rect(0, 0, 480, 320, 0x0000FF)->setMask(f.rect(200, 200, 10, 10, 0));
       },
       {{10, 10, kRed}, {205, 205, kBlue}}},
  };
  return all;
}

TEST_P(RendererTest, DrawsExpectedPixels) {
  GetParam().build(*this);
  rt::Canvas canvas = draw();
  // The probes are checked without stopping at a mismatch, so a failing case reports all of its
  // wrong points at once.
  for (const auto& p : GetParam().probes)
    EXPECT_TRUE(near(canvas.pixel(p.x, p.y), p.argb))
        << "at " << p.x << "," << p.y << std::hex << ": got 0x" << canvas.pixel(p.x, p.y) << ", want 0x"
        << p.argb;
}

INSTANTIATE_TEST_SUITE_P(Render, RendererTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

class RenderScaleTest : public RenderFixture {};

TEST_F(RenderScaleTest, ThreeTimesScaleFillsTheLargeCanvas) {
  rect(10, 10, 20, 20, 0xFF0000);
  // The rect's pixels 10 to 29 become 30 to 89, so 89 is the last red one, while 25 and 91 fall
  // outside.
  rt::Canvas canvas = draw(3);
  ASSERT_EQ(canvas.width(), 1440);
  ASSERT_EQ(canvas.height(), 960);
  EXPECT_EQ(canvas.pixel(45, 45), kRed);
  EXPECT_EQ(canvas.pixel(89, 89), kRed);
  EXPECT_EQ(canvas.pixel(25, 25), 0u);
  EXPECT_EQ(canvas.pixel(91, 45), 0u);
}

}  // namespace
