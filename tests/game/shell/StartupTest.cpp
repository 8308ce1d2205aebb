// Start-up of the document class with an empty storage folder.
#include <filesystem>

#include "runtime/amf3/ClassRegistry.h"
#include "runtime/core/Runtime.h"
#include "runtime/harness/InstancePath.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/oauth2/WebViewPlugin.h"
#include "src/scene/GameStartSence.h"
#include "src/stringTable/StringTable.h"
#include "src/tools/save/GreatSave.h"
#include "src/tools/save/SaveBin.h"
#include "src/tools/sound/SoundManager.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

using tools::SoundManager;

struct Volume {
  const char* id;
  double volume;
};
// The effects in registration order with their volumes.
const Volume kEffects[] = {
    {"PianoS1", 1},     {"PianoS2", 1},     {"PianoS3", 1},     {"PianoS4", 1},     {"PianoS5", 1},
    {"PianoS6", 1},     {"PianoS7", 1},     {"PianoS8", 1},     {"PianoS1Plus", 1}, {"PianoS2Plus", 1},
    {"PianoS4Plus", 1}, {"PianoS5Plus", 1}, {"PianoS6Plus", 1}, {"noMen", 0.5},     {"addItemS", 1},
    {"baozha", 1},      {"kaimen", 1},      {"diaoluo", 1},     {"zhi", 1},         {"kaisuo", 1},
    {"jiguang", 1},     {"xiaosheng", 1},   {"Piano", 1},       {"kacha", 1},       {"jiguan", 1},
    {"shitou", 1},      {"lianxian", 0.5},  {"jian", 0.4},      {"qiedangao", 1},   {"kaiguan", 1},
    {"lamen", 1}};

using Startup = ShellTest;

TEST_F(Startup, LogLanguageSoundsAndOneMusicStart) {
  auto shellLines = h.logFrom("游戏开始.");
  ASSERT_FALSE(shellLines.empty());
  EXPECT_EQ(shellLines.front(), "游戏开始.");
  EXPECT_EQ(stringTable::StringTable::country(), "zh-tw");

  ASSERT_EQ(std::size(kEffects), 31u);
  ASSERT_EQ(Quenfold::soundTable().size(), 31u);
  for (std::size_t i = 0; i < 31; ++i) {
    SCOPED_TRACE(kEffects[i].id);
    EXPECT_STREQ(Quenfold::soundTable()[i].id, kEffects[i].id);
    const auto* obj = SoundManager::instance().soundObj(kEffects[i].id);
    ASSERT_NE(obj, nullptr);
    EXPECT_DOUBLE_EQ(obj->transform.volume, kEffects[i].volume);
  }
  EXPECT_EQ(Quenfold::musicTable(), (std::vector<std::string>{"moti_1", "moti_3", "moti_4"}));
  for (const char* m : {"moti_1", "moti_3", "moti_4"}) EXPECT_NE(SoundManager::instance().musicObj(m), nullptr) << m;
  EXPECT_TRUE(SoundManager::instance().isMusicPlay());
  EXPECT_TRUE(SoundManager::instance().isSoundPlay());

  // One start only: the title music, endless; switching to the title did not restart it.
  EXPECT_EQ(h.sound().log(), (std::vector<std::string>{"play #1 moti_1 loops=2147483647 volume=1"}));
}

TEST_F(Startup, TitleWithoutSaveAndTheChildrenInOrder) {
  EXPECT_EQ(q().state(), "start");
  ASSERT_TRUE(q().startScene()->start2_btn);
  EXPECT_FALSE(q().startScene()->start2_btn->visible);
  EXPECT_FALSE(q().startScene()->deleteSave_btn->visible);
  EXPECT_TRUE(q().startScene()->nimbrel_btn->visible);

  ASSERT_EQ(q().numChildren(), 4);
  EXPECT_EQ(q().getChildAt(0), q().sceneContainer());
  EXPECT_EQ(q().getChildAt(1), Quenfold::exitDialog);
  EXPECT_EQ(q().getChildAt(2), q().nimbrelWait());
  EXPECT_FALSE(Quenfold::exitDialog->visible);
  EXPECT_FALSE(q().nimbrelWait()->visible);
  // The overlay on top never takes a tap: the start button under it still answers.
  EXPECT_TRUE(rt::tapPointOf(rt::Runtime::instance().stage(), *q().startScene()->start_btn).has_value());

  // The cloud client is built, wired to the panel, idle, with its login view closed.
  auto& cloud = *Quenfold::nimbrelCloud;
  EXPECT_EQ(cloud.waitUI, q().nimbrelWait().get());
  EXPECT_TRUE(cloud.host && cloud.cb_save && cloud.cb_userSave);
  EXPECT_EQ(cloud.flow(), nimbrel::NimbrelCloudStorage::Flow::None);
  auto* view = dynamic_cast<oauth2::WebViewPlugin*>(cloud.platform->plugin());
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->shown());
  EXPECT_TRUE(h.openedUrls().empty());
  EXPECT_FALSE(Quenfold::logField()->stage());
  EXPECT_FALSE(Quenfold::logField()->mouseEnabled);
}

TEST_F(Startup, SharedRecordFileExistsAndDecodesEmpty) {
  auto path = tools::SaveBin::pathOf(tools::GreatSave::SAVE_NAME);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  auto value = tools::SaveBin::load(tools::GreatSave::SAVE_NAME);
  auto great = rt::amf3::ClassRegistry::as<tools::GreatSave>(value);
  EXPECT_NE(great, nullptr);
}

// Deactivation silences the music; activation starts it again from its beginning.
TEST_F(Startup, ActivationSwitchesSound) {
  h.sound().clear();
  rt::Runtime::instance().application().deactivate();
  EXPECT_TRUE(h.sound().playingNames().empty());
  rt::Runtime::instance().application().activate();
  EXPECT_EQ(h.sound().playingNames(), (std::vector<std::string>{"moti_1"}));
  EXPECT_TRUE(rt::Runtime::instance().application().keepAwake);
  EXPECT_TRUE(rt::Runtime::instance().application().autoExit);
}

// The end of a run as at exit: the runtime goes first (its static is made after the document
// class's own), and the whole display list goes with it although the cloud client, whose login
// view knows the stage, is still there. The document class lets go of its prompt and client
// while both are alive, and no child is released twice.
TEST_F(Startup, TheDisplayListEndsWithTheRuntimeWhileTheCloudClientLives) {
  std::weak_ptr<rt::Stage> stage = rt::Runtime::instance().stagePtr();
  std::weak_ptr<rt::DisplayObject> shell = q().weak_from_this();
  std::weak_ptr<AlertLayer> dialog = Quenfold::exitDialog;
  std::weak_ptr<nimbrel::NimbrelCloudStorage> cloud = Quenfold::nimbrelCloud;
  ASSERT_FALSE(cloud.expired());

  rt::Runtime::reset();

  EXPECT_TRUE(stage.expired());
  EXPECT_TRUE(shell.expired());
  EXPECT_TRUE(dialog.expired());
  EXPECT_TRUE(cloud.expired());
  EXPECT_FALSE(Quenfold::exitDialog);
  EXPECT_FALSE(Quenfold::nimbrelCloud);
}

}  // namespace
}  // namespace shelltest
