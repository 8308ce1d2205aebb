// The Back key, the quit prompt and the cloud prompts on the application-wide dialog, with the
// real cloud client: its flow and step, the login page opened in the (recorded) browser, and
// the wait panel's text.
#include "runtime/core/Runtime.h"
#include "runtime/events/Event.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/nimbrel/NimbrelTexts.h"
#include "src/oauth2/WebViewPlugin.h"
#include "src/scene/GameStartSence.h"
#include "tests/game/shell/ShellFixture.h"

namespace shelltest {
namespace {

using Flow = nimbrel::NimbrelCloudStorage::Flow;
using Step = nimbrel::NimbrelCloudStorage::Step;

class BackKey : public ShellTest {
 protected:
  AlertLayer& dialog() { return *Quenfold::exitDialog; }
  const std::string& dialogText() { return dialog().txt_txt->text(); }
  nimbrel::NimbrelCloudStorage& cloud() { return *Quenfold::nimbrelCloud; }
  nimbrel::GameNimbrelWait& panel() { return *q().nimbrelWait(); }
  bool loginViewShown() {
    auto* view = dynamic_cast<oauth2::WebViewPlugin*>(cloud().platform->plugin());
    return view && view->shown();
  }
  // The login pages opened in the browser.
  int authorizePagesOpened() {
    int n = 0;
    for (const auto& c : h.openedUrls()) n += c.url.find("/oauth/2.0/authorize?") != std::string::npos;
    return n;
  }
  int countLog(const std::string& line) {
    int n = 0;
    for (const auto& l : h.log()) n += l == line;
    return n;
  }
  bool exitRequested() { return rt::Runtime::instance().application().exitRequested(); }
  // The title's cloud prompt, answered.
  void titleCloudPrompt(bool ok) {
    d().tapObject(*q().startScene()->nimbrel_btn, "cloud");
    h.tick(12);
    ASSERT_EQ(dialogText(), GameStartSence::DOWNLOAD_PROMPT);
    d().tapObject(ok ? *dialog().ok_btn : *dialog().close_btn, ok ? "OK" : "close");
    h.tick(12);
  }
};

TEST_F(BackKey, FirstClosesTheWaitPanelAndTheLoginViewThenAsksToQuit) {
  titleCloudPrompt(true);
  ASSERT_TRUE(panel().isShown());
  ASSERT_TRUE(loginViewShown());

  h.back();
  EXPECT_FALSE(panel().isShown());
  EXPECT_FALSE(loginViewShown());
  EXPECT_EQ(cloud().flow(), Flow::Download);  // the flow itself goes on
  EXPECT_FALSE(dialog().visible);
  EXPECT_FALSE(exitRequested());  // the default action was cancelled
  EXPECT_EQ(countLog("show exit dialog ."), 1);  // the title's prompt only

  h.back();
  EXPECT_TRUE(dialog().visible);
  EXPECT_EQ(dialogText(), "您要退出遊戲么?");
  EXPECT_EQ(countLog("show exit dialog ."), 2);
  EXPECT_FALSE(exitRequested());
}

TEST_F(BackKey, OtherKeysChangeNothing) {
  rt::KeyboardEvent key(rt::KeyboardEvent::KEY_DOWN, rt::Keyboard::ENTER, true);
  EXPECT_TRUE(rt::Runtime::instance().application().dispatchEvent(key));
  EXPECT_FALSE(dialog().visible);
}

// Back over the upload confirmation turns it into the quit prompt, callbacks and all.
TEST_F(BackKey, QuitPromptReplacesTheUploadPrompt) {
  cloud().cb_userSave();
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
  EXPECT_EQ(cloud().step(), Step::Idle);  // nothing was sent
  EXPECT_FALSE(panel().isShown());

  h.back();
  h.tick(12);
  d().tapObject(*dialog().ok_btn, "OK");
  EXPECT_TRUE(h.logged("exit ."));
  EXPECT_TRUE(exitRequested());
}

TEST_F(BackKey, TitleCloudPromptDownloadsOnOkOnly) {
  titleCloudPrompt(false);
  EXPECT_TRUE(h.logged("show exit dialog ."));
  EXPECT_FALSE(dialog().visible);
  EXPECT_EQ(cloud().flow(), Flow::None);
  EXPECT_EQ(authorizePagesOpened(), 0);

  titleCloudPrompt(true);
  EXPECT_FALSE(dialog().visible);  // the flow closes the prompt
  EXPECT_EQ(cloud().flow(), Flow::Download);
  EXPECT_EQ(cloud().step(), Step::LoggingIn);
  EXPECT_EQ(panel().tips(), nimbrel::texts::COMMUNICATING);
  EXPECT_EQ(authorizePagesOpened(), 1);
}

// The panel's own button hides it and nothing else: the login view stays and the flow waits.
TEST_F(BackKey, TheWaitPanelsCancelButtonOnlyHidesIt) {
  titleCloudPrompt(true);
  ASSERT_TRUE(panel().isShown());
  d().tap("cancel_btn");
  EXPECT_FALSE(panel().isShown());
  EXPECT_TRUE(loginViewShown());
  EXPECT_EQ(cloud().step(), Step::LoggingIn);
}

}  // namespace
}  // namespace shelltest
