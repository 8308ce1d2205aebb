// One login through headless Chromium: the game opens the login page with the system-browser
// opener (its command set to Chromium), the fake's page grants and redirects, and the game sees
// the code at its loopback return address and finishes the login and the download.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/cloud/e2e/CloudE2EFixture.h"

namespace {
using namespace cloude2e;

std::string chromium() {
  for (const char* p : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (::access(p, X_OK) == 0) return p;
  return "";
}

class ChromiumLoginE2E : public CloudE2E {};

TEST_F(ChromiumLoginE2E, TheBrowserLoginFinishesTheDownload) {
  std::string browserPath = chromium();
  if (browserPath.empty()) GTEST_SKIP() << "chromium is not installed (scripts/deps.sh --tests installs it)";
  std::string profile = storage.root + "/chromium-profile";
  std::filesystem::create_directories(profile);
  // A fresh profile; the fake's certificate is trusted by its key pin, for this profile only.
  std::string command = browserPath +
                        " --headless --disable-gpu --no-first-run --disable-background-networking"
                        " --disable-component-update --disable-sync --disable-extensions --mute-audio"
                        " --user-data-dir=" + profile +
                        " --ignore-certificate-errors-spki-list=" + fake->certificates().spkiSha256 +
                        " --timeout=30000 --dump-dom";
  if (::geteuid() == 0) command += " --no-sandbox";
  rt::Settings::instance().set("browser-command", command);
  rt::UrlOpener::setCurrent(std::make_unique<rt::SystemUrlOpener>());
  fake->setLoginPage(cloudfake::LoginPage::AutoGrant);
  Bytes remote = {0x0A, 0x43, 0x48, 0x52};
  putRemote(remote);
  start();
  cloud->download();
  ASSERT_TRUE(runFlow(90)) << "the browser did not come back";
  EXPECT_EQ(panel.last(), T::DOWNLOAD_DONE);
  EXPECT_EQ(localBytes(), remote);
  auto calls = fake->calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "authorize");
  EXPECT_EQ(calls[1], "token");
}

}  // namespace
