// The window platform on SDL's offscreen driver: the stage is drawn only when what it shows
// changed, and the window gets the application's title.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "runtime/display/Create.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "tests/support/RuntimeFixture.h"

namespace {

class SdlPlatformTest : public testsupport::RuntimeFixture {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RuntimeFixture::SetUp();
  }
};

TEST_F(SdlPlatformTest, DrawsOnlyWhenTheStageChanged) {
  rt::SdlPlatform platform({"Window Title", "folder"}, 1);
  EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(1)), "Window Title");
  auto box = rt::make<rt::Sprite>();
  box->graphics().drawRect(0, 0, 10, 10, 0xFF0000);
  stage().addChild(box);
  platform.frame();
  EXPECT_EQ(platform.drawCount(), 1);
  for (int i = 0; i < 5; ++i) platform.frame();
  EXPECT_EQ(platform.drawCount(), 1) << "nothing changed";
  EXPECT_EQ(platform.presentCount(), 1);
  box->x = 20;
  platform.frame();
  EXPECT_EQ(platform.drawCount(), 2);
  box->graphics().drawCircle(5, 5, 3, 0x00FF00);
  platform.frame();
  platform.frame();
  EXPECT_EQ(platform.drawCount(), 3);
}

}  // namespace
