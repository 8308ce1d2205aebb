// Button-driven callbacks: a tap on the button fires the id it was bound to.
#include <gtest/gtest.h>

#include "runtime/display/Create.h"
#include "src/tools/callback/CallbackManager.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "tests/support/ToolsFixture.h"

namespace {

class ButtonCallbackTest : public testsupport::ToolsFixture {
 protected:
  // Goes straight to the stage without a tick. Press and release share one point, so both land on
  // the same button.
  void tapAt(double x, double y) {
    stage().pointerDown(x, y);
    stage().pointerUp(x, y);
  }
};

TEST_F(ButtonCallbackTest, ATapFiresTheBoundIdWithTheEventAndRemovalLeavesOnlyTheDebugLine) {
  auto btn = rt::make<rt::Sprite>();
  // The drawn shape gives the sprite an area to hit: 40 by 20 from the origin, so a tap at (10,
  // 10) falls inside.
  btn->graphics().drawRect(0, 0, 40, 20, 0x00AA00);
  stage().addChild(btn);
  auto& reg = tools::CallbackManager::instance();
  std::vector<std::string> fired;
  reg.addCallback("LAYER_START_START", [&](const tools::CallbackArgs& args) {
    // The click handler passes a single argument, the event pointer. The assertion guards the
    // args[0] access below, and any_cast throws if the stored type is not exactly rt::Event*.
    ASSERT_EQ(args.size(), 1u);
    auto* e = std::any_cast<rt::Event*>(args[0]);
    fired.push_back(e->type());
  });
  reg.addButtonEventCallback(btn, "LAYER_START_START");
  tapAt(10, 10);
  EXPECT_EQ(fired, (std::vector<std::string>{"click"}));
  reg.removeButtonClickCallback(btn, "LAYER_START_START");
  EXPECT_FALSE(reg.hasCallback("LAYER_START_START"));
  // Cleared so that the line found below can only come from the second tap. That tap still reaches
  // the manager, which finds no function for the id and only traces it.
  log.clear();
  tapAt(10, 10);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_TRUE(logged("没有对应的ID呢. id = "));
}

TEST_F(ButtonCallbackTest, BindingAButtonAgainKeepsOneListenerAndTheLatestId) {
  auto btn = rt::make<rt::Sprite>();
  btn->graphics().drawRect(0, 0, 40, 20, 0x00AA00);
  stage().addChild(btn);
  auto& reg = tools::CallbackManager::instance();
  std::vector<std::string> fired;
  reg.addCallback("first", [&](const tools::CallbackArgs&) { fired.push_back("first"); });
  reg.addCallback("second", [&](const tools::CallbackArgs&) { fired.push_back("second"); });
  reg.addButtonEventCallback(btn, "first");
  // Rebinding replaces the id instead of adding a listener: two listeners would have recorded both
  // "first" and "second" for one tap.
  reg.addButtonEventCallback(btn, "second");
  tapAt(10, 10);
  EXPECT_EQ(fired, (std::vector<std::string>{"second"}));
  // Buttons that die leave nothing behind: many short-lived buttons, one live listener.
  for (int i = 0; i < 100; ++i) {
    // Each temporary button goes out of scope at the end of its pass, and binding it to "first"
    // must not disturb the live button's "second".
    auto temp = rt::make<rt::Sprite>();
    reg.addButtonEventCallback(temp, "first");
  }
  fired.clear();
  tapAt(10, 10);
  EXPECT_EQ(fired, (std::vector<std::string>{"second"}));
}

}  // namespace
