// The scene box: two-phase construction reaching the subclass's alias hook, scene switching,
// and the navigation callbacks.
#include <gtest/gtest.h>

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/display/Create.h"
#include "src/tools/callback/CallbackManager.h"
#include "src/tools/game/SceneBoxBase.h"
#include "tests/support/ToolsFixture.h"

namespace {

using tools::SceneBase;
using tools::SceneBoxBase;

// Records whether the SaveBase alias was already registered when the hook ran. The flag starts
// false, so a hook that is never reached fails the test too.
class Box : public SceneBoxBase {
 public:
  using SceneBoxBase::SceneBoxBase;
  bool saveBaseKnownInHook = false;
  void initAMF3() override {
    saveBaseKnownInHook = rt::amf3::ClassRegistry::shared().byAlias("SaveBase") != nullptr;
  }
};

class Scene : public SceneBase {
 public:
  using SceneBase::SceneBase;
  // Counts showMe() calls, so showing the same scene twice can be told from showing it once.
  int shown = 0;
  void showMe() override { ++shown; }
};

class SceneBoxTest : public testsupport::ToolsFixture {};

TEST_F(SceneBoxTest, ConstructionRegistersAliasesThenCallsTheHookAndPutsTheContainerFirst) {
  // A virtual call from a base constructor would not reach Box's override, so the hook has to run
  // after the object is fully constructed.
  auto box = rt::make<Box>();
  EXPECT_TRUE(box->saveBaseKnownInHook);
  EXPECT_EQ(box->getChildAt(0), box->sceneContainer());
  EXPECT_EQ(box->state(), "NONE");
  for (const char* id : {"LAYER_START_START", "LAYER_START_INSTRUCTIONS", "LAYER_START_CREDITS",
                         "LAYER_START_WIN", "LAYER_START_OVER"})
    EXPECT_TRUE(tools::CallbackManager::instance().hasCallback(id)) << id;
}

TEST_F(SceneBoxTest, SwitchingShowsOneSceneAndAnUnknownIdEmptiesTheScreen) {
  auto box = rt::make<Box>();
  auto start = rt::make<Scene>();
  auto over = rt::make<Scene>();
  // Registering links the scene back to its box but leaves the container empty; only a switch puts
  // it on screen.
  box->setScene("start", start);
  box->setScene("over", over);
  EXPECT_EQ(start->scenesBox(), box.get());
  EXPECT_EQ(box->sceneContainer()->numChildren(), 0);  // registering shows nothing
  box->switchScene("start");
  box->switchScene("start");  // again: removed, added, shown again
  EXPECT_EQ(start->shown, 2);
  EXPECT_EQ(box->state(), "start");
  auto replacement = rt::make<Scene>();
  // Replaces the entry for "start" but not the display: the old scene stays in the container
  // although the id now names another.
  box->setScene("start", replacement);
  EXPECT_EQ(box->sceneContainer()->getChildAt(0), start);  // still on screen until the next switch
  // Runs the navigation callback that the box registered itself, which must lead to the same
  // switch as calling switchScene("over").
  tools::CallbackManager::instance().executeCallback("LAYER_START_OVER");
  EXPECT_EQ(box->state(), "over");
  EXPECT_EQ(box->sceneContainer()->getChildAt(0), over);
  log.clear();
  // No scene has this id, so the container is emptied and the failure traced, while state() keeps
  // the last successful id, "over".
  box->switchScene("credits");
  EXPECT_EQ(box->sceneContainer()->numChildren(), 0);
  EXPECT_EQ(box->state(), "over");
  EXPECT_TRUE(logged("切换场景失败! 没有 credits 这个ID.[0]"));
  EXPECT_EQ(box->getScene("credits"), nullptr);
}

TEST_F(SceneBoxTest, AGoneBoxLeavesNoNavigationBehindAndAReplacedIdIsNotTakenBack) {
  auto& reg = tools::CallbackManager::instance();
  {
    // The inner block ends the box's life before the checks below, which look at what its
    // destruction left in the registry.
    auto box = rt::make<Box>();
    EXPECT_TRUE(reg.hasCallback("LAYER_START_OVER"));
    // Covering is the default, so this takes the id over from the box. When the box goes, it must
    // remove only the callbacks that are still its own, so LAYER_START_WIN survives while the
    // others disappear.
    reg.addCallback("LAYER_START_WIN", [](const tools::CallbackArgs&) {});  // someone else's now
  }
  EXPECT_FALSE(reg.hasCallback("LAYER_START_OVER"));
  EXPECT_FALSE(reg.hasCallback("LAYER_START_START"));
  EXPECT_FALSE(reg.executeCallback("LAYER_START_OVER"));  // no dead box is reached
  EXPECT_TRUE(reg.hasCallback("LAYER_START_WIN"));
}

}  // namespace
