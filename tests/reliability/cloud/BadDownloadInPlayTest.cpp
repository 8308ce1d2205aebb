// A bad cloud download in the middle of a whole play: the player plays through the first four
// rooms, saves with the inventory's button and quits; at the next start the title's cloud
// download brings bytes that are no save, a cut save or too many bytes. The player sees the
// error, the local save is as it was, and the play continues from it to the good ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "runtime/net/CurlHttpClient.h"
#include "runtime/services/Settings.h"
#include "runtime/storage/CredentialStore.h"
#include "src/play/Game.h"
#include "src/play/OstrelSave.h"
#include "src/shell/Quenfold.h"
#include "src/layer/HelpLayer.h"
#include "src/layer/item/ItemLayer.h"
#include "src/minigame/MiniGame.h"
#include "src/nimbrel/GameNimbrelWait.h"
#include "src/nimbrel/NimbrelCloudStorage.h"
#include "src/nimbrel/NimbrelTexts.h"
#include "src/oauth2/LoginSecrets.h"
#include "src/scene/GameStartSence.h"
#include "src/tools/save/SaveBin.h"
#include "tests/cloud/e2e/BrowserStandIn.h"
#include "tests/cloud/fake/FakeCloudService.h"
#include "tests/reliability/PlayScript.h"
#include "tests/support/TempStorage.h"
#include "tests/support/TickUntil.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
using Step = nimbrel::NimbrelCloudStorage::Step;

enum class Bad { NoSave, CutSave, TooLong };
const char* nameOf(Bad b) { return b == Bad::NoSave ? "NoSave" : b == Bad::CutSave ? "CutSave" : "TooLong"; }
void PrintTo(Bad b, std::ostream* os) { *os << nameOf(b); }

class BadDownloadInPlay : public ::testing::TestWithParam<Bad> {
 protected:
  void SetUp() override {
    cloudfake::FakeOptions o;
    o.clientSecret = oauth2::randomHex(16);
    o.folder = fakeFolder.root + "/fake";
    fake = std::make_unique<cloudfake::FakeCloudService>(o);
    clientId = o.clientId;
    secret = o.clientSecret;
  }
  void TearDown() override {
    stop();
    rt::Settings::instance().clear();
    fake.reset();
  }

