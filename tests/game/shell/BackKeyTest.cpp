// The Back key, the quit prompt and the cloud prompts on the application-wide dialog.
#include "runtime/core/Runtime.h"
#include "runtime/events/Event.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/standins/NimbrelCloudStorage.h"
#include "src/scene/GameStartSence.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {


class BackKey : public ShellTest {
 protected:
  AlertLayer& dialog() { return *Quenfold::exitDialog; }
  const std::string& dialogText() { return dialog().txt_txt->text(); }
  int countLog(const std::string& line) {
    int n = 0;
    for (const auto& l : h.log()) n += l == line;
    return n;
  }
  int hideLoginCalls() {
    int n = 0;
    for (const auto& c : Quenfold::nimbrelCloud->calls) n += c == "platform.hideLoginUI";
    return n;
  }
  bool exitRequested() { return rt::Runtime::instance().application().exitRequested(); }
};

TEST_F(BackKey, FirstClosesTheWaitPanelThenAsksToQuit) {
  q().nimbrelWait()->setTips("正在與服務器通信...");
  ASSERT_TRUE(q().nimbrelWait()->visible);

  h.back();
  EXPECT_FALSE(q().nimbrelWait()->visible);
  EXPECT_EQ(hideLoginCalls(), 1);
  EXPECT_FALSE(dialog().visible);
  EXPECT_FALSE(exitRequested());  // the default action was cancelled
  EXPECT_EQ(countLog("show exit dialog ."), 0);

  h.back();
  EXPECT_TRUE(dialog().visible);
  EXPECT_EQ(dialogText(), "您要退出遊戲么?");
  EXPECT_EQ(countLog("show exit dialog ."), 1);
  EXPECT_EQ(hideLoginCalls(), 1);
  EXPECT_FALSE(exitRequested());
}

TEST_F(BackKey, OtherKeysChangeNothing) {
  rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN, rt::Keyboard::ENTER, true);
  EXPECT_TRUE(rt::Runtime::instance().application().dispatchEvent(key));
  EXPECT_FALSE(dialog().visible);
}

// Back over the upload confirmation turns it into the quit prompt, callbacks and all.
TEST_F(BackKey, QuitPromptReplacesTheUploadPrompt) {
  Quenfold::nimbrelCloud->cb_userSave();
  h.tick(12);
  EXPECT_EQ(dialogText(), Quenfold::UPLOAD_PROMPT);
  EXPECT_EQ(countLog("show exit dialog ."), 1);

  h.back();
  h.tick(12);
  EXPECT_EQ(dialogText(), "您要退出遊戲么?");
  EXPECT_EQ(countLog("show exit dialog ."), 2);

  d().tapObject(*dialog().close_btn, "close");
  h.tick(12);
  EXPECT_FALSE(dialog().visible);
  EXPECT_FALSE(exitRequested());
  EXPECT_EQ(Quenfold::nimbrelCloud->calls, (std::vector<std::string>{"init"}));  // no upload

  h.back();
  h.tick(12);
  d().tapObject(*dialog().ok_btn, "OK");
  EXPECT_TRUE(h.logged("exit ."));
  EXPECT_TRUE(exitRequested());
}

TEST_F(BackKey, UploadConfirmationOkStartsTheUpload) {
  Quenfold::nimbrelCloud->cb_userSave();
  h.tick(12);
  d().tapObject(*dialog().ok_btn, "OK");
  h.tick(12);
  EXPECT_EQ(Quenfold::nimbrelCloud->calls, (std::vector<std::string>{"init", "uploadFile true"}));
  EXPECT_FALSE(dialog().visible);
}

TEST_F(BackKey, TitleCloudPromptDownloadsOnOkOnly) {
  d().tapObject(*q().startScene()->nimbrel_btn, "cloud");
  h.tick(12);
  EXPECT_EQ(dialogText(), GameStartSence::DOWNLOAD_PROMPT);
  EXPECT_TRUE(h.logged("show exit dialog ."));
  d().tapObject(*dialog().close_btn, "close");
  h.tick(12);
  EXPECT_FALSE(dialog().visible);
  EXPECT_EQ(Quenfold::nimbrelCloud->calls.size(), 1u);

  d().tapObject(*q().startScene()->nimbrel_btn, "cloud");
  h.tick(12);
  d().tapObject(*dialog().ok_btn, "OK");
  EXPECT_EQ(Quenfold::nimbrelCloud->calls, (std::vector<std::string>{"init", "download"}));
}

TEST_F(BackKey, TheWaitPanelsCancelButtonOnlyHidesIt) {
  q().nimbrelWait()->setTips("x");
  d().tap("cancel_btn");
  EXPECT_FALSE(q().nimbrelWait()->visible);
  EXPECT_EQ(hideLoginCalls(), 0);
}

}  // namespace
}  // namespace shelltest
