// BitmapData::draw, PNG output and decoding, headless snapshots and queued input, letterboxing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/display/Bitmap.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/render/Letterbox.h"
#include "runtime/render/Png.h"
#include "tests/runtime/render/RenderFixture.h"

namespace {

using namespace rendertest;

// The tests draw small trees, send them through bitmaps, PNG files or the headless platform, and
// check the pixels that come back. Files go to a directory from tempPng(), are read as raw bytes
// by readFile(), and are removed in TearDown(). The letterbox tests stand apart: they are pure
// arithmetic over a table of window sizes and need no stage.
std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RenderOutputTest : public RenderFixture {
 protected:
  // The directory name holds the seed and the test's name, so tests with different names do not
  // write to the same place. It is created here and noted for removal at the end of the test.
  std::filesystem::path tempPng(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("emberlorn-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    dirs_.push_back(dir);
    return dir / name;
  }
  void TearDown() override {
    for (auto& d : dirs_) std::filesystem::remove_all(d);
    RenderFixture::TearDown();
  }
  std::vector<std::filesystem::path> dirs_;
};

TEST_F(RenderOutputTest, DrawIntoBitmapLeavesOutTheSourceTransformAndAppliesTheMatrix) {
  auto source = rect(100, 100, 25, 50, 0xFF0000);
  // If the scale were applied, the rect would be 75 wide and cover (30, 10), which must stay
  // empty. If the alpha were applied, the red would not be opaque.
  source->scaleX = 3;
  source->alpha = 0.2;
  rt::BitmapData plain(50, 50, true, 0);
  plain.draw(*source);
  EXPECT_EQ(plain.getPixel32(10, 10), kRed);
  EXPECT_EQ(plain.getPixel32(24, 49), kRed);
  EXPECT_EQ(plain.getPixel32(30, 10), 0u);

  rt::BitmapData moved(50, 50, true, 0);
  // The last two numbers are the offset, so the 25 wide rect now covers x 25 to 49: pixel 10
  // becomes empty and pixel 30 red.
  rt::Matrix shift{1, 0, 0, 1, 25, 0};
  moved.draw(*source, &shift);
  EXPECT_EQ(moved.getPixel32(10, 10), 0u);
  EXPECT_EQ(moved.getPixel32(30, 10), kRed);
}

TEST_F(RenderOutputTest, DrawnBitmapShowsOnTheStage) {
  auto source = rt::make<rt::Sprite>();
  source->graphics().drawCircle(25, 25, 20, 0x0000FF);
  auto data = std::make_shared<rt::BitmapData>(50, 50, true, 0);
  data->draw(*source);
  auto bitmap = rt::make<rt::Bitmap>(data);
  // The circle's centre moves to (125, 25) on the stage. The point (101, 1) is inside the bitmap
  // but about 34 pixels from that centre, beyond the radius of 20, so it stays transparent.
  bitmap->x = 100;
  stage().addChild(bitmap);
  rt::Canvas c = draw();
  EXPECT_EQ(c.pixel(125, 25), kBlue);
  EXPECT_EQ(c.pixel(101, 1), 0u);
}

TEST_F(RenderOutputTest, PngRoundTripKeepsThePixels) {
  rect(0, 0, 10, 10, 0xFF0000);
  // Half alpha checks that the file keeps transparency and unpremultiplied colour: the pixel must
  // come back as full green at about 0x80, not as a darker green.
  rect(10, 0, 10, 10, 0x00FF00)->alpha = 0.5;
  rt::Canvas c = draw();
  auto path = tempPng("stage.png");
  rt::writePng(c.pixels(), c.width(), c.height(), path.string());
  auto back = rt::BitmapData::fromPng(readFile(path));
  ASSERT_EQ(back->width(), 480);
  ASSERT_EQ(back->height(), 320);
  EXPECT_EQ(back->getPixel32(5, 5), kRed);
  EXPECT_TRUE(near(back->getPixel32(15, 5), 0x8000FF00));
  EXPECT_EQ(back->getPixel32(25, 5), 0u);
}

TEST_F(RenderOutputTest, BadPngBytesThrow) {
  EXPECT_THROW(rt::BitmapData::fromPng("not a png"), std::runtime_error);
  EXPECT_THROW(rt::BitmapData::fromPng(""), std::runtime_error);
}

TEST_F(RenderOutputTest, WritePngRejectsAMismatchedSizeAndAnUnwritablePath) {
  // Four pixels cannot fill 3 by 3, so the first call fails on the size. They do fill 2 by 2, so
  // the second call can only fail on the path.
  std::vector<std::uint32_t> px(4, 0xFF000000);
  EXPECT_THROW(rt::writePng(px, 3, 3, tempPng("x.png").string()), std::invalid_argument);
  EXPECT_THROW(rt::writePng(px, 2, 2, "/nonexistent-dir/x.png"), std::runtime_error);
}

TEST_F(RenderOutputTest, HeadlessSnapshotIsTheStageOnWhiteAtItsScale) {
  rt::HeadlessPlatform platform;
  rect(0, 0, 10, 10, 0xFF0000);
  auto path = tempPng("snap.png");
  // At scale 2 the 480 wide stage gives 960 pixels and the 10 pixel rect ends at pixel 19. Empty
  // places are opaque white here, where draw() leaves them transparent.
  platform.snapshot(path.string(), 2);
  auto img = rt::BitmapData::fromPng(readFile(path));
  ASSERT_EQ(img->width(), 960);
  EXPECT_EQ(img->getPixel32(19, 19), kRed);
  EXPECT_EQ(img->getPixel32(100, 100), 0xFFFFFFFFu);
}

TEST_F(RenderOutputTest, HeadlessInputWaitsForTheNextTick) {
  rt::HeadlessPlatform platform;
  auto target = rect(0, 0, 50, 50, 0xFF0000);
  int downs = 0;
  auto sub = target->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++downs; });
  // The press is only queued at this point, so the count stays 0 until the platform ticks.
  platform.pointerDown(10, 10);
  EXPECT_EQ(downs, 0);
  platform.tick();
  EXPECT_EQ(downs, 1);
  // From here on input is delivered within the call itself. The release ends the first press, and
  // the second press is counted without another tick.
  platform.setImmediateInput(true);
  platform.pointerUp(10, 10);
  platform.pointerDown(10, 10);
  EXPECT_EQ(downs, 2);
  platform.backKey();
  EXPECT_TRUE(runtime().application().exitRequested());
}