  // A start of the game on a new storage folder holding `saves` (file name -> bytes).
  void start(const std::map<std::string, Bytes>& saves = {}) {
    stop();
    h = std::make_unique<gamesupport::GameHarness>(false);
    auto& s = rt::Settings::instance();
    s.set("nimbrel-provider", fake->origin());
    s.set("nimbrel-storage", fake->origin());
    s.set("nimbrel-client-id", clientId);
    s.set("nimbrel-client-secret", secret);
    s.set("ca-file", fake->certificates().caFile);
    rt::HttpClient::setCurrent(std::make_unique<rt::CurlHttpClient>(rt::HttpPolicy::fromSettings()));
    rt::CredentialStore::setCurrent(std::make_unique<rt::MemoryCredentialStore>());
    rt::UrlOpener::setCurrent(std::make_unique<cloude2e::BrowserStandIn>(std::make_shared<cloude2e::BrowserLog>(),
                                                                         fake->certificates().caFile));
    for (const auto& [name, bytes] : saves) {
      const fs::path path = fs::path(tools::SaveBin::folder()) / name;
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    h->boot();
  }
  void stop() {
    if (!h) return;
    rt::UrlOpener::setCurrent(nullptr);
    h.reset();
    rt::HttpClient::setCurrent(nullptr);
    rt::CredentialStore::setCurrent(nullptr);
  }
  // What the save folder holds, by file name.
  std::map<std::string, Bytes> saveFolder() const {
    std::map<std::string, Bytes> out;
    for (const auto& e : fs::directory_iterator(tools::SaveBin::folder())) {
      std::ifstream in(e.path(), std::ios::binary);
      out[e.path().filename().string()] = Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return out;
  }
  // The puzzle whose help page is open on screen, if any.
  std::optional<std::string> helpOnShow() {
    auto g = h->driver().play();
    if (!g || h->driver().scene() != "play") return std::nullopt;
    const auto& help = *g->helpLayer;
    if (!gamesupport::shown(help) || help.currentFrame() != HelpLayer::OPENED_FRAME || !help.body())
      return std::nullopt;
    for (const char* id : {"guanzi", "mofazhen", "wawa", "qiu", "gangqin", "jiu", "huarong", "yaoshui", "deng"})
      if (auto mini = g->getMiniGame(id); mini && mini->helpMc == help.body()) return id;
    return std::nullopt;
  }
  void tapDialog() {
    h->tick(12);  // the dialog's opening
    h->driver().tapObject(*Quenfold::exitDialog->ok_btn, "OK");
  }

  testsupport::TempStorage fakeFolder;
  std::string clientId, secret;
  std::unique_ptr<cloudfake::FakeCloudService> fake;
  std::unique_ptr<gamesupport::GameHarness> h;
};

TEST_P(BadDownloadInPlay, ShowsTheErrorKeepsTheLocalSaveAndThePlayGoesOnToItsEnding) {
  const auto first = scriptCommands("rooms1to4.txt");
  const auto whole = scriptCommands("rooms1to8_good.txt");
  ASSERT_TRUE(std::equal(first.begin(), first.end(), whole.begin()));

  start();
  std::set<std::string> helpsSeen;  // the puzzles whose help page the play has shown
  play(*h, first, [&](std::size_t) {
    if (auto id = helpOnShow()) helpsSeen.insert(*id);
  });
  const std::string view = h->driver().currentView();
  auto game = h->driver().play();
  const int amulet = game->itemsLayer->amuletIndex;
  // The inventory's save button, then Back and OK in the quit prompt.
  game.reset();
  h->driver().saveGame();
  h->tick(12);
  h->back();
  tapDialog();
  h->tick();
  ASSERT_TRUE(h->logged("exit ."));
  const auto local = saveFolder();
  ASSERT_TRUE(local.count("ostrel.sav"));

  // The remote copy is the local save, or its first half; the fake spoils the other downloads.
  const Bytes& save = local.at("ostrel.sav");
  const fs::path remote = fake->storedFile(nimbrel::calls::FILE_PATH);
  fs::create_directories(remote.parent_path());
  std::ofstream(remote, std::ios::binary)
      .write(reinterpret_cast<const char*>(save.data()),
             static_cast<std::streamsize>(GetParam() == Bad::CutSave ? save.size() / 2 : save.size()));
  switch (GetParam()) {
    case Bad::NoSave:
      fake->setFail("download", "garbage");
      break;
    case Bad::TooLong:
      fake->setFail("download", "big");
      break;
    case Bad::CutSave:
      break;
  }

  start(local);
  auto& title = *h->shell().startScene();
  ASSERT_TRUE(gamesupport::shown(*title.start2_btn));
  h->driver().tapObject(*title.nimbrel_btn, "title cloud");
  tapDialog();
  auto& cloud = *Quenfold::nimbrelCloud;
  ASSERT_TRUE(testsupport::tickUntil([&] { return cloud.step() == Step::Done || cloud.step() == Step::Failed; }, 30))
      << h->shell().nimbrelWait()->tips();
  EXPECT_EQ(cloud.step(), Step::Failed);
  EXPECT_TRUE(h->shell().nimbrelWait()->isShown());
  EXPECT_EQ(h->shell().nimbrelWait()->tips(), nimbrel::texts::DOWNLOAD_FAILED);
  EXPECT_EQ(saveFolder(), local) << "the local save files are as they were";
  h->driver().tap("cancel_btn");
  EXPECT_FALSE(h->shell().nimbrelWait()->isShown());

  // Continue, turn back to the view of the quit and to the amulet that was on show (the save
  // holds neither), and play on to the ending.
  continueThePlay(*h);
  for (int turn = 0; turn < 4 && h->driver().currentView() != view; ++turn) play(*h, {"tap right_btn", "tick 12"});
  ASSERT_EQ(h->driver().currentView(), view);
  game = h->driver().play();
  for (int turn = 0; turn < 3 && game->itemsLayer->amuletIndex != amulet; ++turn)
    play(*h, {"tap amuletList_mc", "tick 4"});
  ASSERT_EQ(game->itemsLayer->amuletIndex, amulet);
  game.reset();
  // A continued play shows each puzzle's help page again when the puzzle first opens (what was
  // seen is not saved): the player closes the pages the play had shown before the quit.
  const std::vector<std::string> rest(whole.begin() + static_cast<std::ptrdiff_t>(first.size()), whole.end());
  play(*h, rest, [&](std::size_t) {
    auto id = helpOnShow();
    if (!id || !helpsSeen.count(*id)) return;
    h->driver().closeHelp();
    h->tick(12);
  });
  EXPECT_TRUE(h->logged("start good end ."));
  EXPECT_EQ(h->driver().scene(), "start");
}

INSTANTIATE_TEST_SUITE_P(Downloads, BadDownloadInPlay, ::testing::Values(Bad::NoSave, Bad::CutSave, Bad::TooLong),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace reliability
