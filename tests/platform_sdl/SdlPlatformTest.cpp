// The window platform on SDL's offscreen driver: the stage is drawn only when what it shows
// changed, the window gets the application's title, and a press held when the focus goes ends.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "runtime/display/Create.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "tests/support/RuntimeFixture.h"

namespace {

class SdlPlatformTest : public testsupport::RuntimeFixture {
 protected:
  // SDL reads SDL_VIDEODRIVER when its video part starts, so the variable is set before a test
  // builds its platform; the 1 replaces a value already in the environment.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RuntimeFixture::SetUp();
  }
};

TEST_F(SdlPlatformTest, DrawsOnlyWhenTheStageChanged) {
  rt::SdlPlatform platform({"Window Title", "folder"}, 1);
  // SDL numbers windows from 1, so this lookup needs the platform's window to be the first one
  // made.
  EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(1)), "Window Title");
  auto box = rt::make<rt::Sprite>();
  box->graphics().drawRect(0, 0, 10, 10, 0xFF0000);
  stage().addChild(box);
  platform.frame();
  EXPECT_EQ(platform.drawCount(), 1);
  for (int i = 0; i < 5; ++i) platform.frame();
  EXPECT_EQ(platform.drawCount(), 1) << "nothing changed";
  EXPECT_EQ(platform.presentCount(), 1);
  // Moving a child counts as a change, and so does drawing into its graphics below. Two frames
  // follow that second change: the first takes the count from 2 to 3, the other must leave it
  // there.
  box->x = 20;
  platform.frame();
  EXPECT_EQ(platform.drawCount(), 2);
  box->graphics().drawCircle(5, 5, 3, 0x00FF00);
  platform.frame();
  platform.frame();
  EXPECT_EQ(platform.drawCount(), 3);
}

TEST_F(SdlPlatformTest, LosingTheFocusWithTheButtonHeldIsAReleaseWhereThePointerWas) {
  rt::SdlPlatform platform({"Window Title", "folder"}, 1);
  auto box = rt::make<rt::Sprite>();
  box->graphics().drawRect(0, 0, 100, 100, 0xFF0000);
  stage().addChild(box);
  std::vector<std::pair<double, double>> ups;
  auto sub = box->on<rt::MouseEvent>(rt::MouseEvent::MOUSE_UP,
                                     [&](rt::MouseEvent& e) { ups.emplace_back(e.stageX, e.stageY); });
  auto push = [](SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    // Only 1 means queued: 0 is an event dropped by a filter, a negative value an error. A failed
    // ASSERT leaves just this lambda, not the test.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  };
  auto button = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
  };
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 60;
  motion.motion.y = 40;
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(button(SDL_MOUSEBUTTONDOWN, 10, 10));
  // The move separates the press at (10, 10) from the last pointer position. The focus event
  // carries no position, so a release at (60, 40) must come from what the platform remembered.
  push(motion);
  push(focusLost);
  platform.step();
  EXPECT_FALSE(stage().isPointerDown());
  EXPECT_EQ(ups, (std::vector<std::pair<double, double>>{{60, 40}}));
  // (70, 50) still lies inside the 100 by 100 box, so a second release sent to the stage would
  // reach the listener and be counted.
  push(button(SDL_MOUSEBUTTONUP, 70, 50));  // the button comes up later, elsewhere
  platform.step();
  EXPECT_EQ(ups.size(), 1u) << "the press had ended already";
}

}  // namespace
