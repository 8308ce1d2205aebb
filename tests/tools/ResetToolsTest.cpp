// The tools library's one reset: every process-wide object it names starts afresh.
#include <gtest/gtest.h>

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/display/Create.h"
#include "src/tools/callback/CallBackContainer.h"
#include "src/tools/callback/CallbackManager.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/sound/SoundManager.h"
#include "src/tools/utils/MyTraceLevel.h"
#include "src/tools/utils/ScreenShake.h"
#include "tests/support/TempStorage.h"
#include "tests/support/ToolsFixture.h"

namespace {

class ResetToolsTest : public testsupport::ToolsFixture {};

// Changes each piece of shared state away from its start, resets once, then checks each piece.
// Without the changes first, the checks would pass even if the reset did nothing.
TEST_F(ResetToolsTest, EveryToolsSingletonStartsAfresh) {
  testsupport::TempStorage storage;
  rt::amf3::ClassRegistry::shared().registerClassAlias<tools::GreatSave>("GreatSave", tools::GreatSave::fields());
  tools::CallbackManager::instance().addCallback("LAYER_OVER", [](const tools::CallbackArgs&) {});
  tools::SoundManager::instance().addSoundBySound(std::make_shared<const rt::Sound>("kaimen", 1000, std::vector<std::int16_t>(4)));
  // Kept for the comparison after the reset, where instance() must give a different object.
  auto great = tools::GreatSave::instance();
  // Uses up one id, so getting callback_random_1 at the end shows that the counter went back to
  // its start.
  tools::CallBackContainer::getRandomId();
  tools::MyTraceLevel::traceLevel = tools::MyTraceLevel::LEVEL_DEBUG;
  tools::MyTraceLevel::traceFunction = [](const std::string&) {};
  auto shaken = rt::make<rt::Sprite>();
  tools::ScreenShake::shake(shaken);

  // The fixture also calls this before and after the test, but the checks below need it in the
  // middle.
  tools::resetToolsState();

  EXPECT_FALSE(tools::CallbackManager::instance().hasCallback("LAYER_OVER"));
  EXPECT_EQ(tools::SoundManager::instance().soundObj("kaimen"), nullptr);
  // The alias is registered before the save is asked for, in the same order as in the first half.
  rt::amf3::ClassRegistry::shared().registerClassAlias<tools::GreatSave>("GreatSave", tools::GreatSave::fields());
  EXPECT_NE(tools::GreatSave::instance(), great);
  EXPECT_EQ(tools::CallBackContainer::getRandomId(), "callback_random_1");
  EXPECT_EQ(tools::MyTraceLevel::traceLevel, tools::MyTraceLevel::LEVEL_ALL);
  EXPECT_FALSE(tools::MyTraceLevel::traceFunction);
  EXPECT_FALSE(tools::ScreenShake::isShaking(shaken.get()));
  std::weak_ptr<rt::Sprite> weak = shaken;
  // Drops the test's own reference, so the weak pointer expires only if nobody else still shares
  // the sprite.
  shaken.reset();
  EXPECT_TRUE(weak.expired());  // the shake let go of it
}

}  // namespace
