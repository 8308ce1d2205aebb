// Both cloud buttons of the game end to end: the real document class on the headless platform,
// the real storage client on real HTTPS against the loopback fake of the service, the login
// page followed by a stand-in browser, real save files in temporary storage folders.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>

#include "runtime/net/CurlHttpClient.h"
#include "runtime/services/Settings.h"
#include "runtime/storage/CredentialStore.h"
#include "runtime/storage/Storage.h"
#include "src/play/Game.h"
#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "src/layer/UILayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/nimbrel/NimbrelTexts.h"
#include "src/oauth2/LoginSecrets.h"
#include "src/scene/GameStartSence.h"
#include "src/tools/save/SaveBin.h"
#include "tests/cloud/e2e/BrowserStandIn.h"
#include "tests/cloud/fake/FakeCloudService.h"
#include "tests/support/TempStorage.h"
#include "tests/support/game/GameHarness.h"

namespace {

namespace fs = std::filesystem;
namespace T = nimbrel::texts;
using Bytes = std::vector<std::uint8_t>;
using Step = nimbrel::NimbrelCloudStorage::Step;

fs::path sourceDir() {
  if (const char* dir = std::getenv("EMBERLORN_SOURCE_DIR")) return dir;
  return fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::optional<Bytes> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const Bytes& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

class GameCloudE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    secret = oauth2::randomHex(16);
    cloudfake::FakeOptions o;
    o.clientSecret = secret;
    o.folder = fakeFolder.root + "/fake";
    clientId = o.clientId;
    fake = std::make_unique<cloudfake::FakeCloudService>(o);
  }
  void TearDown() override {
    shutDown();
    rt::Settings::instance().clear();
    fake.reset();
  }

  // A game on a fresh storage folder, pointed at the fake; `before` runs once the folder is
  // there and before start-up (to place a save file).
  void bootGame(const std::function<void()>& before = {}, const std::string& storage = "") {
    shutDown();
    h = std::make_unique<gamesupport::GameHarness>(false);
    auto& s = rt::Settings::instance();
    s.set("ca-file", fake->certificates().caFile);
    s.set("nimbrel-provider", fake->origin());
    s.set("nimbrel-storage", storage.empty() ? fake->origin() : storage);
    s.set("nimbrel-client-id", clientId);
    s.set("nimbrel-client-secret", secret);
    rt::HttpClient::setCurrent(std::make_unique<rt::CurlHttpClient>(rt::HttpPolicy::fromSettings()));
    rt::CredentialStore::setCurrent(std::make_unique<rt::MemoryCredentialStore>());
    browser = std::make_shared<cloude2e::BrowserLog>();
    rt::UrlOpener::setCurrent(std::make_unique<cloude2e::BrowserStandIn>(browser, fake->certificates().caFile));
    if (before) before();
    h->boot();
  }
  // Ends the game (the browser's visits joined) and checks that nothing it logged or showed
  // carries a secret.
  void shutDown() {
    if (!h) return;
    checkNoSecretShown();
    rt::UrlOpener::setCurrent(nullptr);
    h.reset();
    rt::HttpClient::setCurrent(nullptr);
    rt::CredentialStore::setCurrent(nullptr);
  }
  void checkNoSecretShown() {
    std::vector<std::string> secrets = {secret};
    for (auto& v : {fake->codes(), fake->tokens(), fake->verifiers()}) secrets.insert(secrets.end(), v.begin(), v.end());
    std::vector<std::string> shown = h->log();
    if (auto panel = h->shell().nimbrelWait()) shown.push_back(panel->tips());
    for (const auto& line : shown)
      for (const auto& s : secrets) EXPECT_EQ(line.find(s), std::string::npos) << "a secret in: " << line;
  }

  Quenfold& q() { return h->shell(); }
  gamesupport::GameDriver& d() { return h->driver(); }
  nimbrel::NimbrelCloudStorage& cloud() { return *Quenfold::nimbrelCloud; }
  AlertLayer& dialog() { return *Quenfold::exitDialog; }
  std::string panelText() { return q().nimbrelWait()->tips(); }
  fs::path localSave() const { return tools::SaveBin::pathOf(OstrelSave::ID); }
  fs::path remoteFile() const { return fake->storedFile(nimbrel::calls::FILE_PATH); }

  // Frames go on (with real time for the sockets) until the condition holds.
  bool until(const std::function<bool()>& done, double seconds = 30) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      h->tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool flowEnded() { return cloud().step() == Step::Done || cloud().step() == Step::Failed; }
  void tapDialog(bool ok) {
    h->tick(12);  // the dialog's opening
    d().tapObject(ok ? *dialog().ok_btn : *dialog().close_btn, ok ? "OK" : "close");
  }
  // The title's cloud button, and OK in its prompt.
  void downloadFromTheTitle() {
    d().tapObject(*q().startScene()->nimbrel_btn, "title cloud");
    tapDialog(true);
  }