struct BoxCase {
  double windowW, windowH;
  rt::Letterbox want;
};

// GoogleTest uses this to show a failing case as, for example, 1000x640 instead of raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.windowW << "x" << c.windowH; }

class LetterboxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(LetterboxTest, FitsTheStageAndMapsBack) {
  const auto& c = GetParam();
  // The scale is the smaller of the two ratios. For 1000 by 640 these are about 2.08 and 2, so the
  // stage takes 960 by 640 and the 40 pixels left over give a bar of 20 on each side.
  auto box = rt::Letterbox::fit(480, 320, c.windowW, c.windowH);
  EXPECT_DOUBLE_EQ(box.x, c.want.x);
  EXPECT_DOUBLE_EQ(box.y, c.want.y);
  EXPECT_DOUBLE_EQ(box.scale, c.want.scale);
  // The box's far corner must map to the stage's far corner, which brings the width and height
  // into the check.
  rt::Point corner = box.toStage({box.x + box.width, box.y + box.height});
  EXPECT_DOUBLE_EQ(corner.x, 480);
  EXPECT_DOUBLE_EQ(corner.y, 320);
  // With a left bar the window's corner lies outside the stage: a bar of 20 at scale 2 gives x =
  // -10. Without one it must be 0, apart from rounding.
  EXPECT_LT(box.toStage({0, 0}).x, 0.0 + (box.x > 0 ? -1e-9 : 1e-9));
}

INSTANTIATE_TEST_SUITE_P(Render, LetterboxTest,
                         ::testing::Values(BoxCase{960, 640, {0, 0, 960, 640, 2}},
                                           BoxCase{1000, 640, {20, 0, 960, 640, 2}},
                                           BoxCase{480, 400, {0, 40, 480, 320, 1}},
                                           BoxCase{1440, 960, {0, 0, 1440, 960, 3}}));

}  // namespace