  testsupport::TempStorage fakeFolder;  // first: the games' folders are set after it
  std::string secret, clientId;
  std::unique_ptr<cloudfake::FakeCloudService> fake;
  std::shared_ptr<cloude2e::BrowserLog> browser;
  std::unique_ptr<gamesupport::GameHarness> h;
};

// A real play uploaded from the inventory, downloaded from the title into another storage
// folder and continued: the continued play's record is the uploaded one.
TEST_F(GameCloudE2E, UploadFromThePlayThenDownloadElsewhereAndContinue) {
  bootGame();
  h->runScript("tap start_btn\ntick 12\ntap skip_btn\ntick 24\ndialogue\n");
  h->runScript("hotspot house1_ditan\ntick 6\nhotspot house1_ditan\ntick 12\n");
  ASSERT_EQ(d().items(), (std::vector<std::string>{"Item_101"}));
  auto game = d().play();
  d().tapObject(*game->uiLayer->itemList_mc, "inventory");
  h->tick(12);
  d().tapObject(*game->itemsLayer->nimbrel_btn, "inventory cloud");
  tapDialog(true);
  // Login through the browser, the meta call (no remote copy yet), then the confirmation.
  ASSERT_TRUE(until([&] { return dialog().visible && dialog().txt_txt->text() == Quenfold::UPLOAD_PROMPT; }));
  EXPECT_EQ(browser->opened, 1);
  tapDialog(true);
  ASSERT_TRUE(until([&] { return flowEnded(); }));
  EXPECT_EQ(cloud().step(), Step::Done);
  EXPECT_EQ(panelText(), T::UPLOAD_DONE);
  EXPECT_TRUE(q().nimbrelWait()->isShown());
  auto uploaded = fileBytes(remoteFile());
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(*uploaded, OstrelSave::instance()->getGameSaveByteArray()) << "the running play's record was sent";
  EXPECT_FALSE(fs::exists(localSave())) << "an upload writes no local save";

  bootGame();
  ASSERT_FALSE(q().startScene()->start2_btn->visible);
  downloadFromTheTitle();
  ASSERT_TRUE(until([&] { return flowEnded(); }));
  EXPECT_EQ(panelText(), T::DOWNLOAD_DONE);
  EXPECT_EQ(fileBytes(localSave()), uploaded) << "the download is written as it came";
  ASSERT_TRUE(q().startScene()->start2_btn->visible);
  d().tap("cancel_btn");
  EXPECT_FALSE(q().nimbrelWait()->isShown());
  d().tapObject(*q().startScene()->start2_btn, "continue");
  h->tick(24);
  ASSERT_EQ(q().state(), "play");
  EXPECT_EQ(d().items(), (std::vector<std::string>{"Item_101"}));
  EXPECT_TRUE(d().switchOn("1_1_yaoshi"));
  EXPECT_EQ(OstrelSave::instance()->getGameSaveByteArray(), *uploaded) << "the continued play is the uploaded one";
}

// Failures of a download from the title: the local save stays byte for byte, the panel shows
// why, the continue button stays as it was.
TEST_F(GameCloudE2E, FailedDownloadsLeaveTheLocalSave) {
  struct Row {
    const char* name;
    const char* failDownload;  // the fake's failure switch for the download call
    bool untrustedStorage;     // the storage address does not match the fake's certificate
    std::string text;
  };
  const Row rows[] = {
      {"bytes that are no save", "garbage", false, T::DOWNLOAD_FAILED},
      {"a storage service that is not trusted", "", true, std::string(Quenfold::ERROR_PREFIX) + "security refusal of searchDownload"},
  };
  const auto local = fileBytes(sourceDir() / "assets/scripts/endgame.sav");
  ASSERT_TRUE(local);
  writeFile(remoteFile(), {0x0A, 0x0B, 0x01});
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fake->clearFails();
    if (*row.failDownload) fake->setFail("download", row.failDownload);
    std::string storage = row.untrustedStorage ? "https://localhost:" + std::to_string(fake->port()) : "";
    bootGame([&] { writeFile(localSave(), *local); }, storage);
    ASSERT_TRUE(q().startScene()->start2_btn->visible);
    downloadFromTheTitle();
    ASSERT_TRUE(until([&] { return flowEnded(); }));
    EXPECT_EQ(cloud().step(), Step::Failed);
    EXPECT_EQ(panelText(), row.text);
    EXPECT_EQ(fileBytes(localSave()), local) << "the local save is untouched";
    EXPECT_TRUE(q().startScene()->start2_btn->visible);
  }
}

}  // namespace
